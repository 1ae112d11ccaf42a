// Hiiragi finds Ren struck down by Sumire's home-made dish, and she offers him
// the rest of it.
#include "story/script.h"

Script DishScript() {
  return {"dish",
          8,  // the skip goes to the result
          {
              OpeningWait(17, 30, 31, {FadeIn(60, SlotId::Left), FadeIn(120, SlotId::Right)}, 240),
              Say(1, "ren"),
              Wait(2),
              Say(3, "hiiragi"),
              Wait(4),
              Timed(5, EntryFade::None, {FadeIn(1, SlotId::Centre)}, 120),
              Say(6, "sumire"),
              Wait(7),
              Say(8, "sumire", {Centre(32)}),
              Wait(9),
              Narrate(10),
              Wait(11),
              Say(12, "hiiragi", {Right(19)}),
              Wait(13),
              Closing(14, 8, 0),
          }};
}
