// The game as the executable and the headless runner drive it.
#pragma once
#include <string>

// Loads every asset, the key assignment and the scene table. Call after plat::Init.
// `dataRoot` and `saveRoot` prefix the game's relative paths (empty = working folder).
void GameStartup(const std::string& dataRoot, const std::string& saveRoot);

enum class FrameResult { Continue, Quit };
// One frame: pump messages, clear, read input, one main-state step, present.
// Quit when the window closes or Escape is held (then nothing is presented).
FrameResult GameFrame();

// Destroys every object left in the list.
void GameShutdown();

// The state a recording or replay ends in, as one line of NAME=VALUE words:
// frames, scene, mainState, stagePhase, exitBit and the player's x,y (or none).
std::string EndStateText(int frames);
