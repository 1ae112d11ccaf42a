// What differs between the benchmark executables: the platform layer each is
// linked with (backend_fake.cpp or backend_sdl.cpp), nothing else.
#pragma once

namespace bench {

// "fake" or "sdl", for the benchmarks' labels.
const char* BackendName();
// Called after every frame: the recording fake forgets the calls it recorded,
// so that long replays stay small.
void AfterFrame();

}  // namespace bench
