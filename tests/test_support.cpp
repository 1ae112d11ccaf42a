/*
 * Implements the shared test fixtures: a temporary folder per GameTest that both path roots point
 * at, a level text with the player on a floor, and a Probe that appends each update and draw to
 * one static log. GameTest::SetUp and TearDown both delete every listed object except g_mapObject
 * and g_haikeiObject, which are skipped, and then clear the list. SetUp also resets the fake
 * platform, the notice, the quit prompt, the page flag, the main-loop globals, every key and pad
 * count, and the key configuration.
 */
#include "tests/test_support.h"

#include <fstream>
#include <sstream>

#include "app/assets.h"
#include "app/input.h"
#include "screens/notice.h"
#include "screens/quit_ask.h"
#include "screens/ui.h"
#include "world/map.h"

std::string Probe::log;

void Probe::update() {
  ++updates;
  log += "u:" + name + " ";
}
void Probe::draw() {
  ++draws;
  log += "d:" + name + " ";
}

TempDir::TempDir() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "qm-test-XXXXXX").string();
  char* made = mkdtemp(tmpl.data());
  path_ = std::string(made ? made : tmpl.c_str()) + "/";
}
TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}
void TempDir::Write(const std::string& name, const std::string& bytes) const {
  std::filesystem::create_directories(std::filesystem::path(path_ + name).parent_path());
  std::ofstream(path_ + name, std::ios::binary) << bytes;
}
std::string TempDir::Read(const std::string& name) const {
  std::ifstream in(path_ + name, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::string PlayerOnAFloor() {
  std::string s;
  for (int r = 0; r < 12; ++r) {
    for (int c = 0; c < 16; ++c) {
      // Row 9, column 2 holds the player; rows 10 and 11 are floor cells "1" and every other cell
      // is "-1", separated by commas, with a newline after column 15.
      s += r == 9 && c == 2 ? "kikuo:-1" : r >= 10 ? "1" : "-1";
      s += c < 15 ? "," : "\n";
    }
  }
  return s;
}

void GameTest::SetUp() {
  for (C_obj* o : g_objList) {
    if (o != &g_mapObject && o != &g_haikeiObject) delete o;
  }
  g_objList.clear();
  fake::Reset();
  NoticeReset();
  QuitAskReset();
  ui::SetPageOpen(false);
  g_dataRoot = dir_.path();
  g_saveRoot = dir_.path();
  g_mainState = 0;
  g_sceneNo = 0;
  g_player = nullptr;
  g_scrollX = g_scrollY = 0.0;
  g_stagePhase = 0;
  g_lifeMax = 128;
  g_life = 128;
  g_timeUp = 0;
  g_timeLeft = 0;
  g_destroyCount = 0;
  g_exitBit = 0;
  g_screenShake = 0.0;
  for (auto& c : g_keyCount) c = 0;
  for (auto& c : g_padCount) c = 0;
  DefaultKeyConfig();
  Probe::log.clear();
}

void GameTest::TearDown() {
  for (C_obj* o : g_objList) {
    if (o != &g_mapObject && o != &g_haikeiObject) delete o;
  }
  g_objList.clear();
}
