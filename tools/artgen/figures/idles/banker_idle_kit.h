// What the banker's idles are built from: the stand they leave and return to, hands
// placed by where they should go, keyed acting, and props that follow the hands.
#pragma once

#include <cairo.h>

#include <functional>
#include <vector>

#include "tools/artgen/figures/body/figure.h"
#include "tools/artgen/figures/body/landmarks.h"
#include "tools/artgen/figures/body/shot.h"
#include "tools/artgen/figures/body/timing.h"

namespace character_art {

// Where the right hand goes to take something from the inside pocket under the left
// lapel, in the upper body's own frame (x to the banker's left, y up from the floor, z
// towards where he faces).
inline constexpr Vec3 kInsidePocket{4, 44, 9};

Pose BankerStand();

// The arm pose that puts the hand on a point of the upper body's own frame, the elbow
// hanging below; a point out of reach gets the nearest hand the arm can give.
ArmPose Reach(bool left, const Vec3& hand);

// Smooth bumps and shakes for layering over keys: 0 outside [from, to].
double Bump(double frame, double from, double to);
double Shake(double frame, double from, double to, double cycles);

// Paints the hand again, over a prop it grips.
void PaintHand(cairo_t* cr, const Figure& f, bool left);

// A prop drawn over the figure, through its staging.
Extra PropInFront(std::function<void(cairo_t*, const Figure&)> draw);

// The banker's shot of a pose with its props.
Shot IdleShot(const Pose& pose, std::vector<Extra> extras = {});

}  // namespace character_art
