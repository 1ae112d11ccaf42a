// After the chase: out of breath, Hiiragi runs into An and Sakura, who have
// heard a rumour about him; he escaped Kaede only to be cornered by Sakura.
#include "story/script.h"

Script RumourScript() {
  return {"rumour",
          8,  // the skip goes to the result
          {
              OpeningWait(20, 3, 7,
                          {FadeIn(60, SlotId::Right), FadeIn(120, SlotId::Left),
                           FadeIn(120, SlotId::Centre)},
                          240),
              Say(1, "hiiragi"),
              Wait(2),
              Say(3, "anzu"),
              Wait(4),
              Say(5, "sakura"),
              Wait(6),
              Say(7, "hiiragi"),
              Wait(8),
              Say(9, "sakura", {Right(21), Left(6), Centre(10)}),
              Wait(10),
              Say(11, "hiiragi"),
              Wait(12),
              Say(13, "sakura"),
              Wait(14),
              Say(15, "hiiragi", {Right(17)}),
              Wait(16),
              Say(17, "hiiragi", {Right(20)}),
              Wait(18),
              Say(19, "sakura", {Centre(9)}),
              Wait(20),
              Say(21, "anzu", {Left(3)}),
              Wait(22),
              Say(23, "hiiragi"),
              Wait(24),
              Say(25, "sakura"),
              Wait(26),
              Narrate(27),
              Wait(28),
              Closing(29, 8, 0),
          }};
}
