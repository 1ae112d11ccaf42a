// The game as the executable and the headless runner drive it.
#pragma once
#include <string>

// Loads every asset, the key assignment and the scene table. Call after plat::Init.
// `dataRoot` and `saveRoot` prefix the game's relative paths (empty = working folder).
void GameStartup(const std::string& dataRoot, const std::string& saveRoot);

enum class FrameResult { Continue, Quit };
// One frame: pump messages, clear, read input, one main-state step, present
// (unless `present` is false: a step whose picture another step replaces).
// Quit when the window closes or Escape is held (then nothing is presented).
FrameResult GameFrame(bool present = true);
// The frame's own work between the clear and the present: take the input, run
// one main-state step. The benchmarks time it without the runner's picture copy.
void GameStep();

// Whether the window has gone from the player (minimised, hidden or without
// focus). As it goes from a running stage, the next frame's live input gets a
// press of the pause key (PausePressPending), so the stage pauses exactly as
// the key pauses it, in a recording too, and the pause menu waits on return:
// the caller runs that one frame, then stops stepping and drawing.
bool GameWindowAway();

// Shows the frozen game as paused while the window is away: "Paused" drawn over
// the last frame, shown again without a step of the game.
void GameShowAway();

// Destroys every object left in the list.
void GameShutdown();
// Back to the state GameStartup left, every object gone and no key held, with
// `scene` to be loaded by the next frame: a replay from here runs as the first did.
void GameRestart(int scene);

// The state a recording or replay ends in, as one line of NAME=VALUE words:
// frames, scene, mainState, stagePhase, exitBit and the player's x,y (or none).
std::string EndStateText(int frames);
