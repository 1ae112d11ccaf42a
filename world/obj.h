// The base classes of every scene object: C_obj (list membership, keys, body,
// hit boxes) and C_chara (sprite, transform, animator, physical state).
#pragma once
#include <cstdint>
#include <string>

struct HitBox {
  double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0;
};

class C_obj {
 public:
  static constexpr int kMaxBoxes = 5;

  C_obj() = default;
  C_obj(const C_obj&) = delete;
  C_obj& operator=(const C_obj&) = delete;

  virtual void update() {}
  virtual void draw() {}
  virtual ~C_obj() = default;

  // Appends a hit box relative to (x, y) while fewer than five are in use.
  void addBox(double x1, double y1, double x2, double y2);
  void clearBoxes();

  std::int32_t drawOrder = 0;    // larger is drawn earlier (further back)
  std::int32_t lifeState = 0;    // 0/1 live, 2 retiring, 3 to be destroyed
  std::int32_t updateOrder = 0;  // smaller is updated earlier
  double x = 0.0, y = 0.0;
  double dir = 0.0;  // > 0 faces right
  double vy = 0.0;
  double halfW = 0.0, halfH = 0.0;
  std::string name;
  HitBox boxes[kMaxBoxes];
  std::int32_t boxCount = 0;
};

class C_chara : public C_obj {
 public:
  C_chara();
  void draw() override;
  // Advances the frame animator one frame; returns the frame index to show.
  int animate();

  double speed = 1.0;
  double slopeAngle = 0.0;
  double groundY = 800.0;
  double groundAngle = 0.0;
  std::int32_t hitPoints = 0;
  std::int32_t attack = 0;
  std::int32_t hurtCount = 0;
  std::int32_t pic = -1;
  std::int32_t animCounter = -1;
  double scale = 1.0;
  double angle = 0.0;  // degrees, clockwise on screen
  std::int32_t alpha = 255;
  double vx = 0.0;
  std::int32_t animStart = 0, animEnd = 0;
  std::int32_t animTicks = 1;
  std::int32_t animMode = 1;  // 0 ping-pong, 1 loop, 2 once and hold
  std::int32_t animLastStart = 0, animLastEnd = 0, animLastMode = 0;
  std::int32_t noGroundFrames = 0;
  C_obj* platform = nullptr;  // the lift stood on; not owning
};

// Radians per degree as the game has always used it.
constexpr double kDegToRad = 3.1415926 / 180.0;
