// English texts, keyed as the Japanese table is. What the sprite font draws (the
// story, the speakers, the result rows) is printable ASCII and the full-width
// space that indents result rows; the pictures' captions and the key
// configuration's system font have dashes and arrows too.
#include "app/text.h"

// Each entry pairs a key with its UTF-8 text. TableOf copies them into a map on the first lookup,
// so a key listed twice keeps its last text there, while FindText scans in order and returns the
// first. Order otherwise matters only to FindText's scan. When English is chosen, a key absent
// here gives the key itself from TextUtf8 and nullptr from FindText. Braced markers, "%d", and
// leading or trailing spaces, full-width ones included, are part of the text and pass through the
// lookups unchanged.
const TextEntry kTextEn[] = {
    // title, game over and true ending (drawn into their pictures by the generator)
    {"title.subtitle", "― Run for It! The Park After School ―"},
    {"over.caught", "You got caught..."},
    {"ending.subtitle", "― The Way Home, Together ―"},
    {"miss.caption", "Too bad..."},
    // menus (pictures drawn by the generator)
    {"menu.title.start", "Start"},
    {"menu.title.kconf", "Controls"},
    {"menu.pause", "Paused"},
    {"menu.pause.resume", "Resume"},
    {"menu.pause.restart", "Restart"},
    {"menu.pause.title", "Back to title"},
    {"menu.continue", "Continue?"},
    {"menu.continue.again", "Play again"},
    {"menu.continue.title", "Back to title"},
    // key configuration: the panel (a picture) and what the screen writes on it
    {"kconf.title", "Controls"},
    {"kconf.pad", "Pad"},
    {"kconf.key", "Key"},
    {"kconf.up", "Up"},
    {"kconf.right", "Right"},
    {"kconf.down", "Down"},
    {"kconf.left", "Left"},
    {"kconf.attack", "Attack"},
    {"kconf.jump", "Jump"},
    {"kconf.pause", "Pause"},
    {"kconf.spare", "Assist"},
    {"kconf.default", "Reset to defaults"},
    {"kconf.save", "Save and return"},
    {"kconf.key_space", "Space"},
    {"kconf.key_up", "Up"},
    {"kconf.key_left", "Left"},
    {"kconf.key_right", "Right"},
    {"kconf.key_down", "Down"},
    {"kconf.pad_down", "Pad ↓"},
    {"kconf.pad_left", "Pad ←"},
    {"kconf.pad_right", "Pad →"},
    {"kconf.pad_up", "Pad ↑"},
    {"kconf.button", "Button %d"},
    // result screen; a row's label is padded to its column with full-width spaces
    {"result.clear", "Clear Points"},
    {"result.life", "Life Points"},
    {"result.destroy", "Knockout Points"},
    {"result.bonus", "Bonus Points"},
    {"result.no_damage", "　No damage: "},
    {"result.level1", "door 1"},
    {"result.level2", "door 2"},
    {"result.level3", "door 3"},
    {"result.level4", "door 4"},
    {"result.destroyer", "　Destroyer"},
    {"result.time_triple", "　Time: three of a kind"},
    {"result.time_double", "　Time: last two match"},
    {"result.total", "Total"},
    {"result.points", " pts"},
    {"result.assists", "Assists: "},
    {"result.assist_speed", "game speed "},
    {"result.assist_and", ", "},
    {"result.assist_dash", "hold to dash"},
    // story: who speaks
    {"who.hiiragi", "Hiiragi"},
    {"who.kaede", "Kaede"},
    {"who.anzu", "Anzu"},
    {"who.sakura", "Sakura"},
    {"who.ren", "Ren"},
    {"who.sumire", "Sumire"},
    {"who.tsubaki", "Tsubaki"},
    {"who.tsukasa", "Tsukasa"},
    // story: opening, by step
    // ("|" waits for a press, "@" starts a row)
    {"story.opening.1",
     "Kaede, it seemed, had a committee meeting and would be home late.|@"
     "For once, Hiiragi set off home alone."},
    {"story.opening.3",
     "(A day without Kaede? That hardly ever happens. Might as well pop into the bookshop.)"},
    {"story.opening.5", "And so Hiiragi stopped off at the bookshop on his way home."},
    {"story.opening.8",
     "There it was again,@"
     "in its usual corner of the shop:@"
     "the magazine Kaede had told him never to read."},
    {"story.opening.10", "Yes! Nothing beats this magazine!"},
    {"story.opening.12",
     "Page after page of pretty girls in swimsuits. "
     "Hiiragi read on at the rack, losing all track of time.|@"
     "Before he knew it, it was sunset.|@"
     "He was just thinking of heading home when it happened."},
    {"story.opening.15", "A message from Kaede."},
    {"story.opening.17",
     "Big brother, where are you?@"
     "Kaede's meeting just finished.|@"
     "Kaede knows you went to the bookshop on your way home.|@"
     "You've been standing in that corner all this time, reading the magazine Kaede told you not "
     "to, haven't you?|@"
     "Hee hee hee...@"
     "Kaede sees everything.|@"
     "Come home right now, or a very, very scary punishment will be waiting."},
    {"story.opening.19", "I'm so dead!"},
    {"story.opening.21",
     "Sensing mortal danger,|@"
     "Hiiragi put the magazine back|@"
     "and fled the bookshop as fast as his legs would carry him."},
    // story: rumour, by step
    // ("|" waits for a press, "@" starts a row)
    {"story.rumour.1", "Huff... huff... I think I lost her."},
    {"story.rumour.3", "Oh! Is that you, Hiiragi?"},
    {"story.rumour.5", "What's up with you? You look like you've seen a ghost."},
    {"story.rumour.7", "Let's just say someone's after me.|@Don't ask."},
    {"story.rumour.9",
     "Oh, by the way. There's a rumour going round about you. Apparently you're always at the "
     "bookshop reading dodgy magazines."},
    {"story.rumour.11", "Wh-what?!"},
    {"story.rumour.13",
     "All the girls in our class know. The boy who hangs about the bookshop reading swimsuit "
     "magazines... that's you, isn't it?"},
    {"story.rumour.15", "..."},
    {"story.rumour.17", "It's just a rumour. Honest."},
    {"story.rumour.19", "Hmm. Sounds fishy to me."},
    {"story.rumour.21", "I'd love to hear all about it, Hiiragi, if you don't mind!"},
    {"story.rumour.23", "Well, uh... you see..."},
    {"story.rumour.25", "You're not going anywhere. Take your time and tell us everything."},
    {"story.rumour.27",
     "He had finally given Kaede the slip, only to fall into Sakura's clutches."},
    // story: dish, by step
    // ("|" waits for a press, "@" starts a row)
    {"story.dish.1", "Ugh... ngh... Hiiragi, is that you...?"},
    {"story.dish.3", "Ren, hang in there! What happened?!"},
    {"story.dish.6", "Oh, Hiiragi. You're here too?"},
    {"story.dish.8",
     "Ren tried some of my home-made curry and just keeled over.|@"
     "There's still loads left, though, and it'd be a shame to waste it,|@"
     "so I'll dish you up a nice big helping. Go on, have a taste!"},
    {"story.dish.10", "The curry looked, frankly, toxic."},
    {"story.dish.12", "N-no thanks, I'm, uh, not really hungry right now..."},
    // story: prowler, by step
    // ("|" waits for a press, "@" starts a row)
    {"story.prowler.1", "Huh? Tsubaki? Tsukasa?"},
    {"story.prowler.3", "Have you heard? There's been a pervert lurking around town lately."},
    {"story.prowler.5", "Mr Nishizaki says someone's already been attacked."},
    {"story.prowler.7", "Yikes. That doesn't sound good."},
    {"story.prowler.9", "So we've decided to learn how to fight one off."},
    {"story.prowler.11",
     "Trouble is, we don't know if our moves work.@"
     "So, Hiiragi, we need your help.|@"
     "Could you play the pervert for us?|@"
     "Relax, relax. We'll go easy on you."},
    {"story.prowler.13", "Wait, hold on. Me?!"},
    {"story.prowler.15", "Here we go!"},
    {"story.prowler.17", "Wait! Let's talk about this!"},
    {"story.prowler.21", "Everything... hurts..."},
    // story: home, by step
    // ("|" waits for a press, "@" starts a row)
    {"story.home.1", "Well, I ended up coming home after all. Wonder if Kaede's back yet."},
    {"story.home.5", "Welcome home."},
    {"story.home.7", "I-I'm home."},
    {"story.home.9", "What were you reading at the bookshop, big brother?"},
    {"story.home.11", "W-well, it was..."},
    {"story.home.13", "Kaede knows everything, remember?"},
    {"story.home.15", "Y-you've got it all wrong!@It was a book of animal photos..."},
    {"story.home.17", "Animals? Really? A book of animals?"},
    {"story.home.19", "Yeah, yeah! Nothing but pictures of cute cats!"},
    {"story.home.21", "All kinds of cats. Just looking at them makes you happy. A great book."},
    {"story.home.23", "Oh? So what were the cats like?"},
    {"story.home.25",
     "Well, they were sleek and slender,@"
     "with big bright eyes,|@"
     "and looked cute in swimsuits... Oops."},
    {"story.home.27", "Swimsuits, hmm?"},
    {"story.home.29",
     "N-no, the cats were wearing swimsuits! They sell books like that these days, apparently!"},
    {"story.home.31", "You know, big brother, you always look away when you're lying."},
    {"story.home.34", "Urk!"},
    {"story.home.36", "Well then. Time for your punishment."},
    {"story.home.38", "!"},
    {"story.home.41", "From now on, you'll do everything Kaede says."},
    {"story.home.43", "S-somebody... help..."},
    // messages
    {"msg.save_failed", "Could not save."},
    // player-facing screens: quit question, title, how to play, options, key configuration
    {"quit.question", "Quit the game?"},
    {"quit.yes", "Quit"},
    {"quit.no", "Keep playing"},
    {"title.prompt", "Press {A} to start"},
    {"title.howto", "How to play"},
    {"title.options", "Options"},
    {"title.keys_reset", "Controls reset to defaults."},
    {"pause.howto", "How to play"},
    {"howto.title", "How to play"},
    {"howto.walk", "Walk"},
    {"howto.walk.keys", "{L} {R}"},
    {"howto.dash", "Dash"},
    {"howto.dash.keys", "Double-tap {R}"},
    {"howto.jump", "Jump"},
    {"howto.jump.keys", "{J}"},
    {"howto.crouch", "Crouch"},
    {"howto.crouch.keys", "{D}"},
    {"howto.slide", "Slide"},
    {"howto.slide.keys", "{A} while dashing or crouching"},
    {"howto.dive", "Dive kick"},
    {"howto.dive.keys", "{D}+{A} mid-air"},
    {"howto.wallkick", "Wall kick"},
    {"howto.wallkick.keys", "{R}+{J} mid-air at a wall"},
    {"howto.pause", "Pause"},
    {"howto.pause.keys", "{P}"},
    {"howto.door", "Enter a door"},
    {"howto.door.keys", "{U} in front of a door"},
    {"howto.leave", "{A} / Esc: back"},
    {"howto.assists", "Too fast? Options: game speed, hold to dash"},
    {"options.title", "Options"},
    {"options.music", "Music volume"},
    {"options.effects", "Effects volume"},
    {"options.window", "Window size"},
    {"options.fullscreen", "Fullscreen"},
    {"options.sync", "V-Sync"},
    {"options.warning", "Show chaser off screen"},
    {"options.language", "Language"},
    {"options.on", "On"},
    {"options.off", "Off"},
    {"options.lang_ja", "日本語"},
    {"options.lang_en", "English"},
    {"options.speed", "Game speed"},
    {"options.holddash", "Hold to dash"},
    {"options.scaling", "Picture size"},
    {"options.scaling_fit", "Fill"},
    {"options.scaling_whole", "Pixel-exact"},
    {"options.leave", "Back"},
    {"options.hint", "←→: change   {A} / Enter: select   Esc: back"},
    {"kconf.idle1", "Arrow keys:"},
    {"kconf.idle2", "pick a box"},
    {"kconf.idle3", "{A} or Enter:"},
    {"kconf.idle4", "change it"},
    {"kconf.capture1", "Press the key"},
    {"kconf.capture2", "or button you"},
    {"kconf.capture3", "want to use."},
    {"kconf.cancel", "Esc: cancel"},
    {"kconf.back", "Esc: save, back"},
    {"away.paused", "Paused"},
    // the browser page's line of controls under the picture
    {"web.controls",
     "{L}{R}{U}{D} move / {J} jump / {A} attack, choose / {P} pause / Esc back / keys and pads: "
     "title menu / sound from the first key or click"},
    {"msg.save_failed_screen", "Could not save."},
    // the countdown's reminder under the player (sprite font)
    {"prompt.dash", "{R}{R} to dash!"},
    {"prompt.caught", "Don't let Kaede catch you!"},
};
// The count comes from the array's size, so adding or removing an entry needs no other change;
// TableOf and FindText both stop at it.
const std::size_t kTextEnCount = sizeof kTextEn / sizeof kTextEn[0];
