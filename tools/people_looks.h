// The two people of the game as every generator draws them: the stage's sprites,
// the title and the game-over and ending pictures (tools/gen_world) and the
// story's portraits (tools/gen_ui) take their colours from here, so the boy and
// the girl who chases him look the same wherever they appear.
#pragma once

namespace looks {

// 0xRRGGBB.
struct Person {
  unsigned skin, hair, top, bottom, shoe, accent, eyes;
};

// Hiiragi: dark brown spiky hair, a blue blazer over a white shirt with a red
// tie, grey trousers.
constexpr Person kBoy{0xFFD6AE, 0x4E3426, 0x2E428C, 0x484E62, 0x784628, 0xD62830, 0x6A4A30};
// Kaede: an auburn ponytail in a red scrunchie, a white sailor blouse with a
// navy collar and skirt and a red scarf.
constexpr Person kGirl{0xFFDABA, 0x963E34, 0xF6F6FC, 0x283470, 0x643824, 0xE23048, 0xA0304A};

}  // namespace looks
