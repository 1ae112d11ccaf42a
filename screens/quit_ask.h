// The question Escape opens on every screen: quit the game, or keep playing.
// Mid-stage the stage is paused first, so the answer "keep playing" leaves the
// pause menu. While it is open the scene waits: nothing updates, all is drawn.
#pragma once

// Once a frame, after the input counters: opens the question on a fresh Escape,
// moves its cursor and takes the answer. True while the scene must wait (the
// question is open, or was answered this frame).
bool QuitAskStep();
// Draws the question above everything; nothing when it is closed.
void QuitAskDraw();
bool QuitAskOpen();
// The player chose to quit: the frame loop ends the game.
bool QuitChosen();
// Closed, unanswered, no claim: as at start-up.
void QuitAskReset();
// A screen that uses Escape itself (the key configuration while it waits for a
// key) calls this in every update it wants the next frame's Escape.
void ClaimEscape();
