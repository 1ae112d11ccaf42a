// Which assists a run of the stage had on, for the result screen: the slowest
// game speed it ran at and whether held directions were turned into the dash's
// taps. A stage's countdown starts a new run; its running frames add to it.
#pragma once
#include "app/options.h"

struct RunAssists {
  int slowestSpeed = kGameSpeedFull;  // percent
  bool holdToDash = false;
  bool any() const { return slowestSpeed < kGameSpeedFull || holdToDash; }
};

// Once a frame, after the frame's input is taken.
void NoteRunAssists();
const RunAssists& AssistsOfTheRun();
// Back to a run without assists (tests).
void ForgetRunAssists();

// Set by the hold-to-dash assist as it takes each frame's input: whether it
// was on for that frame. Nothing else writes it.
void NoteDashAssistOn(bool on);
