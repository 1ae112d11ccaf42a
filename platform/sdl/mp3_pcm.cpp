#include "platform/sdl/mp3_pcm.h"

#include <mpg123.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace plat::sdl {
namespace {

struct Mp3Config {
  size_t readBytes;       // decoded bytes asked for at a time
  size_t tagArea;         // bytes at the end where tags would lie (ID3v1 is 128)
  size_t samplesPerByte;  // at most, from the smallest frames: a bound the header cannot raise
};
constexpr Mp3Config kMp3 = {16384, 128, 48};

// What the library takes for MP3 without an ID3v2 tag: a frame sync of layer III.
bool StartsWithFrame(const std::string& b) {
  return b.size() >= 4 && static_cast<unsigned char>(b[0]) == 0xFF &&
         (static_cast<unsigned char>(b[1]) & 0xE6) == 0xE2;
}

// Tags at the end (ID3v1, APE, Lyrics3) that the library strips before decoding.
bool MayEndInATag(const std::string& b) {
  const size_t from = b.size() > kMp3.tagArea ? b.size() - kMp3.tagArea : 0;
  const std::string tail = b.substr(from);
  if (tail.compare(0, 3, "TAG") == 0) return true;
  for (const char* marker : {"APETAGEX", "LYRICS", "3DI", "Brava Software"}) {
    if (tail.find(marker) != std::string::npos) return true;
  }
  return false;
}

struct Reader {
  const std::string* bytes;
  off_t at;
};

mpg123_ssize_t Read(void* handle, void* out, size_t n) {
  Reader* r = static_cast<Reader*>(handle);
  const size_t left = r->bytes->size() - static_cast<size_t>(r->at);
  if (n > left) n = left;
  std::memcpy(out, r->bytes->data() + r->at, n);
  r->at += static_cast<off_t>(n);
  return static_cast<mpg123_ssize_t>(n);
}

off_t Seek(void* handle, off_t offset, int whence) {
  Reader* r = static_cast<Reader*>(handle);
  const off_t size = static_cast<off_t>(r->bytes->size());
  const off_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? r->at : size;
  const off_t to = base + offset;
  if (to < 0 || to > size) return -1;
  r->at = to;
  return to;
}

// The decode, with the library's settings: every rate, channel count and
// encoding allowed, so the decoder gives the file's own; then a seek to the start.
bool Decode(mpg123_handle* h, Reader* reader, int rate, size_t maxSamples,
            std::vector<std::int16_t>* pcm) {
  mpg123_param(h, MPG123_ADD_FLAGS, MPG123_QUIET, 0);  // bad input is refused, not reported
  if (mpg123_replace_reader_handle(h, Read, Seek, nullptr) != MPG123_OK) return false;
  if (mpg123_format_none(h) != MPG123_OK) return false;
  const long* rates = nullptr;
  size_t count = 0;
  mpg123_rates(&rates, &count);
  const int encodings = MPG123_ENC_SIGNED_8 | MPG123_ENC_UNSIGNED_8 | MPG123_ENC_SIGNED_16 |
                        MPG123_ENC_UNSIGNED_16 | MPG123_ENC_SIGNED_32 | MPG123_ENC_FLOAT_32;
  for (size_t i = 0; i < count; ++i) {
    mpg123_format(h, rates[i], MPG123_MONO | MPG123_STEREO, encodings);
  }
  if (mpg123_open_handle(h, reader) != MPG123_OK) return false;
  long fileRate = 0;
  int channels = 0, encoding = 0;
  if (mpg123_getformat(h, &fileRate, &channels, &encoding) != MPG123_OK || fileRate != rate ||
      channels != 1 || encoding != MPG123_ENC_SIGNED_16) {
    return false;
  }
  if (mpg123_seek(h, 0, SEEK_SET) < 0) return false;
  const off_t length = mpg123_length(h);
  const size_t bound = reader->bytes->size() * kMp3.samplesPerByte;
  if (length > 0) pcm->reserve(std::min({static_cast<size_t>(length), bound, maxSamples}));
  std::vector<std::int16_t> block(kMp3.readBytes / sizeof(std::int16_t));
  for (;;) {
    size_t got = 0;
    const int result = mpg123_read(h, reinterpret_cast<unsigned char*>(block.data()),
                                   block.size() * sizeof(std::int16_t), &got);
    if (result != MPG123_OK && result != MPG123_DONE) return false;  // a new format too
    const size_t n = got / sizeof(std::int16_t);
    if (n > maxSamples - pcm->size()) return false;
    pcm->insert(pcm->end(), block.begin(), block.begin() + static_cast<std::ptrdiff_t>(n));
    if (result == MPG123_DONE) return true;
  }
}

}  // namespace

bool DecodeMonoMp3(const std::string& bytes, int rate, size_t maxSamples, LargeBuffer* out,
                   size_t* samples) {
  if (!StartsWithFrame(bytes) || MayEndInATag(bytes)) return false;
  static const bool ready = mpg123_init() == MPG123_OK;  // needed by decoders before 1.27
  if (!ready) return false;
  int error = 0;
  mpg123_handle* h = mpg123_new(nullptr, &error);
  if (!h) return false;
  Reader reader{&bytes, 0};
  std::vector<std::int16_t> pcm;
  const bool ok = Decode(h, &reader, rate, maxSamples, &pcm);
  mpg123_close(h);
  mpg123_delete(h);
  if (!ok || pcm.empty()) return false;
  LargeBuffer buffer(pcm.size() * sizeof(std::int16_t));
  if (!buffer.get()) return false;
  std::memcpy(buffer.get(), pcm.data(), buffer.size());
  *out = std::move(buffer);
  *samples = pcm.size();
  return true;
}

}  // namespace plat::sdl
