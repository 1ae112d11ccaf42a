// Tsubaki and Tsukasa warn Hiiragi about a prowler and pick him as the target
// of their self-defence demonstration, heard as blows over a black screen.
#include "story/script.h"

Script ProwlerScript() {
  return {"prowler",
          8,  // the skip goes to the result
          {
              OpeningWait(20, 15, 1,
                          {FadeIn(60, SlotId::Right), FadeIn(120, SlotId::Left),
                           FadeIn(120, SlotId::Centre)},
                          240),
              Say(1, "hiiragi"),
              Wait(2),
              Say(3, "tsubaki"),
              Wait(4),
              Say(5, "tsukasa", {Right(21)}),
              Wait(6),
              Say(7, "hiiragi"),
              Wait(8),
              Say(9, "tsubaki"),
              Wait(10),
              Say(11, "tsukasa"),
              Wait(12),
              Say(13, "hiiragi", {Right(17)}),
              Wait(14),
              Say(15, "tsukasa", {Centre(2)}),
              Wait(16),
              Say(17, "hiiragi", {Right(19)}),
              Wait(18),
              Timed(19, EntryFade::Feedout2,
                    {Sound(60, 29), Sound(75, 28), Sound(90, 17), Sound(105, 31), Sound(120, 7),
                     Sound(135, 4), Sound(150, 11), Sound(175, 18)},
                    200),
              Say(21, "hiiragi"),
              Wait(22),
              Closing(23, 8, 0),
          }};
}
