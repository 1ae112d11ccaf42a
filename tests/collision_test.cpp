#include "world/collision.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/test_support.h"
#include "world/map.h"
#include "world/scene.h"

namespace {

constexpr int kEmpty = -1;
constexpr int kSolid = 1;
constexpr int kOneWay = 720;
constexpr int kSlopeRight = 900;
constexpr int kSlopeLeft = 960;
constexpr int kHalfLow = 1020;
constexpr int kHalfHigh = 1080;
constexpr int kSteep = -999;

// A hand-made 8 x 6 map in scene row 0, empty except what a test sets.
class CollisionTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    UseMap(8, 6);
  }
  void TearDown() override {
    FillSceneTable();
    GameTest::TearDown();
  }
  static void UseMap(int columns, int rows) {
    g_sceneTable[0] = SceneDef{};
    g_sceneTable[0].columns = columns;
    g_sceneTable[0].rows = rows;
    g_sceneNo = 0;
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < columns; ++c) g_mapData[r][c] = kEmpty;
  }
  static void Set(int col, int row, int v) { g_mapData[row][col] = v; }
  static void FillRow(int row, int v) {
    for (int c = 0; c < g_sceneTable[0].columns; ++c) Set(c, row, v);
  }
  // A 16 x 32 body (halfW 8, halfH 16) with its feet at `feet`.
  static void Place(C_chara& o, double x, double feet) {
    o.halfW = 8;
    o.halfH = 16;
    o.x = x;
    o.y = feet - o.halfH;
  }
};

TEST_F(CollisionTest, CellLookupTruncatesTowardZeroAndWrapsAroundTheMap) {
  Set(0, 0, 5);
  Set(7, 0, 6);
  Set(0, 5, 7);
  Set(1, 1, 8);
  struct Case {
    double x, y;
    int want;
  } cases[] = {
      {-10, 5, 5},         // trunc(-10 / 32) = 0: still column 0
      {-40, 5, 6},         // column -1 is the last column
      {5, -40, 7},         // row -1 is the last row
      {8 * 32 + 1, 1, 5},  // one map width to the right repeats it
      {63.9, 63.9, 8},    {64, 63.9, kEmpty},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x << "," << c.y);
    EXPECT_EQ(CellAt(c.x, c.y), c.want);
  }
}

TEST_F(CollisionTest, SceneWithoutMapReadsEmpty) {
  Set(0, 0, kSolid);
  g_sceneTable[0].columns = 0;
  EXPECT_EQ(CellAt(1, 1), kCellClasses.empty);
  EXPECT_EQ(IsBlockedAt(1, 1), 0);
  g_sceneTable[0].columns = 8;
  g_sceneTable[0].rows = 0;
  EXPECT_EQ(CellAt(1, 1), kCellClasses.empty);
}

TEST_F(CollisionTest, GroundToleranceGrowsWithSpeedAndHorizontalSpeed) {
  FillRow(4, kSolid);  // floor top at y = 128
  struct Case {
    double gap, speed, vx;
    int want;
  } cases[] = {
      {0, 1, 0, 1},      {1, 1, 0, 1},   {2, 1, 0, 0},     {2, 2, 0, 1},
      {3, 2, 0, 1},      {3.5, 2, 0, 0}, {2.5, 1, 1.9, 1}, {2.75, 1, 1.9, 0},  // |floor(1.9)| = 1
      {2.5, 1, -0.5, 1},                                                       // |floor(-0.5)| = 1
      {-5, 1, 0, 1},  // below the top still counts
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "gap " << c.gap << " speed " << c.speed << " vx " << c.vx);
    C_chara o;
    Place(o, 48, 128 - c.gap);
    o.speed = c.speed;
    o.vx = c.vx;
    EXPECT_EQ(ProbeGround(o), c.want);
    EXPECT_EQ(o.groundY, 128.0);
    EXPECT_EQ(o.groundAngle, 0.0);
  }
}

TEST_F(CollisionTest, NothingBelowLeavesNoGroundAndKeepsTheAngle) {
  C_chara o;
  Place(o, 48, 100);
  o.groundAngle = 0.3;
  EXPECT_EQ(ProbeGround(o), 0);
  EXPECT_EQ(o.groundY, 8000.0);
  EXPECT_EQ(o.groundAngle, 0.3);
}

