// The named colours of the figures and their props: one name per colour.
#pragma once

#include "tools/artgen/figures/body/outline.h"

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

// Cartoon marks: twinkles, question marks, spray, dust, glints, impact stars, smoke.
inline constexpr Colour kTwinkleEdge{0.85, 0.6, 0.1};
inline constexpr Colour kTwinkle{1.0, 0.98, 0.75};
inline constexpr Colour kSparkle{1.0, 0.96, 0.6};
inline constexpr Colour kMarkYellow{1.0, 0.86, 0.3};
inline constexpr Colour kSoftWhite{1, 1, 0.95};
inline constexpr Colour kMarkInk{0.15, 0.15, 0.2};
inline constexpr Colour kQuestionBlue{0.18, 0.25, 0.6};
inline constexpr Colour kPuffWhite{0.96, 0.96, 0.98};
inline constexpr Colour kSpray{0.7, 0.88, 1.0};
inline constexpr Colour kSprayEdge{0.2, 0.35, 0.55};
inline constexpr Colour kDust{0.93, 0.91, 0.87};
inline constexpr Colour kDustEdge{0.55, 0.5, 0.47};
inline constexpr Colour kGlint{1, 0.98, 0.8};
inline constexpr Colour kGlintEdge{0.75, 0.55, 0.1};
inline constexpr Colour kImpactStar{1, 0.93, 0.45};
inline constexpr Colour kImpactEdge{0.85, 0.45, 0.05};
inline constexpr Colour kBurst{1.0, 0.78, 0.15};
inline constexpr Colour kWarmWhite{1, 0.97, 0.8};
inline constexpr Colour kDizzyStar{1.0, 0.86, 0.2};
inline constexpr Colour kSmoke{0.96, 0.95, 0.93};
inline constexpr Colour kSmokeShade{0.8, 0.78, 0.78};
inline constexpr Colour kSmokeEdge{0.45, 0.42, 0.42};

// The coins circling the banker as he appears, and the coins loose in a kill scene.
inline constexpr Colour kCoinRim{0.42, 0.27, 0.05};
inline constexpr Colour kCoinFace{0.86, 0.6, 0.12};
inline constexpr Colour kCoinLight{1.0, 0.86, 0.35};
inline constexpr Colour kCoinGlint{1, 1, 0.9};
inline constexpr Colour kLooseCoinRim{0.42, 0.27, 0.04};
inline constexpr Colour kLooseCoinFace{0.85, 0.6, 0.12};
inline constexpr Colour kLooseCoinLight{0.99, 0.83, 0.3};

// Banknotes: the slapstick note and the note falling from the banker's pocket.
inline constexpr Colour kSlapstickNote{0.55, 0.78, 0.5};
inline constexpr Colour kSlapstickNoteFace{0.85, 0.95, 0.8};
inline constexpr Colour kSlapstickNoteMark{0.25, 0.45, 0.25};
inline constexpr Colour kSlapstickNoteEdge{0.16, 0.3, 0.16};
inline constexpr Colour kPocketNote{0.62, 0.85, 0.55};
inline constexpr Colour kPocketNoteMark{0.3, 0.58, 0.3};
inline constexpr Colour kPocketNoteEdge{0.16, 0.36, 0.16};

