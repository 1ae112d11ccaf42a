// After the chase: out of breath, Hiiragi runs into An and Sakura, who have
// heard a rumour about him; he escaped Kaede only to be cornered by Sakura.
#include "story/script.h"

Script RumourScript() {
  return {8,  // the skip goes to the result
          {
              OpeningWait(20, 3, 7,
                          {FadeIn(60, SlotId::Right), FadeIn(120, SlotId::Left),
                           FadeIn(120, SlotId::Centre)},
                          240),
              Say(1, "柊", "はあ、はあ、逃げ切った。"),
              Wait(2),
              Say(3, "杏", "あれ、柊先輩？"),
              Wait(4),
              Say(5, "桜", "そんなに血相変えてどうしたの？"),
              Wait(6),
              Say(7, "柊", "いや、ちょっと追われていてな。B@詳しくは聞かないでくれ。"),
              Wait(8),
              Say(9, "桜", "そういえば柊君、うわさになってるよ。本屋で変な本ばかり読んでるって。",
                  {Right(21), Left(6), Centre(10)}),
              Wait(10),
              Say(11, "柊", "な、何！？"),
              Wait(12),
              Say(13, "桜",
                  "クラスの女子なら、みんな知ってるよ。水着の本ばかり立ち読みする男子って、"
                  "柊君のことでしょ？"),
              Wait(14),
              Say(15, "柊", "・・・", {Right(17)}),
              Wait(16),
              Say(17, "柊", "ただのうわさだ。本当だって。", {Right(20)}),
              Wait(18),
              Say(19, "桜", "ふーん、あやしいな。", {Centre(9)}),
              Wait(20),
              Say(21, "杏", "先輩、その話を詳しく聞きたいです！", {Left(3)}),
              Wait(22),
              Say(23, "柊", "ええと、その・・・"),
              Wait(24),
              Say(25, "桜", "逃がさないよ。ゆっくり聞かせてね。"),
              Wait(26),
              Narrate(27, "楓からやっと逃げ切れたと思ったのに、今度は桜につかまってしまった。"),
              Wait(28),
              Closing(29, 8, 0),
          }};
}
