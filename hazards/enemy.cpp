/*
 * Gives every hazard its shared behaviour: picture lookup by facing, default set-up, the
 * player-contact rules and the motion helpers, all driven by runHazardSteps, which a hazard class
 * calls from its update with a HazardSteps naming the steps to take. Contact flows from
 * scanPlayerContact through resolvePlayerContact to a stomp or strike via damage, or to
 * touchPlayer; damage and touchPlayer can both reach die, which adds a C_edie and sets lifeState
 * 2, and that value ends any further step in the frame. hurtCount is the shared state between
 * damage, knockbackStep and the update: while it is non-zero the hazard neither scans nor runs its
 * own motion. C_edie then carries the remains until it leaves the view.
 */
#include "hazards/enemy.h"

#include <cmath>

#include "app/assets.h"
#include "app/globals.h"
#include "app/main_loop.h"
#include "player/kikuo.h"
#include "world/collision.h"

namespace {

struct EnemyTable {
  int updateOrder = 60, drawOrder = 60;
  int hitPoints = 10;
  int defaultItemCell = 36;  // transparent until a class picks its pictures
  // Contact.
  double stompBounce = -10.0;  // the player's vy after a stomp
  // Equal to the default hitPoints, so one blow destroys a hazard that keeps the default; the fish
  // and the pot have 1.
  int blow = 10;               // hit points a stomp or strike removes
  int stompKind = 0, strikeKind = 1;
  int noTurnHitKind = 3;  // a tumble throws the player on in its own direction
  int seVolume = 200;
  int stompSe = 15;   // "tosin.wav"
  int strikeSe = 29;  // "tdamage.wav"
  // Knock-back.
  double knockHop = -8.0;
  double knockStep = 3.0;
  int knockEnd = 50;
  int blinkEvery = 3;
  int noGroundFrames = 10;
  // Falling.
  double gravity = 0.5;
  double ceilingVy = 1.0;
  // View and placement.
  double viewW = 512.0, viewH = 384.0;
  double farBehind = 1024.0;
  double boxScale = 0.8;
  double cell = 32.0;
};
constexpr EnemyTable kEnemy;

struct EdieTable {
  int drawOrder = 25;
  double vy = -12.0, speed = 8.0;
  double upsideDownVy = 1.0, upsideDownAngle = 180.0;  // kind 0
  double flyVy = -10.0, flySpeed = 6.0;                // kind 1
  double gravity = 0.5;
  double belowView = 100.0, besideView = 256.0;
};
constexpr EdieTable kEdie;

}  // namespace

const Sheet kItemSheet = {g_itemPics, g_itemPicsMirror, kItemCells};
const Sheet kCharaSheet = {g_charaPics, g_charaPicsMirror, kCharaCells};
const Sheet kHugeSheet = {g_hugePics, g_hugePicsMirror, kHugeCells};

// Only dir > 0 takes the plain cell, so a facing of 0 draws mirrored; i == count already returns
// -1.
int Sheet::cell(int i, double dir) const {
  if (i < 0 || i >= count) return -1;
  return dir > 0 ? plain[i] : mirrored[i];
}

C_enemy::C_enemy()
    : diePicRight(g_itemPics[kEnemy.defaultItemCell]),
      diePicLeft(g_itemPics[kEnemy.defaultItemCell]) {
  updateOrder = kEnemy.updateOrder;
  drawOrder = kEnemy.drawOrder;
  hitPoints = kEnemy.hitPoints;
  attack = 0;
}

void C_enemy::die(int kind) {
  // The guard keeps a second call in the same frame from leaving a second set of remains.
  if (lifeState >= 2) return;
  const int remains = dir > 0 ? diePicRight : diePicLeft;
  // At the back, so that the remains take their first step in this same pass.
  AddBack(new C_edie(x, y, remains, kind, dir));
  lifeState = 2;
}

void C_enemy::damage(int amount, int kind) {
  // A hazard already destroyed in this frame (a second player in the list) is
  // not counted twice.
  if (lifeState >= 2) return;
  hitPoints -= amount;
  if (hitPoints <= 0) {
    ++g_destroyCount;
    die(kind);
  }
  // The sound plays whether or not the blow destroyed the hazard; hurtCount 1 is what
  // knockbackStep later turns into the hop.
  PlaySe(kEnemy.seVolume, kind == kEnemy.stompKind ? kEnemy.stompSe : kEnemy.strikeSe);
  hurtCount = 1;
}