// The kill scenes' props: lenses, ash, the energy ball, the frying pan, the shock ring,
// the white flag, scorched eyes.
inline constexpr Colour kLensGlass{0.85, 0.93, 1.0};
inline constexpr Colour kLensBlue{0.78, 0.9, 1.0};
inline constexpr Colour kAsh{0.45, 0.44, 0.43};
inline constexpr Colour kAshLight{0.62, 0.61, 0.6};
inline constexpr Colour kAshGrain{0.52, 0.51, 0.5};
inline constexpr Colour kAshDark{0.2, 0.19, 0.19};
inline constexpr Colour kEnergyBlue{0.1, 0.3, 0.75};
inline constexpr Colour kEnergyGlow{0.55, 0.85, 1};
inline constexpr Colour kEnergyGlowEdge{0.3, 0.6, 1};
inline constexpr Colour kEnergyBody{0.65, 0.92, 1};
inline constexpr Colour kEnergyBodyEdge{0.25, 0.6, 1};
inline constexpr Colour kEnergyCoreEdge{0.85, 0.95, 1};
inline constexpr Colour kEnergySpark{0.85, 0.97, 1};
inline constexpr Colour kEnergyFlash{0.8, 0.93, 1};
inline constexpr Colour kPanHandleEdge{0.1, 0.08, 0.07};
inline constexpr Colour kPanHandleWood{0.55, 0.33, 0.16};
inline constexpr Colour kPanEdge{0.06, 0.06, 0.07};
inline constexpr Colour kPanIron{0.32, 0.33, 0.36};
inline constexpr Colour kPanInside{0.17, 0.17, 0.19};
inline constexpr Colour kSteelGlint{0.85, 0.88, 0.95};
inline constexpr Colour kShockRim{0.25, 0.45, 0.6};
inline constexpr Colour kShockAir{0.9, 0.98, 1};
inline constexpr Colour kFlagStickEdge{0.2, 0.14, 0.08};
inline constexpr Colour kFlagStick{0.72, 0.5, 0.28};
inline constexpr Colour kFlagEdge{0.35, 0.35, 0.38};
inline constexpr Colour kFlagCloth{0.99, 0.99, 0.97};
inline constexpr Colour kScorchedEyeWhite{0.98, 0.98, 0.95};
inline constexpr Colour kScorchedPupil{0.05, 0.05, 0.05};

// The preview sheets: floor backdrop, frame cell, visible-area box and labels.
inline constexpr Colour kPreviewFloor{0.78, 0.66, 0.5};
inline constexpr Colour kPreviewCell{0.86, 0.75, 0.6};
inline constexpr Colour kPreviewArea{0.9, 0.81, 0.68};
inline constexpr Colour kPreviewLabel{0.2, 0.15, 0.1};

// The figures' small props and marks: sweat, exclamation, phone, mug, newspaper, calculator,
// chart, stamp, cloth, comb, the mouth, the white flash.
inline constexpr Colour kAbaySweat{0.62, 0.86, 1.0};
inline constexpr Colour kBankerSweat{0.6, 0.85, 1.0};
inline constexpr Colour kExclamationRed{1.0, 0.35, 0.25};
inline constexpr Colour kPhoneCase{0.78, 0.8, 0.86};
inline constexpr Colour kPhoneScreen{0.35, 0.7, 0.98};
inline constexpr Colour kMugRed{0.86, 0.24, 0.2};
inline constexpr Colour kCoffee{0.42, 0.25, 0.14};
inline constexpr Colour kNewsPhoto{0.66, 0.7, 0.78};
inline constexpr Colour kNewsprint{0.9, 0.89, 0.84};
inline constexpr Colour kCalculatorBody{0.93, 0.9, 0.8};
inline constexpr Colour kCalculatorDisplay{0.45, 0.55, 0.42};
inline constexpr Colour kCalculatorDigits{0.85, 1.0, 0.8};
inline constexpr Colour kCalculatorEqualsKey{0.95, 0.5, 0.12};
inline constexpr Colour kCalculatorKey{0.4, 0.42, 0.48};
inline constexpr Colour kChartGrid{0.82, 0.82, 0.84};
inline constexpr Colour kStampHandle{0.58, 0.38, 0.2};
inline constexpr Colour kStampKnob{0.66, 0.43, 0.24};
inline constexpr Colour kPolishingCloth{0.92, 0.95, 1.0};
inline constexpr Colour kComb{0.25, 0.45, 0.85};
inline constexpr Colour kMouth{0.45, 0.18, 0.15};
inline constexpr Colour kFlashWhite{1, 1, 0.96};

}  // namespace character_art
