// Sound decoding by the browser: its own decoder (decodeAudioData) runs off the
// main thread and starts only after the first displayed frame, so the page's
// first frame waits for none of the music, and the data package keeps every
// sound small as Ogg Vorbis. An offline audio context
// at the mixer's rate resamples while it decodes; it needs no user gesture.
#include "platform/web/sounds.h"

#include <emscripten.h>

namespace plat::web {
namespace {

struct DecodeConfig {
  int rate;    // the mixer's (platform/sdl/audio.cpp)
  int atOnce;  // decodes running together
};
constexpr DecodeConfig kDecode = {44100, 2};

// A file is read at once (a missing one is known at load), its decoding queued:
// the queue opens once a displayed frame has ended, so the start-up frame pays
// for none of it, and then runs kDecode.atOnce decodes at a time.
EM_JS(int, qm_decode_sound, (const char* path, int handle, int rate, int atOnce), {
  var name = UTF8ToString(path);
  var bytes;
  try {
    bytes = FS.readFile(name);
  } catch (e) {
    return 0;
  }
  var q = Module.qmDecodes;
  if (!q) {
    q = Module.qmDecodes = {};
    q.waiting = [];
    q.running = 0;
    q.open = false;
    q.rate = rate;
    q.atOnce = atOnce;
    q.next = function() {
      while (q.open && q.running < q.atOnce && q.waiting.length) {
        var job = q.waiting.shift();
        if (!Module.qmDecoder) Module.qmDecoder = new OfflineAudioContext(1, 1, q.rate);
        q.running++;
        var copy = job.bytes.buffer.slice(job.bytes.byteOffset,
                                          job.bytes.byteOffset + job.bytes.byteLength);
        Module.qmDecoder.decodeAudioData(copy)
            .then(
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
                  _qm_web_sound_decoded(this.handle, ptr, n);
                  _free(ptr);
                }.bind(job),
                function(err) {
                  console.warn("quillomere: cannot decode " + this.name + ": " + err);
                }.bind(job))
            .finally(function() {
              q.running--;
              q.next();
            });
      }
    };
  }
  q.waiting.push({name : name, bytes : bytes, handle : handle});
  q.next();
  return 1;
});

EM_JS(void, qm_decode_soon, (int handle), {
  var q = Module.qmDecodes;
  if (!q) return;
  var i = q.waiting.findIndex(function(job) { return job.handle == handle; });
  if (i > 0) q.waiting.unshift(q.waiting.splice(i, 1)[0]);
});

EM_JS(void, qm_open_decodes, (), {
  var q = Module.qmDecodes;
  if (!q || q.open) return;
  q.open = true;
  setTimeout(q.next, 0);
});

}  // namespace

bool DecodeSoundFile(const std::string& utf8Path, int handle) {
  return qm_decode_sound(utf8Path.c_str(), handle, kDecode.rate, kDecode.atOnce) != 0;
}

void DecodeSoon(int handle) {
  qm_decode_soon(handle);
}

void StartQueuedDecoding() {
  qm_open_decodes();
}

}  // namespace plat::web

extern "C" EMSCRIPTEN_KEEPALIVE void qm_web_sound_decoded(int handle, const std::int16_t* samples,
                                                          int count) {
  if (count > 0) plat::sdl::AttachDecodedSound(handle, samples, static_cast<size_t>(count));
}