void C_enemy::activateInView() {
  // The view is widened by the full width and height, not the half sizes: with halfW 15 and
  // g_scrollX 0, x = 542 is still active (542 - 30 = 512 is not past 512) and x = 543 is dormant.
  const double w = 2 * halfW, h = 2 * halfH;
  const bool outside = g_scrollX > x + w || g_scrollX + kEnemy.viewW < x - w || g_scrollY > y + h ||
                       g_scrollY + kEnemy.viewH < y - h;
  lifeState = (outside || g_stagePhase > 0) ? 0 : 1;
}

void C_enemy::scanPlayerContact() {
  for (C_obj* o : g_objList) {
    // Once destroyed, this hazard touches nothing more.
    if (lifeState >= 2) return;
    if (o->lifeState != 1 || o->name != "kikuo") continue;
    if (!BoxesOverlap(*this, *o)) continue;
    C_kikuo* player = dynamic_cast<C_kikuo*>(o);
    if (player && player->hittable == 1) resolvePlayerContact(*player);
  }
}

void C_enemy::resolvePlayerContact(C_kikuo& p) {
  // The stomp is checked first: the hazard's top edge must lie below the player's centre while the
  // player falls and is not diving.
  if (stompable == 1 && y - halfH > p.y && p.vy > 0 && p.diveState == 0) {
    p.vy = kEnemy.stompBounce;
    damage(kEnemy.blow, kEnemy.stompKind);
    return;
  }
  // A player still hurt deals and takes nothing, though a hazard that breaks on touch still
  // breaks.
  if (p.hurtCount != 0) {
    if (breaksOnTouch == 1) die(kEnemy.stompKind);
    return;
  }
  if (attackable == 1 && (p.slideState == 2 || p.diveState == 11)) {
    // Facing the player, the knock-back or the flight carries it away.
    dir = x < p.x ? 1.0 : -1.0;
    damage(kEnemy.blow, kEnemy.strikeKind);
    return;
  }
  touchPlayer(p);
}

void C_enemy::touchPlayer(C_kikuo& p) {
  // A sliding or diving player is shielded unless ignoresGuard is set.
  if (ignoresGuard != 1 && (p.slideState == 2 || p.diveState > 0)) return;
  if (hurtsOnTouch == 1) {
    p.damage(attack, hitKind);
    // The player is turned to face the hazard: standing left of it gives p.dir 1.
    if (hitKind != kEnemy.noTurnHitKind) p.dir = p.x < x ? 1.0 : -1.0;
  }
  if (breaksOnTouch == 1) {
    // The remains fly off backwards from this facing: away from the player.
    dir = p.x < x ? -1.0 : 1.0;
    die(dieKind);
  }
}

void C_enemy::knockbackStep() {
  if (hurtCount == 0) return;
  // The first call sets up the hop and moves on to 2, then the same call counts on to 3, so the
  // blink starts at once and toggles every third frame.
  if (hurtCount == 1) {
    noGroundFrames = kEnemy.noGroundFrames;
    vy = kEnemy.knockHop;
    hurtCount = 2;
  }
  if (hurtCount < 2) return;
  ++hurtCount;
  if (hurtCount % kEnemy.blinkEvery == 0) alpha = 255 - alpha;
  const double d = dir * -kEnemy.knockStep;
  // The hazard is only moved when no wall lies on the side it would move towards.
  if ((WallRight(*this) == 0 && d > 0) || (WallLeft(*this) == 0 && d < 0)) x += d;
  // Knock-back ends on landing or once the count passes 50, with the body made fully visible
  // again.
  if (ProbeGround(*this) == 1 || hurtCount > kEnemy.knockEnd) {
    hurtCount = 0;
    alpha = 255;
  }
}

void C_enemy::fallStep() {
  // Gravity is added only while airborne; after the move the bottom edge is snapped onto groundY.
  if (ProbeGround(*this) == 0) vy += kEnemy.gravity;
  y += vy;
  if (ProbeGround(*this) == 1) {
    slopeAngle = groundAngle;
    y = groundY - halfH;
    vy = 0.0;
  }
  if (HitCeiling(*this) == 1) {
    vy = kEnemy.ceilingVy;
    // The top edge on the last pixel row of the ceiling's cell.
    y = std::floor((y - halfH) / kEnemy.cell) * kEnemy.cell + halfH + (kEnemy.cell - 1);
  }
}

