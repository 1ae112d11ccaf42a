// Where the game's raw input comes from.
//
// Without a source (the default) every read asks the platform directly, as the
// game always has. With one, the input is taken once a frame, after the window's
// messages, and every read during that frame gets the same values: a recording
// then holds exactly what the game saw, and a replay gives exactly that back.
#pragma once
#include "app/input.h"
#include "app/input_script.h"

class C_recorder;

class C_inputsource {
 public:
  virtual ~C_inputsource() = default;
  // The input of the next frame.
  virtual FrameInput next() = 0;
};

// The platform's keyboard, pad and mouse, read once a frame.
class C_liveinput : public C_inputsource {
 public:
  FrameInput next() override;
};

// A script's input frame by frame. With `liveEscape` the keyboard's Escape is
// read besides (LiveEscapeHeld), so that a replay in the window can be left at once.
class C_scriptinput : public C_inputsource {
 public:
  C_scriptinput(const C_inputscript* script, bool liveEscape)
      : script_(script), liveEscape_(liveEscape) {}
  FrameInput next() override;

 private:
  const C_inputscript* script_;  // not owned
  bool liveEscape_;
  int frame_ = 0;
};

// Passes another source's input on and records every frame of it.
class C_recordinput : public C_inputsource {
 public:
  C_recordinput(C_inputsource* inner, C_recorder* recorder) : inner_(inner), recorder_(recorder) {}
  FrameInput next() override;

 private:
  C_inputsource* inner_;  // not owned
  C_recorder* recorder_;  // not owned
};

// Not owned; null returns to reading the platform at every read.
void SetInputSource(C_inputsource* source);
// Once a frame, before the input counters: takes the frame's input from the source.
void TakeFrameInput();
// Frames taken from the source since it was set.
int InputFramesTaken();
// The keyboard's own Escape, held in this frame of a replay in the window.
bool LiveEscapeHeld();

// Makes the next frame's live input hold the pause action's key, as if the
// player pressed it (the window went away mid-stage). A recording keeps the
// press like any other; a script's input is left as the script has it.
void PressPauseNextFrame();
bool PausePressPending();

// The game's reads of the raw input (see platform/input.h for the meanings).
void ReadHeldKeys(unsigned char keys[kKeyCount]);
int ReadPadBits();
void ReadMousePos(int* x, int* y);
int ReadMouseButtons();
