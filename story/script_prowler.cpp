// Tsubaki and Tsukasa warn Hiiragi about a prowler and pick him as the target
// of their self-defence demonstration, heard as blows over a black screen.
#include "story/script.h"

Script ProwlerScript() {
  return {8,  // the skip goes to the result
          {
              OpeningWait(20, 15, 1,
                          {FadeIn(60, SlotId::Right), FadeIn(120, SlotId::Left),
                           FadeIn(120, SlotId::Centre)},
                          240),
              Say(1, "柊", "あれ、椿とつかさ？"),
              Wait(2),
              Say(3, "椿", "最近、町に痴漢が出るって。知ってた？"),
              Wait(4),
              Say(5, "つかさ", "西崎先生の話だと、被害者も出たって。", {Right(21)}),
              Wait(6),
              Say(7, "柊", "へえ、危ない話だな。"),
              Wait(8),
              Say(9, "椿", "だから私たち、痴漢の撃退法を@身に付けようと思ってるの。"),
              Wait(10),
              Say(11, "つかさ",
                  "でも、本当に役に立つか分からなくて。@"
                  "そこで、柊君に頼みがあるんだけど。B@"
                  "少しだけ、痴漢の役をやってくれない？B@"
                  "平気平気、ちゃんと手かげんするから。"),
              Wait(12),
              Say(13, "柊", "え、ちょっと待て、俺がか！？", {Right(17)}),
              Wait(14),
              Say(15, "つかさ", "いくよ！", {Centre(2)}),
              Wait(16),
              Say(17, "柊", "待て、話し合おう！", {Right(19)}),
              Wait(18),
              Timed(19, EntryFade::Feedout2,
                    {Sound(60, 29), Sound(75, 28), Sound(90, 17), Sound(105, 31), Sound(120, 7),
                     Sound(135, 4), Sound(150, 11), Sound(175, 18)},
                    200),
              Say(21, "柊", "体が、痛い・・・"),
              Wait(22),
              Closing(23, 8, 0),
          }};
}
