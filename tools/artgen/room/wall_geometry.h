// Where a wall sits inside its 100 x 100 piece. A wall along a cell's bottom edge fills
// columns 0..99 from the cap down to the base row; a wall along the right edge is the
// six-column strip at the piece's right. The room draws pieces 30 rows below the cell,
// so the base row lies on the floor of the cell below.
#pragma once

inline constexpr int kWallCapTop = 40;     // first row of the cap
inline constexpr int kWallFaceTop = 46;    // first row of the front face (wall pictures hang here)
inline constexpr int kSkirtingTop = 90;    // skirting board on the face
inline constexpr int kWallBaseRow = 99;    // where the face meets the floor
inline constexpr int kWallStripLeft = 94;  // the strip of a wall along the right edge
inline constexpr int kWallStripRight = 99;
inline constexpr int kShadowLength = 30;  // how far a wall's shadow reaches
