// Writing finished buffers to disk: 16-bit PCM WAV and LAME-encoded MP3.
#pragma once

#include <string>

#include "synth.h"

namespace qmaudio {

// Mono 16-bit little-endian PCM. Returns false if the file cannot be written.
bool writeWav(const std::string& path, const Buffer& samples, int sampleRate);

// Mono constant-bit-rate MP3 with a LAME Info tag and no ID3 tags, so the
// bytes never change from run to run.
bool writeMp3(const std::string& path, const Buffer& samples, int sampleRate, int kbps);

}  // namespace qmaudio
