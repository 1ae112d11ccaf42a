// Back home, Kaede is waiting and asks about the book he was reading; his
// attempt to talk his way out turns against him.
#include "story/script.h"

// Builds the script that StoryScript hands out for director kind 8; its steps run in list order,
// and each step's number is the g_storyStep value it answers to.
Script HomeScript() {
  // Step numbers need not be consecutive: 4, 33 and 39 are not used. The opening wait fades in
  // only the right slot, at timer 60, and ends at 180. Unlike the other scripts, the closing step
  // goes to scene row 9 after 60 black frames, while the skip still goes to row 8.
  return {8,  // the skip goes to the result, past the true ending
          {
              OpeningWait(20, 29, 39, {FadeIn(60, SlotId::Right)}, 180),
              Say(1, "柊",
                  "結局、家まで戻ってきてしまったなあ。"
                  "楓はもう帰ってるかな。"),
              Wait(2),
              Timed(3, EntryFade::None, {FadeIn(60, SlotId::Left)}, 120),
              Say(5, "楓", "お帰りなさい。"),
              Wait(6),
              Say(7, "柊", "た、ただいま。"),
              Wait(8),
              Say(9, "楓", "本屋さんで何読んでたの、お兄ちゃん？", {Left(25)}),
              Wait(10),
              Say(11, "柊", "え、ええと、それは・・・", {Right(18)}),
              Wait(12),
              Say(13, "楓", "楓、ぜんぶ知ってるんだからね。", {Left(27)}),
              Wait(14),
              Say(15, "柊", "ち、違うんだ！@あれは動物の写真が載った本で・・・", {Right(17)}),
              Wait(16),
              Say(17, "楓", "動物？ほんとに動物の本だったの？"),
              Wait(18),
              Say(19, "柊", "そうそう、可愛い猫の写真ばかりでさ！", {Right(16)}),
              Wait(20),
              Say(21, "柊",
                  "いろんな猫がいてな、見ているだけで、"
                  "幸せな気分になれる、いい本なんだ。",
                  {Right(20)}),
              Wait(22),
              Say(23, "楓", "へえ、それで、どんな猫だったの？"),
              Wait(24),
              Say(25, "柊",
                  "ええと、白くて、すらっとしていて、@目がぱっちりしていて、B@"
                  "水着がよく似合う・・・あっ。"),
              Wait(26),
              Say(27, "楓", "水着、ね。"),
              Wait(28),
              Say(29, "柊",
                  "い、いや、猫が水着を着ていたんだよ！"
                  "最近はそういう本も売ってるんだって！"),
              Wait(30),
              Say(31, "楓",
                  "お兄ちゃんってね、嘘をつくといつも、"
                  "目をそらすんだよ。"),
              Wait(32),
              Say(34, "柊", "うぐっ！"),
              Wait(35),
              Say(36, "楓", "じゃあ、お仕置きだね。", {Left(29)}),
              Wait(37),
              Say(38, "柊", "！", {Right(21)}),
              Wait(40),
              Say(41, "楓", "楓の言うこと、ぜんぶ聞いてもらうね。", {Left(22)}),
              Wait(42),
              Say(43, "柊", "だ、誰か・・・", {Right(17)}),
              Wait(44),
              Closing(45, 9, 60),
          }};
}
