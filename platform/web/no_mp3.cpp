// The browser's data keeps no MP3 (every sound is Ogg Vorbis, decoded by the
// browser: see sounds.cpp), so the browser build links no MP3 decoder.
#include "platform/sdl/mp3_pcm.h"

namespace plat::sdl {

bool DecodeMonoMp3(const std::string&, int, size_t, LargeBuffer*, size_t*) {
  return false;
}

}  // namespace plat::sdl
