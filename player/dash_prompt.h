// The countdown's reminder for a newcomer: under the player, the dash's keys as
// assigned and that the pursuer must not catch him. It shows during every
// countdown until the player's first dash since the program started, and never
// after. Drawn only: nothing in the game's logic reads it.
#pragma once

// Called by the player as a dash starts.
void NoteDashTaken();
// Whether a dash has started since the program started (or ForgetDashTaken).
bool DashTaken();
// Back to a session without a dash (tests).
void ForgetDashTaken();

// Whether the countdown overlay shows the reminder now.
bool DashPromptShown();
// The reminder's panel on screen, centred under the feet of a player at screen
// (`x`, `feetY`) and kept inside the screen.
struct PromptBox {
  int x1, y1, x2, y2;
};
PromptBox DashPromptBox(double x, double feetY);
// Draws it under the live player when it is shown.
void DrawDashPrompt();
