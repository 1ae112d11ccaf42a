// A small puppet rig for the two people of the stage: a pose is a set of joint
// angles, the style picks clothes and hair. Figures face right, feet near y 81.
#pragma once

#include "draw.h"

namespace qmgen {

enum class Face { kNormal, kDetermined, kHurt, kSurprised, kCrying, kSmile };

struct Pose {
  double hipX = 48, hipY = 58;
  double lean = 0;  // torso, radians; positive leans forward (to the right)
  double headTilt = 0;
  // Angles from straight down, positive swings forward. Knees bend backward,
  // elbows forward.
  double armNear = 0.15, elbowNear = 0.3, armFar = -0.15, elbowFar = 0.3;
  double legNear = 0.05, kneeNear = 0.0, legFar = -0.05, kneeFar = 0.0;
  double rot = 0;  // whole figure about (rotX, rotY)
  double rotX = 48, rotY = 48;
  double offX = 0, offY = 0;  // shift after rotation
  Face face = Face::kNormal;
  bool mouthOpen = false;
};

struct FigureStyle {
  Rgb skin, hair, top, bottom, shoe, accent;
  bool girl;
};

extern const FigureStyle kBoyStyle;
extern const FigureStyle kGirlStyle;

void DrawFigure(cairo_t* cr, const FigureStyle& st, const Pose& p);
// Little action marks around a figure.
void SpeedLines(cairo_t* cr, double x, double y, int n, double len);
void DustPuff(cairo_t* cr, double x, double y, double r);
void SweatDrop(cairo_t* cr, double x, double y, double s);

}  // namespace qmgen
