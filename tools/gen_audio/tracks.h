// The game's music, in the order of its music table. Each track is a Song
// built by one function in the music_*.cpp files.
#pragma once

#include <vector>

#include "song.h"

namespace qmaudio {

struct TrackDef {
  const char* file;  // name under oto/
  Song (*compose)();
  int sampleRate;
  bool mp3;  // the title theme is shipped as MP3, the rest as WAV
};

const std::vector<TrackDef>& trackTable();

Song titleTheme();   // fallinlove_milk: sweet, for the title screen
Song walkHome();     // loop_33: the opening story, walking home
Song prowlerTalk();  // loop_42: sneaky warning about a prowler
Song strangeDish();  // loop_56: a spooky-comic waltz over a fatal dish
Song parkStroll();   // loop_85: calm daytime park
Song homeAtLast();   // loop_86: warm ending theme
Song rumourMill();   // loop_90: bouncy gossip among schoolmates
Song chase();        // loop_142: the chase through the stage
Song gameOver();     // loop_44: slow and sad

}  // namespace qmaudio
