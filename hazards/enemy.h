// What every hazard shares: the enemy base with its contact rules against the
// player, its motion helpers and the one update that the hazard classes run,
// and the remains a destroyed hazard leaves behind.
#pragma once
#include <cstdint>

#include "world/obj.h"

class C_kikuo;

// One picture sheet as loaded plain and mirrored; a sprite facing left
// (dir <= 0) takes the mirrored cell.
struct Sheet {
  const int* plain;
  const int* mirrored;
  int count;
  // The handle of cell `i` by facing; -1 (draws nothing) outside the sheet.
  int cell(int i, double dir) const;
};
extern const Sheet kItemSheet;   // "./gazo/小物.png", 32 x 32 cells
extern const Sheet kCharaSheet;  // "./gazo/キャラ.png", 96 x 96 cells
extern const Sheet kHugeSheet;   // "./gazo/巨大.png", 320 x 320 cells

// The running animation of a hazard: frames first..last of a sheet.
struct HazardAnim {
  const Sheet* sheet = nullptr;  // null: the class picks its picture itself
  int first = 0, last = 0, ticks = 1, mode = 1;
};

// Which steps of the shared hazard update a class takes (the order is fixed).
struct HazardSteps {
  bool needsPlayer = true;    // do nothing while there is no player
  bool alwaysActive = false;  // runs off screen too; otherwise only near the view
  bool farBehind = true;      // retire when left far behind the view
  bool scan = true;           // touches the player
  bool fall = false;          // gravity and landing
  bool knockback = false;     // can be hit and knocked back
  bool pushOut = true;        // kept out of walls
  HazardAnim anim;
};

// Every hazard starts facing left.
constexpr double kFacingLeft = -1.0;

class C_enemy : public C_chara {
 public:
  C_enemy();
  void update() override {}
  // Destroys the hazard once, leaving a C_edie of `kind` behind.
  virtual void die(int kind);
  // A blow of the player: `kind` 0 is a stomp, 1 a strike; it becomes the death kind.
  virtual void damage(int amount, int kind);

  // Dormant (0) outside the view widened by the body's size or while the stage
  // is not running, active (1) otherwise.
  void activateInView();
  // Finds the live player in the list and resolves a contact with it.
  void scanPlayerContact();
  void resolvePlayerContact(C_kikuo& player);
  void touchPlayer(C_kikuo& player);
  void knockbackStep();
  void fallStep();
  void pushOutOfWalls();
  void turnAtWalls();
  // Retires the hazard when it is far behind the view; true when it did.
  bool leftFarBehind();
  // One box of 0.8 times the half sizes.
  void addStandardBox();
  // Moves the body down so that its bottom lies on the bottom of its cell.
  void placeOnCellFloor();

  int diePicRight, diePicLeft;
  std::uint8_t stompable = 0;
  std::uint8_t breaksOnTouch = 0;
  std::uint8_t attackable = 0;
  std::uint8_t hurtsOnTouch = 1;
  std::uint8_t ignoresGuard = 0;
  std::int32_t variant = 0;
  std::int32_t timer = 0;
  std::int32_t phase = 0;
  std::int32_t hitKind = 2;
  std::int32_t dieKind = 0;

 protected:
  // The shared hazard update: the steps `steps` names, in their fixed order,
  // calling the two hooks below.
  void runHazardSteps(const HazardSteps& steps);
  // Picture set-up at the start of the update.
  virtual void prepareStep() {}
  // The class's own motion, while it is not hurt.
  virtual void motionStep() {}
};

// The falling remains of a destroyed hazard: kind 0 upside down without drift,
// kind 1 flying off backwards.
class C_edie : public C_chara {
 public:
  C_edie(double x, double y, int pic, int deathKind, double dir);
  void update() override;

  std::int32_t deathKind;
};
