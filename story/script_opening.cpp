// The opening: walking home alone, Hiiragi stops at a bookshop and reads the
// magazine Kaede forbids him; her message shows she has been watching, and he runs.
#include "story/script.h"

Script OpeningScript() {
  return {"opening",
          1,  // the skip goes straight to the stage
          {
              OpeningWait(21, 39, 39, {}, 120),
              Narrate(1),
              Wait(2),
              Say(3, "hiiragi"),
              Wait(4),
              Narrate(5),
              Wait(6),
              Timed(7, EntryFade::Feedio, {FadeIn(160, SlotId::Right)}, 260),
              Narrate(8),
              Wait(9),
              Say(10, "hiiragi"),
              Wait(11),
              Narrate(12),
              Wait(13),
              Timed(14, EntryFade::None, {Sound(40, 72)}, 150),
              Narrate(15),
              Wait(16),
              Say(17, "kaede"),
              Wait(18),
              Say(19, "hiiragi", {Right(17)}, true),
              Wait(20),
              Narrate(21),
              Wait(22),
              Closing(23, 1, 0),
          }};
}
