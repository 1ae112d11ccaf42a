/*
 * File-local state holds the current run's record; each frame NoteRunAssists folds in
 * g_options.gameSpeed and the flag NoteDashAssistOn set, and resets the record at the countdown.
 */
#include "app/run_assists.h"

#include <algorithm>

#include "app/globals.h"
#include "app/options.h"
#include "player/kikuo_table.h"

namespace {
RunAssists g_run;
bool g_dashAssistOn = false;  // in the frame being taken
}  // namespace

void NoteRunAssists() {
  if (!g_player) return;
  if (g_stagePhase == kikuo::kPhaseCountdown) {
    g_run = RunAssists{};
  } else if (g_stagePhase == kikuo::kPhaseRunning) {
    // The slowest speed wins: frames at 100, then 70, then 90 leave 70.
    g_run.slowestSpeed = std::min(g_run.slowestSpeed, g_options.gameSpeed);
    g_run.holdToDash = g_run.holdToDash || g_dashAssistOn;
  }
}

const RunAssists& AssistsOfTheRun() {
  return g_run;
}

void ForgetRunAssists() {
  g_run = RunAssists{};
  g_dashAssistOn = false;
}

void NoteDashAssistOn(bool on) {
  g_dashAssistOn = on;
}
