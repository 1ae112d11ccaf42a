// Hiiragi finds Ren struck down by Sumire's home-made dish, and she offers him
// the rest of it.
#include "story/script.h"

Script DishScript() {
  return {8,  // the skip goes to the result
          {
              OpeningWait(17, 30, 31, {FadeIn(60, SlotId::Left), FadeIn(120, SlotId::Right)}, 240),
              Say(1, "蓮", "う、ううっ・・・柊か・・・"),
              Wait(2),
              Say(3, "柊", "蓮、しっかりしろ！何があった！？"),
              Wait(4),
              Timed(5, EntryFade::None, {FadeIn(1, SlotId::Centre)}, 120),
              Say(6, "菫", "あら、柊君も来てたのね。"),
              Wait(7),
              Say(8, "菫",
                  "蓮君ね、私の手作りカレーを食べたら、急に倒れちゃったの。B@"
                  "まだたくさん残ってて、勿体無いから、B@"
                  "柊君にも、たっぷりよそってあげるね。さあ、食べてみて？",
                  {Centre(32)}),
              Wait(9),
              Narrate(10, "そのカレーは見るからに毒々しかった。"),
              Wait(11),
              Say(12, "柊", "い、いや、俺は今ちょっと・・・", {Right(19)}),
              Wait(13),
              Closing(14, 8, 0),
          }};
}
