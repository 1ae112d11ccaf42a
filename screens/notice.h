// A short message in the game's own look over every screen for a few seconds:
// a failed save, the key assignment restored on the title. It outlives scene
// changes, so a message shown as a screen fades out is still read on the next.
#pragma once
#include <string>

// Where a notice stands: at the top, clear of every menu; or, on the title,
// under its logo and subtitle.
enum class NoticeSpot { Top, UnderTitle };
// Shows the text of `textKey` (replacing any message shown) for `frames` frames.
void ShowNotice(const char* textKey, int frames = 180, NoticeSpot spot = NoticeSpot::Top);
// Once a frame after the scene's update: counts the message down.
void NoticeStep();
// Above everything the scene drew.
void NoticeDraw();
// The key of the message on screen, or empty.
const std::string& NoticeShown();
void NoticeReset();

// The frozen picture while the window is away (without focus, hidden): dimmed,
// with "Paused" in the middle, drawn over the last frame without a new one.
void DrawAwayBanner();

// A save file could not be written: one line on stderr naming it, and the message.
void ReportSaveFailure(const std::string& fileName);
