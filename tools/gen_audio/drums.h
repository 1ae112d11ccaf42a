// Noise-and-sine drum kit. Each hit is named by one letter, as it is written
// in the drum lines of the tracks:
//   k kick   s snare   c clap   h closed hat   o open hat   z shaker
//   r rim    t low tom m mid tom T high tom    x crash
#pragma once

#include <cstdint>

#include "synth.h"

namespace qmaudio {

bool isDrum(char letter);
// One hit at velocity 0..1; seed varies the noise from hit to hit.
Buffer renderDrum(char letter, double velocity, int sampleRate, uint32_t seed);

}  // namespace qmaudio
