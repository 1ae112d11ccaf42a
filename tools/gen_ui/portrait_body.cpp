// Portrait bodies: neck, shoulders and the school outfits that tell the
// speakers apart below the dialogue box's top edge.
#include <algorithm>

#include "portrait.h"

namespace gen {

// Draws the neck, shoulders and one of seven school outfits for a portrait bust, and supplies
// kBody and the Shade and Fill colour helpers used by the other portrait parts. DrawTorso paints
// the neck and chin shadow, then switches on Character::outfit to one outfit routine. Each routine
// fills the shared torso silhouette, then layers collars, ties, buttons and trims on top in
// painting order, so later shapes cover earlier ones. Every shape is built as a cairo path and
// used up by Fill or a stroke before the next one starts.
const Anatomy kBody{160, 128, 66, 74, 150, 228, 166, 32, 139, 206, 196, 272, 18, 288, 118};

namespace {

constexpr double kPi = 3.14159265358979;
constexpr unsigned kSkin = 0xFFE6D4, kSkinShade = 0xF0BFA6, kSkinLine = 0x8A5040;
constexpr unsigned kBlouse = 0xF7F7FB, kBlouseShade = 0xD5D8E6;

// Closed outline of the shoulders and chest, mirrored about cx. With kBody it starts at (136,
// 250), 22 above the neck base so it overlaps the neck. It curves out to the shoulder edge at (42,
// 322), drops to (28, 480) at the cell bottom and comes back the same way on the right. It only
// builds the path; callers fill it.
void TorsoPath(cairo_t* cr) {
  const Anatomy& b = kBody;
  const double nx = b.neckHalfW + 6;
  cairo_move_to(cr, b.cx - nx, b.neckBottom - 22);
  cairo_curve_to(cr, b.cx - 60, b.shoulderY - 12, b.cx - b.shoulderHalfW + 14, b.shoulderY - 6,
                 b.cx - b.shoulderHalfW, b.shoulderY + 34);
  cairo_line_to(cr, b.cx - b.shoulderHalfW - 14, 480);
  cairo_line_to(cr, b.cx + b.shoulderHalfW + 14, 480);
  cairo_line_to(cr, b.cx + b.shoulderHalfW, b.shoulderY + 34);
  cairo_curve_to(cr, b.cx + b.shoulderHalfW - 14, b.shoulderY - 6, b.cx + 60, b.shoulderY - 12,
                 b.cx + nx, b.neckBottom - 22);
  cairo_close_path(cr);
}

// Fills the torso with a colour that darkens towards the bottom, outlined.
void FillTorso(cairo_t* cr, unsigned colour) {
  TorsoPath(cr);
  // Both ends have x 0, so the colour changes only with y, from 268 just above the shoulders down
  // to the cell bottom at 480.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, kBody.shoulderY - 20, 0, 480);
  const Rgba top = Shade(colour, 1.12), bottom = Shade(colour, 0.82);
  cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  SetColour(cr, Shade(colour, 0.35));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  // Arm creases suggest where the sleeves meet the body.
  SetColour(cr, Shade(colour, 0.6));
  cairo_set_line_width(cr, 2);
  // s is -1 and then +1, which puts creases at x 64 and 256, 96 in from the centre. Both are added
  // to one path and stroked once.
  for (int s = -1; s <= 1; s += 2) {
    const double x = kBody.cx + s * (kBody.shoulderHalfW - 22);
    cairo_move_to(cr, x, kBody.shoulderY + 20);
    cairo_curve_to(cr, x - s * 6, 380, x - s * 4, 430, x - s * 2, 480);
  }
  cairo_stroke(cr);
}

// Round button of radius r with a darker rim. A small white highlight sits 0.3 r up and to the
// left to make it look domed.
void Button(cairo_t* cr, double x, double y, double r, unsigned colour) {
  cairo_arc(cr, x, y, r, 0, 2 * kPi);
  Fill(cr, Hex(colour), Shade(colour, 0.45), 1.5);
  cairo_arc(cr, x - r * 0.3, y - r * 0.3, r * 0.35, 0, 2 * kPi);
  SetColour(cr, Hex(0xFFFFFF, 0.8));
  cairo_fill(cr);
}

// A stand collar around the neck base (gakuran and track jacket).
void StandCollar(cairo_t* cr, unsigned colour, bool whiteLiner) {
  // Band from the neck base at 272 up to 242, slightly concave on top and bulging downward, 68
  // wide at the bottom. Callers draw it last so it covers the top edge of the jacket.
  const double cx = kBody.cx, y = kBody.neckBottom;
  cairo_move_to(cr, cx - 34, y + 2);
  cairo_line_to(cr, cx - 30, y - 30);
  cairo_curve_to(cr, cx - 10, y - 24, cx + 10, y - 24, cx + 30, y - 30);
  cairo_line_to(cr, cx + 34, y + 2);
  cairo_curve_to(cr, cx + 12, y + 10, cx - 12, y + 10, cx - 34, y + 2);
  cairo_close_path(cr);
  Fill(cr, Shade(colour, 1.15), Shade(colour, 0.35), 2.5);
  if (whiteLiner) {
    cairo_move_to(cr, cx - 29, y - 27);
    cairo_curve_to(cr, cx - 10, y - 21, cx + 10, y - 21, cx + 29, y - 27);
    SetColour(cr, Hex(0xFFFFFF));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
  }
}

// open gives the unbuttoned jacket: T-shirt, neckline and turned-back lapels. It returns before
// the closed jacket's seam, buttons and collar are drawn.
void Gakuran(cairo_t* cr, const Character& c, bool open) {
  FillTorso(cr, c.outfitColour);
  const double cx = kBody.cx;
  if (open) {
    // T-shirt in the opening, lapels turned back.
    cairo_move_to(cr, cx - 40, kBody.neckBottom - 6);
    cairo_line_to(cr, cx + 40, kBody.neckBottom - 6);
    cairo_line_to(cr, cx + 30, 480);
    cairo_line_to(cr, cx - 30, 480);
    cairo_close_path(cr);
    Fill(cr, Hex(c.accentColour), Shade(c.accentColour, 0.4), 2.5);
    // In cairo, angles 0 to pi pass through positive y, so this is the lower half-disc under the
    // neck, the T-shirt's neckline.
    cairo_arc(cr, cx, kBody.neckBottom - 8, 20, 0, kPi);
    Fill(cr, Shade(c.accentColour, 0.75), Shade(c.accentColour, 0.4), 2);
    for (int s = -1; s <= 1; s += 2) {
      cairo_move_to(cr, cx + s * 40, kBody.neckBottom - 10);
      cairo_line_to(cr, cx + s * 60, kBody.neckBottom + 20);
      cairo_line_to(cr, cx + s * 36, 480);
      cairo_line_to(cr, cx + s * 28, 480);
      cairo_close_path(cr);
      Fill(cr, Shade(c.outfitColour, 1.35), Shade(c.outfitColour, 0.35), 2);
    }
    return;
  }
  cairo_move_to(cr, cx, kBody.neckBottom);
  cairo_line_to(cr, cx, 480);
  SetColour(cr, Shade(c.outfitColour, 0.4));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  // Four gold buttons on the centre seam at y 304, 350, 396 and 442. The collar is drawn after
  // them and covers the top end of the seam.
  for (int i = 0; i < 4; ++i) Button(cr, cx, 304 + i * 46, 6.5, 0xE8C050);
  StandCollar(cr, c.outfitColour, true);
}

// The flaps start beside the neck at x 134 and 186 (y 250), reach the shoulders at x 56 and 264,
// and meet in a V at y 352. The path then returns to an inner notch at y 320, so the blouse shows
// between the flaps.
void SailorCollar(cairo_t* cr, const Character& c) {
  const double cx = kBody.cx, ny = kBody.neckBottom;
  // Collar flaps over the shoulders meeting in a V on the chest.
  cairo_move_to(cr, cx - 26, ny - 22);
  cairo_curve_to(cr, cx - 70, ny - 6, cx - 100, kBody.shoulderY, cx - 104, kBody.shoulderY + 16);
  cairo_line_to(cr, cx, 352);
  cairo_line_to(cr, cx + 104, kBody.shoulderY + 16);
  cairo_curve_to(cr, cx + 100, kBody.shoulderY, cx + 70, ny - 6, cx + 26, ny - 22);
  cairo_line_to(cr, cx, 320);
  cairo_close_path(cr);
  Fill(cr, Hex(c.outfitColour), Shade(c.outfitColour, 0.35), 2.5);
  // Two white stripes following the outer edge.
  SetColour(cr, Hex(0xFFFFFF, 0.95));
  cairo_set_line_width(cr, 2);
  for (int k = 0; k < 2; ++k) {
    // in is 8 and then 14. Each stripe sits that far inside the collar edge, and its V point rises
    // by 1.2 in, to 342.4 and then 335.2.
    const double in = 8 + k * 6;
    cairo_move_to(cr, cx - 104 + in, kBody.shoulderY + 16);
    cairo_line_to(cr, cx, 352 - in * 1.2);
    cairo_line_to(cr, cx + 104 - in, kBody.shoulderY + 16);
  }
  cairo_stroke(cr);
  // Scarf knot and tails.
  const Rgba scarf = Hex(c.accentColour), line = Shade(c.accentColour, 0.4);
  // The tails are filled before the knot so the knot band, y 318 to 338, covers their tops.
  cairo_move_to(cr, cx - 8, 330);
  cairo_line_to(cr, cx - 22, 392);
  cairo_line_to(cr, cx - 8, 384);
  cairo_line_to(cr, cx, 340);
  cairo_line_to(cr, cx + 8, 384);
  cairo_line_to(cr, cx + 22, 392);
  cairo_line_to(cr, cx + 8, 330);
  cairo_close_path(cr);
  Fill(cr, Shade(c.accentColour, 0.85), line, 2);
  cairo_move_to(cr, cx - 30, 318);
  cairo_line_to(cr, cx + 30, 318);
  cairo_line_to(cr, cx + 12, 338);
  cairo_line_to(cr, cx - 12, 338);
  cairo_close_path(cr);
  Fill(cr, scarf, line, 2);
}

void Sailor(cairo_t* cr, const Character& c) {
  FillTorso(cr, kBlouse);
  SailorCollar(cr, c);
}

void Cardigan(cairo_t* cr, const Character& c) {
  FillTorso(cr, c.outfitColour);
  const double cx = kBody.cx, ny = kBody.neckBottom;
  // Shirt in the V neck.
  cairo_move_to(cr, cx - 34, ny - 16);
  cairo_line_to(cr, cx, 350);
  cairo_line_to(cr, cx + 34, ny - 16);
  cairo_close_path(cr);
  Fill(cr, Hex(kBlouse), Hex(kBlouseShade), 2);
  for (int s = -1; s <= 1; s += 2) {
    cairo_move_to(cr, cx + s * 4, ny - 2);
    cairo_line_to(cr, cx + s * 30, ny - 20);
    cairo_line_to(cr, cx + s * 26, ny + 10);
    cairo_close_path(cr);
    Fill(cr, Hex(kBlouse), Hex(0x9AA0B8), 2);
  }
  // Ribbon bow.
  const Rgba rib = Hex(c.accentColour), line = Shade(c.accentColour, 0.4);
  // Bow loops are triangles running 24 px each way from the knot centre at y 280. The knot disc
  // drawn next covers the point where they meet.
  for (int s = -1; s <= 1; s += 2) {
    cairo_move_to(cr, cx, ny + 8);
    cairo_line_to(cr, cx + s * 24, ny - 4);
    cairo_line_to(cr, cx + s * 24, ny + 20);
    cairo_close_path(cr);
    Fill(cr, rib, line, 2);
  }
  cairo_arc(cr, cx, ny + 8, 6, 0, 2 * kPi);
  Fill(cr, Shade(c.accentColour, 0.85), line, 2);
  // V edges and buttons of the cardigan.
  SetColour(cr, Shade(c.outfitColour, 0.55));
  cairo_set_line_width(cr, 3);
  // Traces the V again so its edge lies over the shirt outline, then continues the front opening
  // straight down to the cell bottom.
  cairo_move_to(cr, cx - 34, ny - 16);
  cairo_line_to(cr, cx, 350);
  cairo_line_to(cr, cx + 34, ny - 16);
  cairo_move_to(cr, cx, 350);
  cairo_line_to(cr, cx, 480);
  cairo_stroke(cr);
  // Buttons sit 8 px right of the opening, at y 372, 412 and 452.
  for (int i = 0; i < 3; ++i) Button(cr, cx + 8, 372 + i * 40, 5, 0xF4EDE0);
}

void Apron(cairo_t* cr, const Character& c) {
  // The apron is worn over the sailor uniform, so the uniform is painted first and the bib covers
  // it.
  Sailor(cr, c);
  const double cx = kBody.cx;
  // Bib with a frilled edge, hung from straps over the shoulders.
  for (int s = -1; s <= 1; s += 2) {
    cairo_move_to(cr, cx + s * 50, 346);
    cairo_line_to(cr, cx + s * 76, kBody.shoulderY - 6);
    SetColour(cr, Hex(0xFFFFFF));
    cairo_set_line_width(cr, 9);
    // stroke_preserve keeps the line, so a narrower accent stroke can go over the wide white one,
    // giving each strap a white border.
    cairo_stroke_preserve(cr);
    SetColour(cr, Hex(c.accentColour));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
  }
  cairo_move_to(cr, cx - 58, 480);
  cairo_line_to(cr, cx - 54, 346);
  // Nine scallops, each 13.5 wide, start at cx - 54 and form the frilled top edge of the bib,
  // between y 338 and 346.
  for (int i = 0; i <= 8; ++i) {
    const double x = cx - 54 + i * 13.5;
    cairo_curve_to(cr, x + 2, 338, x + 11, 338, x + 13.5, 346);
  }
  cairo_line_to(cr, cx + 58, 480);
  cairo_close_path(cr);
  Fill(cr, Hex(0xFFFDF8), Hex(0xB9A9B0), 2.5);
  // Heart pocket.
  const double px = cx, py = 410;
  cairo_move_to(cr, px, py + 14);
  cairo_curve_to(cr, px - 22, py, px - 12, py - 14, px, py - 4);
  cairo_curve_to(cr, px + 12, py - 14, px + 22, py, px, py + 14);
  Fill(cr, Hex(c.accentColour), Shade(c.accentColour, 0.5), 2);
}

void Blazer(cairo_t* cr, const Character& c) {
  FillTorso(cr, c.outfitColour);
  const double cx = kBody.cx, ny = kBody.neckBottom;
  cairo_move_to(cr, cx - 30, ny - 18);
  cairo_line_to(cr, cx, 370);
  cairo_line_to(cr, cx + 30, ny - 18);
  cairo_close_path(cr);
  Fill(cr, Hex(kBlouse), Hex(kBlouseShade), 2);
  // Tie.
  const Rgba tie = Hex(c.accentColour), line = Shade(c.accentColour, 0.4);
  // Tie knot: a trapezoid from 4 above to 10 below the neck base. The blade hangs from its lower
  // edge to a point at y 366.
  cairo_move_to(cr, cx - 9, ny - 4);
  cairo_line_to(cr, cx + 9, ny - 4);
  cairo_line_to(cr, cx + 6, ny + 10);
  cairo_line_to(cr, cx - 6, ny + 10);
  cairo_close_path(cr);
  Fill(cr, tie, line, 2);
  cairo_move_to(cr, cx - 6, ny + 10);
  cairo_line_to(cr, cx + 6, ny + 10);
  cairo_line_to(cr, cx + 13, 350);
  cairo_line_to(cr, cx, 366);
  cairo_line_to(cr, cx - 13, 350);
  cairo_close_path(cr);
  Fill(cr, tie, line, 2);
  // Lapels.
  for (int s = -1; s <= 1; s += 2) {
    cairo_move_to(cr, cx + s * 30, ny - 18);
    cairo_line_to(cr, cx + s * 52, ny + 6);
    cairo_line_to(cr, cx + s * 40, ny + 26);
    cairo_line_to(cr, cx + s * 56, ny + 34);
    cairo_line_to(cr, cx + s * 2, 372);
    cairo_line_to(cr, cx + s * 4, 368);
    cairo_close_path(cr);
    Fill(cr, Shade(c.outfitColour, 1.2), Shade(c.outfitColour, 0.35), 2);
  }
  // School emblem on the chest pocket.
  cairo_arc(cr, cx + 66, 340, 9, 0, 2 * kPi);
  Fill(cr, Hex(0xE8C050), Hex(0x7A5A10), 1.5);
}

void Track(cairo_t* cr, const Character& c) {
  FillTorso(cr, c.outfitColour);
  const double cx = kBody.cx;
  // White stripes down the shoulders and sleeves.
  SetColour(cr, Hex(c.accentColour));
  cairo_set_line_width(cr, 5);
  for (int s = -1; s <= 1; s += 2) {
    for (int k = 0; k < 2; ++k) {
      // o is 0 and then 10, so the second stripe of each pair starts 10 px further out and 3 px
      // lower. All four stripes are stroked as one path in accentColour.
      const double o = k * 10;
      cairo_move_to(cr, cx + s * (44 + o), kBody.neckBottom - 14 + o * 0.3);
      cairo_curve_to(cr, cx + s * (80 + o), kBody.shoulderY - 8, cx + s * (104 + o),
                     kBody.shoulderY + 6, cx + s * (112 + o * 0.4), 480);
    }
  }
  cairo_stroke(cr);
  // Zip.
  cairo_move_to(cr, cx, kBody.neckBottom);
  cairo_line_to(cr, cx, 480);
  SetColour(cr, Hex(0xD8DCE8));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  // Zip pull: an 8 x 16 tab 30 px below the neck base.
  cairo_rectangle(cr, cx - 4, kBody.neckBottom + 30, 8, 16);
  Fill(cr, Hex(0xD8DCE8), Hex(0x505868), 1.5);
  StandCollar(cr, c.outfitColour, false);
}

}  // namespace

// For k <= 1, every channel is scaled toward black, so 0.35 keeps 35 percent. For k > 1, the
// colour is mixed toward white by t = k - 1, capped at 1: 1.35 moves a 0.5 channel to 0.675, and
// any k of 2 or more gives white. Alpha is always 1.
Rgba Shade(unsigned rgb, double k) {
  Rgba c = Hex(rgb);
  if (k <= 1) return {c.r * k, c.g * k, c.b * k, 1};
  const double t = std::min(1.0, k - 1);
  return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, 1};
}

