// The question Escape opens on the title, in play and on the screens between
// (pages opened from a menu claim Escape to go back instead): quit the game, or
// keep playing. Mid-stage the stage is paused first; "keep playing" then goes
// back into play, or to the pause menu when that was open already. While the
// question is open the scene waits: nothing updates, all is drawn.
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
// A screen that uses Escape itself (a page going back, the key configuration)
// calls this in every update it wants the next frame's Escape.
void ClaimEscape();
