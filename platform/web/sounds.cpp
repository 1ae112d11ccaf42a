// Sound decoding by the browser: its own decoder (decodeAudioData) runs off the
// main thread, so the page's first frame waits for none of the music, and the
// data package keeps every sound small as Ogg Vorbis. An offline audio context
// at the mixer's rate resamples while it decodes; it needs no user gesture.
#include "platform/web/sounds.h"

#include <emscripten.h>

namespace plat::web {
namespace {

struct DecodeConfig {
  int rate;  // the mixer's (platform/sdl/audio.cpp)
};
constexpr DecodeConfig kDecode = {44100};

EM_JS(int, qm_decode_sound, (const char* path, int handle, int rate), {
  var name = UTF8ToString(path);
  var bytes;
  try {
    bytes = FS.readFile(name);
  } catch (e) {
    return 0;
  }
  if (!Module.qmDecoder) Module.qmDecoder = new OfflineAudioContext(1, 1, rate);
  var copy = bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength);
  Module.qmDecoder.decodeAudioData(copy).then(
      function(buffer) {
        var data = buffer.getChannelData(0);
        var n = data.length;
        var ptr = _malloc(n * 2);
        if (!ptr) return;
        var at = ptr >> 1;
        for (var i = 0; i < n; ++i) {
          var v = Math.round(data[i] * 32767);
          HEAP16[at + i] = v > 32767 ? 32767 : v < -32768 ? -32768 : v;
        }
        _qm_web_sound_decoded(handle, ptr, n);
        _free(ptr);
      },
      function(err) { console.warn("quillomere: cannot decode " + name + ": " + err); });
  return 1;
});

}  // namespace

bool DecodeSoundFile(const std::string& utf8Path, int handle) {
  return qm_decode_sound(utf8Path.c_str(), handle, kDecode.rate) != 0;
}

}  // namespace plat::web

extern "C" EMSCRIPTEN_KEEPALIVE void qm_web_sound_decoded(int handle, const std::int16_t* samples,
                                                          int count) {
  if (count > 0) plat::sdl::AttachDecodedSound(handle, samples, static_cast<size_t>(count));
}