void C_enemy::pushOutOfWalls() {
  // Right edge moves to the wall cell's left boundary: halfW 8 and x 60 give a right edge of 68,
  // cell 2, so x becomes 64 - 8 = 56.
  if (WallRight(*this) == 1) x = std::floor((x + halfW) / kEnemy.cell) * kEnemy.cell - halfW;
  if (WallLeft(*this) == 1)
    x = std::floor((x - halfW) / kEnemy.cell) * kEnemy.cell + halfW + (kEnemy.cell - 1);
}

void C_enemy::turnAtWalls() {
  // Pushing out before turning keeps the body from still overlapping the wall after the turn.
  if (WallRight(*this) == 1 || WallLeft(*this) == 1) {
    pushOutOfWalls();
    dir = -dir;
  }
}

bool C_enemy::leftFarBehind() {
  // Only the left side is checked: a hazard any distance ahead of the view is never retired here.
  if (x >= g_scrollX - kEnemy.farBehind) return false;
  lifeState = 2;
  return true;
}

void C_enemy::addStandardBox() {
  // With halfW 15 and halfH 8 the box runs from -12, -6.4 to 12, 6.4.
  const double s = kEnemy.boxScale;
  addBox(-s * halfW, -s * halfH, s * halfW, s * halfH);
}

void C_enemy::placeOnCellFloor() {
  // Even a centre already on a cell line moves down a cell: y 40 with halfH 20 gives 2 * 32 - 20 =
  // 44, while y 64 gives 96 - 20 = 76.
  y = (std::floor(y / kEnemy.cell) + 1) * kEnemy.cell - halfH;
}

void C_enemy::runHazardSteps(const HazardSteps& s) {
  if (s.needsPlayer && g_player == nullptr) return;
  if (s.anim.sheet) {
    // The animation range is copied every frame, before prepareStep, so a class may rely on it
    // there.
    animStart = s.anim.first;
    animEnd = s.anim.last;
    animTicks = s.anim.ticks;
    animMode = s.anim.mode;
  }
  prepareStep();
  // An always-active hazard runs while the stage runs, wherever the view is.
  if (s.alwaysActive) {
    lifeState = g_stagePhase <= 0 ? 1 : 0;
  } else {
    activateInView();
  }
  // Retiring is tested before the dormancy check, so a dormant hazard far behind is still removed.
  if (s.farBehind && leftFarBehind()) return;
  if (lifeState == 0) return;
  if (s.scan && hurtCount == 0) scanPlayerContact();
  // A hazard destroyed by the contact moves no more; its remains take over.
  if (lifeState >= 2) return;
  if (s.fall) fallStep();
  if (s.knockback) knockbackStep();
  if (hurtCount == 0) motionStep();
  if (s.pushOut) pushOutOfWalls();
  // An animation frame outside the sheet gives -1 and draws nothing.
  if (s.anim.sheet) pic = s.anim.sheet->cell(animate(), dir);
}

C_edie::C_edie(double ex, double ey, int picture, int kind, double facing) : deathKind(kind) {
  x = ex;
  y = ey;
  pic = picture;
  dir = facing;
  name = "edie";
  drawOrder = kEdie.drawOrder;
  vy = kEdie.vy;
  speed = kEdie.speed;
  // Kind 0 has dir 0, so it never drifts sideways; kinds other than 0 and 1 keep vy -12 and speed
  // 8.
  if (deathKind == 0) {
    vy = kEdie.upsideDownVy;
    dir = 0.0;
    angle = kEdie.upsideDownAngle;
  } else if (deathKind == 1) {
    vy = kEdie.flyVy;
    speed = kEdie.flySpeed;
  }
}

void C_edie::update() {
  if (g_stagePhase > 0) return;
  // Moving by -speed * dir carries the remains away from the hazard's facing; kind 1 rises for 20
  // frames, vy -10 reaching 0 at 0.5 a frame.
  x -= speed * dir;
  y += vy;
  vy += kEdie.gravity;
  // The remains retire 100 below the view or 256 beyond either side of it.
  if (y > g_scrollY + kEnemy.viewH + kEdie.belowView) lifeState = 2;
  if (x < g_scrollX - kEdie.besideView || x > g_scrollX + kEnemy.viewW + kEdie.besideView)
    lifeState = 2;
}