TEST_F(CollisionTest, OneWayPlatformCarriesOnlyFromAbove) {
  FillRow(4, kOneWay);
  struct Case {
    double feet, vy;
    int want;
    double groundY;
  } cases[] = {
      {127, -3, 0, 128},  // rising through it
      {127, 2, 1, 128},   // falling onto it
      {128, 0, 1, 128},   // resting on it
      {150, 0, 0, 8000},  // feet sunk inside: only the cell below the feet is looked at
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "feet " << c.feet << " vy " << c.vy);
    C_chara o;
    Place(o, 48, c.feet);
    o.vy = c.vy;
    EXPECT_EQ(ProbeGround(o), c.want);
    EXPECT_EQ(o.groundY, c.groundY);
  }
}

TEST_F(CollisionTest, BodyEdgeFindsFloorOnlyWhenStandingFlat) {
  Set(2, 4, kSolid);  // x 64..96; the body's centre is over empty column 1
  C_chara o;
  Place(o, 60, 128);  // right edge probe at x = 67
  EXPECT_EQ(ProbeGround(o), 1);
  EXPECT_EQ(o.groundY, 128.0);
  o.slopeAngle = 0.5;
  EXPECT_EQ(ProbeGround(o), 0);
  EXPECT_EQ(o.groundY, 8000.0);
}

TEST_F(CollisionTest, SlopeGroundFollowsTheCellAndItsAngle) {
  const double tanHalf = std::tan(0.4636476011428293), tanSteep = std::tan(1.1071486988571708);
  struct Case {
    int v;
    double x;
    double groundY, angle;
  } cases[] = {
      {kSlopeRight, 32, 160, 0.78539815},  // m = 0: the bottom of the cell
      {kSlopeRight, 63, 129, 0.78539815},  // m = 31
      {kSlopeLeft, 32, 128, -0.78539815},
      {kSlopeLeft, 63.9, 159, -0.78539815},  // x truncated before the remainder
      {kHalfLow, 48, 160 - tanHalf * 16, 0.4636476011428293},
      {kHalfHigh, 48, 160 - tanHalf * 48, 0.4636476011428293},
      {kSteep, 40, 160 - tanSteep * 8, 1.1071486988571708},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "cell " << c.v << " x " << c.x);
    UseMap(8, 6);
    Set(1, 4, c.v);
    C_chara o;
    Place(o, c.x, 150);  // feet inside the slope cell
    ProbeGround(o);
    EXPECT_DOUBLE_EQ(o.groundY, c.groundY);
    EXPECT_EQ(o.groundAngle, c.angle);
  }
}

TEST_F(CollisionTest, SlopeLeftOfTheMapTakesTheRemainderWithTheDividendsSign) {
  Set(0, 4, kSlopeRight);
  C_chara o;
  Place(o, -20, 150);  // column 0, m = -20
  ProbeGround(o);
  EXPECT_EQ(o.groundY, 128.0 + 32 + 20);
}

TEST_F(CollisionTest, NoGroundFramesHoldOffTheGroundAndCountDown) {
  FillRow(4, kSolid);
  C_chara o;
  Place(o, 48, 128);
  o.noGroundFrames = 3;
  for (int want : {2, 1, 0}) {
    EXPECT_EQ(ProbeGround(o), 0);
    EXPECT_EQ(o.noGroundFrames, want);
  }
  EXPECT_EQ(ProbeGround(o), 1);
  EXPECT_EQ(o.noGroundFrames, 0);
}

TEST_F(CollisionTest, LiftOverridesTheTileGround) {
  C_obj lift;
  lift.y = 128;
  lift.halfH = 8;  // top at 120, just above a sloped floor in row 4
  for (bool floor : {true, false}) {
    SCOPED_TRACE(floor);
    UseMap(8, 6);
    if (floor) FillRow(4, kSlopeRight);
    C_chara o;
    Place(o, 48, 120);
    o.platform = &lift;
    EXPECT_EQ(ProbeGround(o), 1);
    EXPECT_EQ(o.groundY, 120.0);
    EXPECT_EQ(o.groundAngle, 0.0);
  }
}