// Fills the current path, then strokes it with round joins. The stroke uses up the path, so the
// caller's next shape starts on an empty path. The line width and join stay set on cr afterwards.
void Fill(cairo_t* cr, const Rgba& fill, const Rgba& line, double lineWidth) {
  SetColour(cr, fill);
  cairo_fill_preserve(cr);
  SetColour(cr, line);
  cairo_set_line_width(cr, lineWidth);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void DrawTorso(cairo_t* cr, const Character& c) {
  const Anatomy& b = kBody;
  // Neck with the chin's shadow.
  cairo_rectangle(cr, b.cx - b.neckHalfW, b.neckTop, b.neckHalfW * 2, b.neckBottom - b.neckTop);
  Fill(cr, Hex(kSkin), Hex(kSkinLine), 2.5);
  // Chin shadow: a curve sagging from the neck's top corners to about y 218, closed back along the
  // top edge.
  cairo_move_to(cr, b.cx - b.neckHalfW + 1, b.neckTop);
  cairo_curve_to(cr, b.cx - 8, b.neckTop + 30, b.cx + 8, b.neckTop + 30, b.cx + b.neckHalfW - 1,
                 b.neckTop);
  cairo_close_path(cr);
  SetColour(cr, Hex(kSkinShade));
  cairo_fill(cr);
  // An outfit value outside these cases leaves only the neck drawn.
  switch (c.outfit) {
    case Outfit::kGakuran: Gakuran(cr, c, false); break;
    case Outfit::kGakuranOpen: Gakuran(cr, c, true); break;
    case Outfit::kSailor: Sailor(cr, c); break;
    case Outfit::kCardigan: Cardigan(cr, c); break;
    case Outfit::kApron: Apron(cr, c); break;
    case Outfit::kBlazer: Blazer(cr, c); break;
    case Outfit::kTrack: Track(cr, c); break;
  }
}

}  // namespace gen
