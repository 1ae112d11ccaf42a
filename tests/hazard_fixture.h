// A small stage for hazard tests: a 64 x 12 map with a floor on row 10, the
// camera at the top-left, the stage running, and a player that only records
// what hazards do to it.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/assets.h"
#include "app/globals.h"
#include "app/main_loop.h"
#include "hazards/enemy.h"
#include "player/kikuo.h"
#include "tests/test_support.h"
#include "world/map.h"
#include "world/scene.h"

// Stands still and keeps the hits and deaths it is given.
class RecordingPlayer : public C_kikuo {
 public:
  RecordingPlayer(double px, double py) : C_kikuo(px, py) {
    // A plain 20 x 66 body box, whatever pose the player starts in.
    clearBoxes();
    addBox(-10, -33, 10, 33);
  }
  void update() override {}
  void damage(int amount, int kind) override { hits.push_back({amount, kind}); }
  void die(int kind) override { deaths.push_back(kind); }
  std::vector<std::pair<int, int>> hits;
  std::vector<int> deaths;
};

class HazardTest : public GameTest {
 protected:
  static constexpr int kColumns = 64, kRows = 12;
  static constexpr int kFloorRow = 10;
  static constexpr double kFloorY = kFloorRow * 32.0;  // top of the floor
  static constexpr int kSolid = 1;

  void SetUp() override {
    GameTest::SetUp();
    LoadAssetTables();
    g_sceneTable[0] = SceneDef{};
    g_sceneTable[0].columns = kColumns;
    g_sceneTable[0].rows = kRows;
    g_sceneNo = 0;
    for (int r = 0; r < kRows; ++r)
      for (int c = 0; c < kColumns; ++c) g_mapData[r][c] = r == kFloorRow ? kSolid : -1;
    g_stagePhase = 0;
    g_destroyCount = 0;
    g_exitBit = 0;
    g_screenShake = 0.0;
  }
  void TearDown() override {
    GameTest::TearDown();
    FillSceneTable();
    g_player = nullptr;
  }

  static void SetCell(int col, int row, int v) { g_mapData[row][col] = v; }
  // A wall of solid cells in column `col` from `topRow` down to the floor.
  static void Wall(int col, int topRow) {
    for (int r = topRow; r < kFloorRow; ++r) SetCell(col, r, kSolid);
  }

  // The player, standing on the floor at `x` unless told otherwise.
  RecordingPlayer* AddPlayer(double x, double y = kFloorY - 33) {
    auto* p = new RecordingPlayer(x, y);
    p->x = x;
    p->y = y;
    // The player's start countdown is not under test.
    for (auto it = g_objList.begin(); it != g_objList.end();) {
      if ((*it)->name == "hefect2") {
        delete *it;
        it = g_objList.erase(it);
      } else {
        ++it;
      }
    }
    g_stagePhase = 0;
    AddFront(p);
    g_player = p;
    return p;
  }
  template <class T>
  T* Add(T* o) {
    AddFront(o);
    return o;
  }
  static int CountNamed(const std::string& name) {
    int n = 0;
    for (const C_obj* o : g_objList) n += o->name == name ? 1 : 0;
    return n;
  }
  static std::vector<C_obj*> Named(const std::string& name) {
    std::vector<C_obj*> out;
    for (C_obj* o : g_objList)
      if (o->name == name) out.push_back(o);
    return out;
  }
  // The effect numbers started since the last call, in order.
  static std::vector<int> TakeSounds() {
    std::vector<int> out;
    for (const fake::Call& c : fake::CallsOf(fake::Op::SoundPlay))
      for (int i = 0; i < kSeCount; ++i)
        if (g_se[i] == c.handle) out.push_back(i);
    fake::ClearCalls();
    return out;
  }
  // One frame of the running scene: update pass and retire pass.
  static void Frame() {
    UpdateAll();
    RetireObjects();
  }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
};
