// The opening: walking home alone, Hiiragi stops at a bookshop and reads the
// magazine Kaede forbids him; her message shows she has been watching, and he runs.
#include "story/script.h"

Script OpeningScript() {
  return {
      1,  // the skip goes straight to the stage
      {
          OpeningWait(21, 39, 39, {}, 120),
          Narrate(1,
                  "今日は楓が委員会で遅くなるらしい。B@"
                  "柊はひさしぶりに一人で帰路についた。"),
          Wait(2),
          Say(3, "柊",
              "（楓のいない日なんて、めったにない。"
              "せっかくだから、本屋に寄っていこう）"),
          Wait(4),
          Narrate(5, "柊は帰り道の本屋に立ち寄った。"),
          Wait(6),
          Timed(7, EntryFade::Feedio, {FadeIn(160, SlotId::Right)}, 260),
          Narrate(8,
                  "本屋のいつものすみっこには、@"
                  "楓に読むなと言われているあの本が、@"
                  "今日も置いてあった。"),
          Wait(9),
          Say(10, "柊", "やっぱり、この本は最高だな！"),
          Wait(11),
          Narrate(12,
                  "水着の美少女がたくさん載った本を、@"
                  "柊は時間も気にせず立ち読みした。B@"
                  "気が付けば、もう日が落ちかけている。B@"
                  "そろそろ帰ろうかと思った、@ちょうどそのときだった。"),
          Wait(13),
          Timed(14, EntryFade::None, {Sound(40, 72)}, 150),
          Narrate(15, "楓からのメールだった。"),
          Wait(16),
          Say(17, "楓",
              "お兄ちゃん、今どこにいるのかな？@楓の委員会は、もうおしまいだよ。B@"
              "楓ね、お兄ちゃんが帰り道の本屋さんに立ち寄ったこと、ちゃんと知ってるよ。B@"
              "楓が読んじゃ駄目って言ったあの本を、すみっこでずうっと立ち読みしてるね？B@"
              "ふふふ、@楓にはね、ぜんぶ見えてるんだから。B@"
              "今すぐ帰ってこないと、お兄ちゃんにはとってもこわいお仕置きが待ってるよ。"),
          Wait(18),
          Say(19, "柊", "まずい！", {Right(17)}, true),
          Wait(20),
          Narrate(21, "身の危険を察知した柊は、B@本を置くと、B@いちもくさんに本屋を逃げ出した。"),
          Wait(22),
          Closing(23, 1, 0),
      }};
}
