// MP3 files decoded straight into the mixer's format on any thread, so the
// title tune is decoded by the start-up prefetch instead of by the library's
// loader on the main thread. The samples are exactly those the library's own
// MP3 loader gives (the same decoder, asked the same way); files it would treat
// differently (tags, other rates, stereo) are left to it.
#pragma once
#include <cstddef>
#include <string>

#include "platform/sdl/large_buffers.h"

namespace plat::sdl {

// True when `bytes` is an untagged MP3 of mono `rate` Hz audio and decodes
// whole into at most `maxSamples`: `out` then holds `*samples` 16-bit samples.
// False leaves both untouched.
bool DecodeMonoMp3(const std::string& bytes, int rate, size_t maxSamples, LargeBuffer* out,
                   size_t* samples);

}  // namespace plat::sdl
