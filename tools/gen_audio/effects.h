// The game's 75 sound effects, in the order of the game's sound table.
#pragma once

#include <vector>

#include "sfx_layer.h"

namespace qmaudio {

constexpr int kEffectSampleRate = 44100;

// Index i is the effect the game loads into slot i of its table.
const std::vector<Effect>& effectTable();

}  // namespace qmaudio
