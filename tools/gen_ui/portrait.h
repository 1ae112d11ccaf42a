// The speakers of the story scenes and their expressions, drawn as anime-style
// busts with cairo vector shapes. Cells are 320 x 480 and the game shows them
// at scale 0.75; the dialogue box hides everything below cell y ~290.
#pragma once
#include <cairo.h>

#include "canvas.h"

namespace gen {

enum class Hair { kBoyMessy, kBoySpiky, kHime, kTwinTails, kBob, kWavy, kPonytail, kBoyish };
enum class Outfit { kGakuran, kGakuranOpen, kSailor, kCardigan, kApron, kBlazer, kTrack };

struct Character {
  const char* name;
  bool girl;
  Hair hair;
  unsigned hairColour;
  unsigned eyeColour;
  Outfit outfit;
  unsigned outfitColour;  // jacket / collar
  unsigned accentColour;  // scarf, ribbon, t-shirt, stripes
  bool glasses;
};

enum class Eyes { kOpen, kWide, kNarrow, kAngry, kHappy, kSwirl, kSparkle };
enum class Mouth { kSmile, kFlat, kFrown, kGrin, kOpenO, kShout, kWavy, kSmirk, kCat };
enum class Brows { kNormal, kRaised, kAngry, kWorried, kFlat };

enum Effect : unsigned {
  kNone = 0,
  kBlush = 1,
  kSweat = 2,
  kGloom = 4,   // blue lines over a paling face
  kAnger = 8,   // the cross-shaped vein mark
  kSparkles = 16,
  kShadow = 32, // dark shade over the eyes: a smile that is not a smile
};

struct Expression {
  Eyes eyes;
  Mouth mouth;
  Brows brows;
  unsigned effects;
};

// Fixed geometry of the head and body in cell pixels.
struct Anatomy {
  double cx;          // vertical centre line
  double headCy;      // centre of the skull
  double skullRx, skullRy;
  double cheekY;      // where the face is widest
  double chinY;
  double eyeY, eyeDx; // eye centres at cx +- eyeDx
  double browY;
  double mouthY;
  double neckTop, neckBottom, neckHalfW;
  double shoulderY, shoulderHalfW;
};
extern const Anatomy kBody;

// Colour helpers.
Rgba Shade(unsigned rgb, double k);  // k < 1 darker, k > 1 lighter
void Fill(cairo_t* cr, const Rgba& fill, const Rgba& line, double lineWidth);

// Parts, in drawing order.
void DrawBackHair(cairo_t* cr, const Character& c);
void DrawTorso(cairo_t* cr, const Character& c);
void DrawHead(cairo_t* cr, const Character& c, const Expression& e);
void DrawFrontHair(cairo_t* cr, const Character& c);
void DrawBrowsAndExtras(cairo_t* cr, const Character& c, const Expression& e);

}  // namespace gen