// Body 32 x 32 at y 96: the probe heights 81 and 88 lie in row 2, 96, 104 and 111
// in row 3. At x 80 its right edge is in column 3; at x 64 its left edge is in
// column 1; one cell further in is column 2 either way.
TEST_F(CollisionTest, WallTestsIgnoreSolidCellsThatContinueAFloorOrSlope) {
  struct Case {
    bool right;
    int wallRow, edge, inner, want;
  } cases[] = {
      {true, 3, kSolid, kEmpty, 1},       {true, 2, kSolid, kEmpty, 1},
      {true, 3, kSolid, kSolid, 0},       {true, 3, kSolid, kSlopeRight, 0},
      {true, 3, kSolid, kSlopeLeft, 1},   {true, 3, kSolid, kHalfLow, 0},
      {true, 3, kSolid, kHalfHigh, 0},    {true, 3, kSolid, kSteep, 0},
      {true, 3, kSlopeRight, kEmpty, 0},  {true, 3, kOneWay, kEmpty, 0},
      {false, 3, kSolid, kEmpty, 1},      {false, 2, kSolid, kEmpty, 1},
      {false, 3, kSolid, kSolid, 0},      {false, 3, kSolid, kSlopeLeft, 0},
      {false, 3, kSolid, kSlopeRight, 1}, {false, 3, kSolid, kHalfLow, 1},
      {false, 3, kSolid, kHalfHigh, 1},   {false, 3, kSolid, kSteep, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << (c.right ? "right" : "left") << " row " << c.wallRow
                                      << " edge " << c.edge << " inner " << c.inner);
    UseMap(8, 6);
    Set(c.right ? 3 : 1, c.wallRow, c.edge);
    Set(2, c.wallRow, c.inner);
    C_chara o;
    o.x = c.right ? 80 : 64;
    o.y = 96;
    o.halfW = 16;
    o.halfH = 16;
    EXPECT_EQ(c.right ? WallRight(o) : WallLeft(o), c.want);
  }
}

TEST_F(CollisionTest, CeilingIsASolidCellAtTheCentreOrNearEitherEdge) {
  // Body at x 80, halfW 24, top at 64: probes at x 80, 103 and 57.
  struct Case {
    int col, v, want;
  } cases[] = {
      {2, kSolid, 1},      {3, kSolid, 1}, {1, kSolid, 1},
      {2, kSlopeRight, 0}, {4, kSolid, 0}, {0, kSolid, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "col " << c.col << " cell " << c.v);
    UseMap(8, 6);
    Set(c.col, 2, c.v);
    C_chara o;
    o.x = 80;
    o.y = 80;
    o.halfW = 24;
    o.halfH = 16;
    EXPECT_EQ(HitCeiling(o), c.want);
  }
}

TEST_F(CollisionTest, BoxesMirrorWithFacingAndTouchingEdgesOverlap) {
  struct Case {
    double aDir, bx, by, bDir;
    int want;
  } cases[] = {
      {1, 15, 0, 1, 1},                       // b's left edge on a's right edge
      {1, 15.5, 0, 1, 0}, {-1, 15, 0, 1, 0},  // a mirrored to -10..0
      {-1, -15, 0, 1, 1}, {1, 5, 20, 1, 1},   // b's top on a's bottom
      {1, 5, 20.5, 1, 0}, {1, 5, -20, 1, 1},
      {1, 20, 0, -1, 1},  // b's second box mirrored to 10..14
      {1, 20, 0, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "aDir " << c.aDir << " b " << c.bx << "," << c.by << " bDir " << c.bDir);
    C_chara a, b;
    a.dir = c.aDir;
    a.addBox(0, -10, 10, 10);  // x 0..10, y -10..10 facing right
    b.x = c.bx;
    b.y = c.by;
    b.dir = c.bDir;
    b.addBox(-5, -10, 5, 10);
    b.addBox(6, -10, 10, 10);
    EXPECT_EQ(BoxesOverlap(a, b), c.want);
  }
}

TEST_F(CollisionTest, ObjectsWithoutBoxesNeverOverlap) {
  C_chara a, b;
  a.addBox(-10, -10, 10, 10);
  EXPECT_EQ(BoxesOverlap(a, b), 0);
  EXPECT_EQ(BoxesOverlap(b, a), 0);
  b.addBox(-1, -1, 1, 1);
  EXPECT_EQ(BoxesOverlap(b, a), 1);
}

TEST_F(CollisionTest, LandOnLiftNeedsOverlapFeetNearTheTopAndNoRise) {
  // Lift 40 x 16 centred at (100, 100): x 80..120, top 92, bottom 108.
  struct Case {
    double x, feet, vy;
    int want;
  } cases[] = {
      {100, 92, 0, 1},  {100, 87, 1, 1}, {100, 86.9, 1, 0}, {100, 113, 0, 1}, {100, 113.5, 0, 0},
      {100, 92, -1, 0}, {72, 92, 0, 1},  {71.9, 92, 0, 0},  {128, 92, 0, 1},  {128.1, 92, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "x " << c.x << " feet " << c.feet << " vy " << c.vy);
    C_obj lift, other;
    lift.x = 100;
    lift.y = 100;
    lift.halfW = 20;
    lift.halfH = 8;
    C_chara rider;
    Place(rider, c.x, c.feet);
    rider.vy = c.vy;
    rider.platform = &other;
    EXPECT_EQ(LandOnLift(lift, rider), c.want);
    EXPECT_EQ(rider.platform, c.want ? &lift : &other);
  }
}

}  // namespace
