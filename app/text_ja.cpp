// Japanese texts, keyed. Keys are grouped by the screen that shows them.
#include "app/text.h"

// This is the table every lookup uses until g_lang is changed, since g_lang starts as Lang::Ja. It
// is read the same way as the English table: copied into a map on the first lookup, where the last
// duplicate wins, while FindText's scan takes the first. Its story texts mark a press with "B"
// where the English ones use "|", so the two tables do not share that marker. A key absent here
// gives the key itself from TextUtf8 and nullptr from FindText.
const TextEntry kTextJa[] = {
    // title, game over and true ending (drawn into their pictures by the generator)
    {"title.subtitle", "― にげきれ、放課後の公園 ―"},
    {"over.caught", "つかまっちゃった…"},
    {"ending.subtitle", "― ふたりの帰り道 ―"},
    {"miss.caption", "ざんねん…"},
    // menus (pictures drawn by the generator)
    {"menu.title.start", "はじめる"},
    {"menu.title.kconf", "キーコンフィグ"},
    {"menu.pause", "ポーズ"},
    {"menu.pause.resume", "ゲームにもどる"},
    {"menu.pause.restart", "さいしょから"},
    {"menu.pause.title", "タイトルへ"},
    {"menu.continue", "コンティニュー？"},
    {"menu.continue.again", "もういちど"},
    {"menu.continue.title", "タイトルへ"},
    // key configuration: the panel (a picture) and what the screen writes on it
    {"kconf.title", "キーコンフィグ"},
    {"kconf.pad", "パッド"},
    {"kconf.key", "キー"},
    {"kconf.up", "うえ"},
    {"kconf.right", "みぎ"},
    {"kconf.down", "した"},
    {"kconf.left", "ひだり"},
    {"kconf.attack", "こうげき"},
    {"kconf.jump", "ジャンプ"},
    {"kconf.pause", "ポーズ"},
    {"kconf.spare", "よび"},
    {"kconf.default", "初期設定にもどす"},
    {"kconf.save", "セーブしてもどる"},
    {"kconf.help_idle.1", "設定する項目を"},
    {"kconf.help_idle.2", "マウスでクリッ"},
    {"kconf.help_idle.3", "クして下さい"},
    {"kconf.help_capture.1", "割り当てるキー"},
    {"kconf.help_capture.2", "またはボタンを"},
    {"kconf.help_capture.3", "押してください"},
    {"kconf.key_space", "スペース"},
    {"kconf.key_up", "↑キー"},
    {"kconf.key_left", "←キー"},
    {"kconf.key_right", "→キー"},
    {"kconf.key_down", "↓キー"},
    {"kconf.pad_down", "↓パッド"},
    {"kconf.pad_left", "←パッド"},
    {"kconf.pad_right", "→パッド"},
    {"kconf.pad_up", "↑パッド"},
    {"kconf.button", "%dボタン"},
    // result screen; a row's label is padded to its column with full-width spaces
    {"result.clear", "クリアポイント"},
    {"result.life", "ライフポイント"},
    {"result.destroy", "破壊ポイント"},
    {"result.bonus", "ボーナスポイント"},
    {"result.no_damage", "　ノーダメージ"},
    {"result.level1", "ＬＶ１"},
    {"result.level2", "ＬＶ２"},
    {"result.level3", "ＬＶ３"},
    {"result.level4", "ＬＶ４"},
    {"result.destroyer", "　破壊神"},
    {"result.time_triple", "　タイムゾロ目"},
    {"result.time_double", "　タイム下２ケタゾロ目"},
    {"result.total", "合計"},
    {"result.points", "Ｐ"},
    // story: who speaks
    {"who.hiiragi", "柊"},
    {"who.kaede", "楓"},
    {"who.anzu", "杏"},
    {"who.sakura", "桜"},
    {"who.ren", "蓮"},
    {"who.sumire", "菫"},
    {"who.tsubaki", "椿"},
    {"who.tsukasa", "つかさ"},
    // story: opening, by step ("B" waits for a press, "@" starts a row)
    {"story.opening.1", "今日は楓が委員会で遅くなるらしい。B@柊はひさしぶりに一人で帰路についた。"},
    {"story.opening.3", "（楓のいない日なんて、めったにない。せっかくだから、本屋に寄っていこう）"},
    {"story.opening.5", "柊は帰り道の本屋に立ち寄った。"},
    {"story.opening.8", "本屋のいつものすみっこには、@楓に読むなと言われているあの本が、@今日も置いてあった。"},
    {"story.opening.10", "やっぱり、この本は最高だな！"},
    {"story.opening.12",
     "水着の美少女がたくさん載った本を、@"
     "柊は時間も気にせず立ち読みした。B@"
     "気が付けば、もう日が落ちかけている。B@"
     "そろそろ帰ろうかと思った、@"
     "ちょうどそのときだった。"},
    {"story.opening.15", "楓からのメールだった。"},
    {"story.opening.17",
     "お兄ちゃん、今どこにいるのかな？@"
     "楓の委員会は、もうおしまいだよ。B@"
     "楓ね、お兄ちゃんが帰り道の本屋さんに立ち寄ったこと、ちゃんと知ってるよ。B@"
     "楓が読んじゃ駄目って言ったあの本を、すみっこでずうっと立ち読みしてるね？B@"
     "ふふふ、@"
     "楓にはね、ぜんぶ見えてるんだから。B@"
     "今すぐ帰ってこないと、お兄ちゃんにはとってもこわいお仕置きが待ってるよ。"},
    {"story.opening.19", "まずい！"},
    {"story.opening.21", "身の危険を察知した柊は、B@本を置くと、B@いちもくさんに本屋を逃げ出した。"},
    // story: rumour, by step
    {"story.rumour.1", "はあ、はあ、逃げ切った。"},
    {"story.rumour.3", "あれ、柊先輩？"},
    {"story.rumour.5", "そんなに血相変えてどうしたの？"},
    {"story.rumour.7", "いや、ちょっと追われていてな。B@詳しくは聞かないでくれ。"},
    {"story.rumour.9", "そういえば柊君、うわさになってるよ。本屋で変な本ばかり読んでるって。"},
    {"story.rumour.11", "な、何！？"},
    {"story.rumour.13", "クラスの女子なら、みんな知ってるよ。水着の本ばかり立ち読みする男子って、柊君のことでしょ？"},
    {"story.rumour.15", "・・・"},
    {"story.rumour.17", "ただのうわさだ。本当だって。"},
    {"story.rumour.19", "ふーん、あやしいな。"},
    {"story.rumour.21", "先輩、その話を詳しく聞きたいです！"},
    {"story.rumour.23", "ええと、その・・・"},
    {"story.rumour.25", "逃がさないよ。ゆっくり聞かせてね。"},
    {"story.rumour.27", "楓からやっと逃げ切れたと思ったのに、今度は桜につかまってしまった。"},
    // story: dish, by step
    {"story.dish.1", "う、ううっ・・・柊か・・・"},
    {"story.dish.3", "蓮、しっかりしろ！何があった！？"},
    {"story.dish.6", "あら、柊君も来てたのね。"},
    {"story.dish.8",
     "蓮君ね、私の手作りカレーを食べたら、急に倒れちゃったの。B@"
     "まだたくさん残ってて、勿体無いから、B@"
     "柊君にも、たっぷりよそってあげるね。さあ、食べてみて？"},
    {"story.dish.10", "そのカレーは見るからに毒々しかった。"},
    {"story.dish.12", "い、いや、俺は今ちょっと・・・"},
    // story: prowler, by step
    {"story.prowler.1", "あれ、椿とつかさ？"},
    {"story.prowler.3", "最近、町に痴漢が出るって。知ってた？"},
    {"story.prowler.5", "西崎先生の話だと、被害者も出たって。"},
    {"story.prowler.7", "へえ、危ない話だな。"},
    {"story.prowler.9", "だから私たち、痴漢の撃退法を@身に付けようと思ってるの。"},
    {"story.prowler.11",
     "でも、本当に役に立つか分からなくて。@"
     "そこで、柊君に頼みがあるんだけど。B@"
     "少しだけ、痴漢の役をやってくれない？B@"
     "平気平気、ちゃんと手かげんするから。"},
    {"story.prowler.13", "え、ちょっと待て、俺がか！？"},
    {"story.prowler.15", "いくよ！"},
    {"story.prowler.17", "待て、話し合おう！"},
    {"story.prowler.21", "体が、痛い・・・"},
    // story: home, by step
    {"story.home.1", "結局、家まで戻ってきてしまったなあ。楓はもう帰ってるかな。"},
    {"story.home.5", "お帰りなさい。"},
    {"story.home.7", "た、ただいま。"},
    {"story.home.9", "本屋さんで何読んでたの、お兄ちゃん？"},
    {"story.home.11", "え、ええと、それは・・・"},
    {"story.home.13", "楓、ぜんぶ知ってるんだからね。"},
    {"story.home.15", "ち、違うんだ！@あれは動物の写真が載った本で・・・"},
    {"story.home.17", "動物？ほんとに動物の本だったの？"},
    {"story.home.19", "そうそう、可愛い猫の写真ばかりでさ！"},
    {"story.home.21", "いろんな猫がいてな、見ているだけで、幸せな気分になれる、いい本なんだ。"},
    {"story.home.23", "へえ、それで、どんな猫だったの？"},
    {"story.home.25", "ええと、白くて、すらっとしていて、@目がぱっちりしていて、B@水着がよく似合う・・・あっ。"},
    {"story.home.27", "水着、ね。"},
    {"story.home.29", "い、いや、猫が水着を着ていたんだよ！最近はそういう本も売ってるんだって！"},
    {"story.home.31", "お兄ちゃんってね、嘘をつくといつも、目をそらすんだよ。"},
    {"story.home.34", "うぐっ！"},
    {"story.home.36", "じゃあ、お仕置きだね。"},
    {"story.home.38", "！"},
    {"story.home.41", "楓の言うこと、ぜんぶ聞いてもらうね。"},
    {"story.home.43", "だ、誰か・・・"},
    // messages
    {"msg.save_failed", "ファイル取得に失敗"},
};
// The count comes from the array's size, like kTextEnCount; the two counts need not match, since
// each table is walked only up to its own.
const std::size_t kTextJaCount = sizeof kTextJa / sizeof kTextJa[0];
