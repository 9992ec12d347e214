// The named colours of the figures and their props: one name per colour.
#pragma once

#include "tools/artgen/figures/paint.h"

namespace character_art {

// Outlines: the slapstick props, the acting marks, the kill marks, the banker's idle kit.
inline constexpr Rgb kInkBrown{0.2, 0.12, 0.08};
inline constexpr Rgb kInkWarm{0.16, 0.12, 0.12};
inline constexpr Rgb kInkGrey{0.24, 0.2, 0.2};
inline constexpr Rgb kInkNavy{0.12, 0.13, 0.17};
inline constexpr Rgb kWhite{1, 1, 1};
inline constexpr Rgb kEye{0.13, 0.09, 0.08};

// The banker's tie and glasses.
inline constexpr Rgb kTie{0.16, 0.34, 0.78};
inline constexpr Rgb kTieShade{0.1, 0.22, 0.55};
inline constexpr Rgb kGlassesFrame{0.12, 0.12, 0.14};

// Gold: coins, light and a figure turning to gold.
inline constexpr Rgb kGold{0.98, 0.8, 0.25};
inline constexpr Rgb kGoldShade{0.8, 0.56, 0.12};
inline constexpr Rgb kGoldShine{1.0, 0.96, 0.7};
inline constexpr Rgb kGoldLight{1.0, 0.8, 0.3};
inline constexpr Rgb kGoldTint{0.98, 0.78, 0.22};
inline constexpr Rgb kBeamLight{1.0, 0.94, 0.66};

// Money and paperwork.
inline constexpr Rgb kBanknote{0.58, 0.8, 0.52};
inline constexpr Rgb kBanknoteDark{0.34, 0.56, 0.32};
inline constexpr Rgb kPaper{0.96, 0.95, 0.9};
inline constexpr Rgb kPrint{0.55, 0.55, 0.58};
inline constexpr Rgb kRisingGreen{0.13, 0.62, 0.28};
inline constexpr Rgb kAlarmRed{0.82, 0.16, 0.14};
inline constexpr Rgb kSoot{0.17, 0.16, 0.16};

}  // namespace character_art
