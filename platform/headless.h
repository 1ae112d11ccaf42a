// Controls that only the headless runner uses: scripted input and frame capture.
// In a windowed run the scripted input is ignored.
#pragma once
#include <string>

namespace plat {

void SetScriptedInput(const unsigned char keys[256], int pad, int mouseX, int mouseY,
                      int mouseButtons);
// Saves the last presented picture as a 512 x 384 PNG; false on failure.
bool SaveScreenshot(const std::string& utf8Path);
// Turns drawing off and on again between frames, as InitOptions::draw does for
// a whole run: off, clears, draws and presents do nothing. The game's logic is
// the same either way. A windowed run always draws. A run started without
// drawing lets its decoded pictures go after the first frame: turned on there,
// drawing shows no pictures.
void SetDrawing(bool on);

}  // namespace plat
