// Shared pieces of the 512 x 448 backgrounds.
#pragma once

#include "draw.h"
#include "figure.h"

namespace qmgen {

constexpr double kBgW = 512, kBgH = 448;

void SkyGradient(cairo_t* cr, Rgb top, Rgb bottom, double y0, double y1);
// Puffy cloud; drawn three times 512 px apart so the picture tiles sideways.
void Cloud(cairo_t* cr, double x, double y, double s, double alpha = 1.0);
// A ridge y = base - sum of sines whose periods divide 512, filled to the bottom.
void Ridge(cairo_t* cr, double base, double amp, int seed, Rgb fill, double ink);
// Round tree of the park in the given tint.
void ParkTree(cairo_t* cr, double x, double groundY, double s, Rgb leaf);
void Figure(cairo_t* cr, const FigureStyle& st, Pose p, double x, double y, double scale);

}  // namespace qmgen
