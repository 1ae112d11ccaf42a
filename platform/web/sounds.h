// Sounds decoded by the browser (see sounds.cpp); used by platform/sdl/audio.cpp.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace plat::web {
// Starts decoding the file into mono 16-bit samples at the mixer's rate; they
// arrive later through sdl::AttachDecodedSound(handle, ...). False when there is
// no such file.
bool DecodeSoundFile(const std::string& utf8Path, int handle);
// Moves the sound's decoding to the front of those waiting (music asked to
// play before its samples came).
void DecodeSoon(int handle);
// Lets the decodes asked for so far begin, after the current displayed frame
// (called at the end of each one).
void StartQueuedDecoding();
}  // namespace plat::web

namespace plat::sdl {
// Gives a sound loaded silent its decoded samples (copied).
void AttachDecodedSound(int handle, const std::int16_t* samples, size_t count);
}  // namespace plat::sdl
