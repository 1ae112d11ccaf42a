/*
 * Turns a float sample buffer into files. toPcm16 clamps each sample to -1..1 and rounds it to a
 * signed 16-bit value, and both writers start from that PCM. writeWav builds the whole RIFF file
 * in one string, a 44-byte header followed by every sample as two little-endian bytes, and hands
 * it to writeFile. writeMp3 sets up a mono constant-rate LAME encoder, encodes the PCM into one
 * preallocated buffer and flushes into the space left after it. It then copies the finished Info
 * tag over the start of that buffer and writes only the bytes the encoder reported.
 */
#include "audio_io.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace qmaudio {

namespace {

// Scaling by 32767 keeps both ends inside int16: 1.0 gives 32767, -1.0 gives -32767, and 1.5 is
// first clamped to 1.0. Inside the range, 0.25 gives 8191.75, which rounds to 8192.
std::vector<int16_t> toPcm16(const Buffer& samples) {
  std::vector<int16_t> pcm(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) {
    const double v = std::clamp(static_cast<double>(samples[i]), -1.0, 1.0) * 32767.0;
    pcm[i] = static_cast<int16_t>(std::lround(v));
  }
  return pcm;
}

// Appends the low `bytes` bytes of value, least significant first, so putLe(out, 0x1234, 2)
// appends 0x34 and then 0x12.
void putLe(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Truncates any existing file at path. The result is false when the file cannot be opened or the
// write leaves the stream failed.
bool writeFile(const std::string& path, const char* data, size_t size) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  if (!f) return false;
  f.write(data, static_cast<std::streamsize>(size));
  return static_cast<bool>(f);
}

}  // namespace

bool writeWav(const std::string& path, const Buffer& samples, int sampleRate) {
  const std::vector<int16_t> pcm = toPcm16(samples);
  // Two bytes per mono sample, so 44100 samples give 88200 data bytes.
  const uint32_t dataBytes = static_cast<uint32_t>(pcm.size() * 2);
  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
  // The RIFF size counts everything after this field: the 36 remaining header bytes plus the data.
  putLe(out, 36 + dataBytes, 4);
  out += "WAVEfmt ";
  putLe(out, 16, 4);                                     // fmt chunk size
  putLe(out, 1, 2);                                      // PCM
  putLe(out, 1, 2);                                      // mono
  putLe(out, static_cast<uint32_t>(sampleRate), 4);      // sample rate
  // The byte rate is the sample rate times the 2-byte block, so 44100 Hz gives 88200 bytes a
  // second.
  putLe(out, static_cast<uint32_t>(sampleRate) * 2, 4);  // byte rate
  putLe(out, 2, 2);                                      // block align
  putLe(out, 16, 2);                                     // bits per sample
  out += "data";
  putLe(out, dataBytes, 4);
  // Going through uint16_t writes a negative sample's two's-complement bits, so -1 is written as
  // 0xFF 0xFF.
  for (int16_t s : pcm) putLe(out, static_cast<uint16_t>(s), 2);
  return writeFile(path, out.data(), out.size());
}

bool writeMp3(const std::string& path, const Buffer& samples, int sampleRate, int kbps) {
  lame_global_flags* gf = lame_init();
  if (!gf) return false;
  lame_set_num_channels(gf, 1);
  lame_set_in_samplerate(gf, sampleRate);
  lame_set_out_samplerate(gf, sampleRate);
  lame_set_mode(gf, MONO);
  lame_set_VBR(gf, vbr_off);
  lame_set_brate(gf, kbps);
  lame_set_quality(gf, 5);
  lame_set_write_id3tag_automatic(gf, 0);
  // The Info tag carries the encoder delay and padding, which lets players
  // that honour it loop the title theme without a gap.
  lame_set_bWriteVbrTag(gf, 1);
  if (lame_init_params(gf) < 0) {
    lame_close(gf);
    return false;
  }
  std::vector<int16_t> pcm = toPcm16(samples);
  const int n = static_cast<int>(pcm.size());
  // Room for 1.25 bytes per sample plus 7200, with 16384 more for the flush. For 44100 samples
  // that is 55125 + 7200 + 16384 = 78709 bytes.
  std::vector<unsigned char> mp3(static_cast<size_t>(n) * 5 / 4 + 7200 + 16384);
  // The same PCM is passed as both channel pointers because the encoder was set up for one
  // channel.
  int used =
      lame_encode_buffer(gf, pcm.data(), pcm.data(), n, mp3.data(), static_cast<int>(mp3.size()));
  bool ok = used >= 0;
  if (ok) {
    // The flush writes after the `used` bytes, into what is left of the buffer. A negative count
    // from either call means failure, and the file is then not written.
    const int tail = lame_encode_flush(gf, mp3.data() + used, static_cast<int>(mp3.size()) - used);
    ok = tail >= 0;
    if (ok) used += tail;
  }
  if (ok) {
    // The encoder left room for the tag in the first frame; fill it in now.
    unsigned char tag[2880];
    // The tag is copied only when it fits within the bytes already written, so the copy never
    // reaches past `used`.
    const size_t tagSize = lame_get_lametag_frame(gf, tag, sizeof tag);
    if (tagSize > 0 && tagSize <= static_cast<size_t>(used)) std::memcpy(mp3.data(), tag, tagSize);
  }
  // The encoder is closed on every path after lame_init succeeds, before the result decides
  // whether to write.
  lame_close(gf);
  return ok &&
         writeFile(path, reinterpret_cast<const char*>(mp3.data()), static_cast<size_t>(used));
}

}  // namespace qmaudio
