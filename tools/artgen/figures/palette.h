// The named colours of the figures and their props: one name per colour.
#pragma once

#include "tools/artgen/figures/paint.h"

namespace character_art {

// Outlines: the slapstick props, the acting marks, the kill marks, the banker's idle kit.
inline constexpr Colour kInkBrown{0.2, 0.12, 0.08};
inline constexpr Colour kInkWarm{0.16, 0.12, 0.12};
inline constexpr Colour kInkGrey{0.24, 0.2, 0.2};
inline constexpr Colour kInkNavy{0.12, 0.13, 0.17};
inline constexpr Colour kWhite{1, 1, 1};
inline constexpr Colour kEye{0.13, 0.09, 0.08};

// The banker's tie and glasses.
inline constexpr Colour kTie{0.16, 0.34, 0.78};
inline constexpr Colour kTieShade{0.1, 0.22, 0.55};
inline constexpr Colour kGlassesFrame{0.12, 0.12, 0.14};

// Gold: coins, light and a figure turning to gold.
inline constexpr Colour kGold{0.98, 0.8, 0.25};
inline constexpr Colour kGoldShade{0.8, 0.56, 0.12};
inline constexpr Colour kGoldShine{1.0, 0.96, 0.7};
inline constexpr Colour kGoldLight{1.0, 0.8, 0.3};
inline constexpr Colour kGoldTint{0.98, 0.78, 0.22};
inline constexpr Colour kBeamLight{1.0, 0.94, 0.66};

// Money and paperwork.
inline constexpr Colour kBanknote{0.58, 0.8, 0.52};
inline constexpr Colour kBanknoteDark{0.34, 0.56, 0.32};
inline constexpr Colour kPaper{0.96, 0.95, 0.9};
inline constexpr Colour kPrint{0.55, 0.55, 0.58};
inline constexpr Colour kRisingGreen{0.13, 0.62, 0.28};
inline constexpr Colour kAlarmRed{0.82, 0.16, 0.14};
inline constexpr Colour kSoot{0.17, 0.16, 0.16};

}  // namespace character_art
