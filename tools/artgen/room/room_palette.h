// The named colours of the room pictures: most of them whole 8-bit steps per channel,
// written as 0xRRGGBB.
#pragma once

#include "tools/artgen/colour.h"

// Shared by several pieces.
inline constexpr Colour kBlack = Hex(0x000000);
// Parquet mixes this at 0.12 into a slat's tone for the lit edge, so a change here also shifts the
// floor.
inline constexpr Colour kBrightWhite = Hex(0xFFFFFF);
inline constexpr Colour kDeepBlue = Hex(0x3D6C9E);
inline constexpr Colour kSignalRed = Hex(0xC8443A);
inline constexpr Colour kOchre = Hex(0xD7A93D);
inline constexpr Colour kGilt = Hex(0xC9A44C);
inline constexpr Colour kBrassKnob = Hex(0xD8B64E);
inline constexpr Colour kSlateGrey = Hex(0x5A5F66);
inline constexpr Colour kBlackFrame = Hex(0x2F2F33);
inline constexpr Colour kDarkMetal = Hex(0x3A3A40);
inline constexpr Colour kGunmetal = Hex(0x4A5058);
inline constexpr Colour kDarkWoodEdge = Hex(0x3C2A1C);
// Fills the sticky note on the floor, whose outline is kStickyYellowEdge in the floor group; a new
// hue needs both.
inline constexpr Colour kStickyYellow = Hex(0xF7E37A);

// Furniture materials and the leaves of the plants.
inline constexpr Colour kLeaf = Hex(0x4E9A4A);
inline constexpr Colour kLeafDark = Hex(0x2F6B34);
// Leaf outlines with this whatever fill it is given. Its green of 61 lies below the 154 and 107 of
// the two leaf colours, which keeps overlapping leaves apart.
inline constexpr Colour kLeafEdge = Hex(0x1F3D22);
inline constexpr Colour kTerracotta = Hex(0xC46A3E);
inline constexpr Colour kWood = Hex(0x9C6B43);
inline constexpr Colour kWoodDark = Hex(0x6E4A2E);
inline constexpr Colour kSteel = Hex(0x9AA4AE);
inline constexpr Colour kSteelDark = Hex(0x6C7580);
inline constexpr Colour kFrameWood = Hex(0x7B5433);

// The floor: parquet and the litter lying on it.
inline constexpr Colour kParquetJoint = Hex(0x9A6B40);
inline constexpr Colour kCoinGold = Hex(0xE2B53E);
inline constexpr Colour kCoinGoldEdge = Hex(0x7A5A1A);
// Laid over kCoinGold as a plain disc without an outline, so it shows only by being lighter, as it
// is in all three channels.
inline constexpr Colour kCoinGoldShine = Hex(0xF4D57A);
inline constexpr Colour kCrumpledPaper = Hex(0xF3F1EA);
inline constexpr Colour kCrumpledPaperEdge = Hex(0x6F6A60);
// Lies between paper and edge, with red at 185 against 243 and 111, so the folds look fainter than
// the rim.
inline constexpr Colour kCrumpledPaperCrease = Hex(0xB9B4A8);
inline constexpr Colour kPaperClipSteel = Hex(0x8E99A6);
// CoffeeRing applies this at 0.35 and 0.25, so on the floor it looks far paler than the value
// here.
inline constexpr Colour kCoffeeStain = Hex(0x6B4424);
// Drawn at 0.3 strength; judge a change on the finished floor, not by the hex value.
inline constexpr Colour kScuffMark = Hex(0x5E3E22);
// Pencil passes no edge colour for its three parts, so their outlines follow the default of
// FillAndOutline and not this palette.
inline constexpr Colour kPencilYellow = Hex(0xF2C230);
inline constexpr Colour kPencilWood = Hex(0xE8CFA8);
inline constexpr Colour kPencilEraser = Hex(0xE58A9A);
inline constexpr Colour kButtonBlue = Hex(0x3D5A80);
// About half of kButtonBlue in each channel, 31, 46, 68 against 61, 90, 128, so the holes read as
// the same blue in shade.
inline constexpr Colour kButtonHoles = Hex(0x1F2E44);
inline constexpr Colour kStickyYellowEdge = Hex(0x8F7E2E);
inline constexpr Colour kStickyNoteInk = Hex(0x5E6C8C);
inline constexpr Colour kRubberBand = Hex(0xC8553D);
inline constexpr Colour kWrapperRed = Hex(0xD9534F);
// Applied at 0.45, which lets the parquet show through the fluff.
inline constexpr Colour kDustBunny = Hex(0x8C8478);
// Parquet picks with a hash % 4, so four entries are needed and a fifth would not be used. Red
// spans just 194 to 205, which keeps neighbouring slats close, and each tone is lighter than
// kParquetJoint, so mixing that in darkens: red 201 at 0.42 towards 154 gives about 181.
inline constexpr Colour kParquetTones[] = {Hex(0xC99A63), Hex(0xC5945D), Hex(0xCD9F68),
                                           Hex(0xC28F58)};

// The walls: caps, faces, skirting, and the main wall's wallpaper and wainscot.
inline constexpr Colour kCapStone = Hex(0xB39572);
// The lighter step of the cap: red is 205 here, 179 in kCapStone and 138 in kCapStoneEdge, so the
// three form one ramp and are best shifted together.
inline constexpr Colour kCapStoneLight = Hex(0xCDB390);
inline constexpr Colour kCapStoneEdge = Hex(0x8A6E50);
// The four plaster tones get darker in each channel in the order written, from this one down to
// kPlasterEdge.
inline constexpr Colour kPlasterTop = Hex(0xF4EAD3);
inline constexpr Colour kPlasterBottom = Hex(0xE6D6B6);
inline constexpr Colour kPlasterUnderCap = Hex(0xCDBB98);
inline constexpr Colour kPlasterEdge = Hex(0x9C8664);
inline constexpr Colour kSkirtingWood = Hex(0x8C6646);
inline constexpr Colour kSkirtingWoodLight = Hex(0xA57D58);
inline constexpr Colour kBaseLine = Hex(0x4E3A2A);
inline constexpr Colour kWallpaper = Hex(0xB8C2A4);
inline constexpr Colour kWallpaperStripe = Hex(0xC4CDB1);
inline constexpr Colour kWallpaperPinLine = Hex(0xA9B494);
inline constexpr Colour kChairRailTop = Hex(0x6E4D33);
inline constexpr Colour kChairRail = Hex(0xB38258);
inline constexpr Colour kChairRailBottom = Hex(0x7A5538);
inline constexpr Colour kWainscot = Hex(0x9A6B45);
inline constexpr Colour kWainscotPanel = Hex(0x8D613E);
// Shadow and light lie on either side of kWainscotPanel, red 116 and 174 around 141; keep that
// order or the relief turns inside out.
inline constexpr Colour kWainscotPanelShadow = Hex(0x744F33);
inline constexpr Colour kWainscotPanelLight = Hex(0xAE8058);
inline constexpr Colour kWainscotSkirting = Hex(0x5F412B);
inline constexpr Colour kWainscotSkirtingDark = Hex(0x4A3322);

// The kill counter's brass plaque and the walnut wall clock.
inline constexpr Colour kBrass = Hex(0xCFAA55);
inline constexpr Colour kBrassLight = Hex(0xEED58C);
inline constexpr Colour kBrassDark = Hex(0x8F6E2A);
inline constexpr Colour kBrassRim = Hex(0x5E4518);
// The darkest of the brass group, below even kBrassRim in each channel, for contrast on the
// plaque.
inline constexpr Colour kEngraving = Hex(0x3A2810);
inline constexpr Colour kWalnut = Hex(0x7A4E2D);
inline constexpr Colour kWalnutLight = Hex(0x9A6A42);
inline constexpr Colour kBoardClockFace = Hex(0xFBF6E8);
inline constexpr Colour kBoardClockHands = Hex(0x3B3024);

// Standing furniture.
inline constexpr Colour kPotClay = Hex(0xD98257);
inline constexpr Colour kBinBlue = Hex(0x5B7083);
inline constexpr Colour kBinWire = Hex(0x445566);
inline constexpr Colour kBinPaper = Hex(0xF2EFE6);
inline constexpr Colour kCardboard = Hex(0xC9A26B);
inline constexpr Colour kCardboardLight = Hex(0xD6B27C);
inline constexpr Colour kParcelTape = Hex(0xB08C58);
inline constexpr Colour kCardboardPrint = Hex(0x7D6440);
inline constexpr Colour kChairSeat = Hex(0x3F6E9A);
// Seat, back and shine rise in each channel in that order, so the back stands out from the seat.
inline constexpr Colour kChairBack = Hex(0x4C80B0);
inline constexpr Colour kChairShine = Hex(0x6A9BC8);
inline constexpr Colour kCabinetEdge = Hex(0x3C4148);
inline constexpr Colour kDrawerFront = Hex(0xB3BCC5);
inline constexpr Colour kSafeBody = Hex(0x4B5563);
inline constexpr Colour kSafeEdge = Hex(0x22262C);
// Lighter than kSafeBody in each channel, so the door stands out from the body even before its
// dark edge is drawn.
inline constexpr Colour kSafeDoor = Hex(0x5E6A7A);
inline constexpr Colour kSafeDoorEdge = Hex(0x2E343C);
inline constexpr Colour kSafeDial = Hex(0xC9CED4);
inline constexpr Colour kBookRed = Hex(0xB8433A);
inline constexpr Colour kBookGreen = Hex(0x4F8A5B);
inline constexpr Colour kBookPurple = Hex(0x8E5A9A);
inline constexpr Colour kBookCream = Hex(0xE0D6C0);
inline constexpr Colour kCoolerBody = Hex(0xE9ECEF);
inline constexpr Colour kCoolerTap = Hex(0x4A86C5);
inline constexpr Colour kCoolerWater = Hex(0x9CCBF0);
inline constexpr Colour kCoolerWaterEdge = Hex(0x3B6E9A);
inline constexpr Colour kCoolerShine = Hex(0xD8EEFC);
inline constexpr Colour kLampBase = Hex(0x4A4A52);
inline constexpr Colour kLampShade = Hex(0xF3DDA0);
inline constexpr Colour kLampShadeEdge = Hex(0x6E5A2E);
// Lighter than kLampShade in each channel, most of all in blue (204 against 160), so it looks
// paler as well as brighter.
inline constexpr Colour kLampGlow = Hex(0xFFF3CC);
inline constexpr Colour kCoatGrey = Hex(0x7D8591);
inline constexpr Colour kHatBrown = Hex(0x4E3B2C);
inline constexpr Colour kSideboardDoor = Hex(0xAE7D52);
inline constexpr Colour kGlobeSea = Hex(0x5FA3D0);
inline constexpr Colour kGlobeLand = Hex(0x7CB36A);
inline constexpr Colour kLedgerRed = Hex(0x8E3B34);

// Wall hangings.
inline constexpr Colour kLandscapeSky = Hex(0xA8D4EE);
inline constexpr Colour kLandscapeHills = Hex(0x6BA368);
inline constexpr Colour kLandscapeSun = Hex(0xF6D55C);
inline constexpr Colour kChartPaper = Hex(0xFAFAF5);
inline constexpr Colour kChartGreen = Hex(0x2E9E4F);
// Equal channels make a neutral grey, with no tint against the nearly white chart paper.
inline constexpr Colour kChartAxes = Hex(0x555555);
inline constexpr Colour kCertificatePaper = Hex(0xFBF4DF);
inline constexpr Colour kCertificateText = Hex(0x6A6A72);
inline constexpr Colour kSignGreen = Hex(0x2E6E4E);
inline constexpr Colour kWallClockRim = Hex(0x3B3F46);
inline constexpr Colour kWallClockFace = Hex(0xFBF8F0);
inline constexpr Colour kWallClockHands = Hex(0x333333);
inline constexpr Colour kPortraitFrame = Hex(0xB58B3C);
inline constexpr Colour kPortraitBackdrop = Hex(0xD9C6A8);
inline constexpr Colour kPortraitSkin = Hex(0xE8C7A4);
inline constexpr Colour kPortraitSuit = Hex(0x3A3F4A);
inline constexpr Colour kMirrorGlass = Hex(0xCFE3EA);
inline constexpr Colour kCalendarPaper = Hex(0xFAFAF7);
inline constexpr Colour kCalendarGrid = Hex(0x8A8A92);
inline constexpr Colour kCanvasWhite = Hex(0xF4F1E8);
inline constexpr Colour kAbstractOrange = Hex(0xE07A3F);
// Differs from kCoolerWater only in blue, 232 against 240; the separate names let map and cooler
// change independently.
inline constexpr Colour kMapSea = Hex(0x9CCBE8);
inline constexpr Colour kMapLand = Hex(0x8DBA72);
inline constexpr Colour kDartboardRim = Hex(0x2B2B2B);
inline constexpr Colour kDartboardCream = Hex(0xF1E6C8);
inline constexpr Colour kDartboardBull = Hex(0x2E8B57);
// Within one step per channel of the first parquet tone, but separate, so recolouring the floor
// leaves the board alone.
inline constexpr Colour kCork = Hex(0xC89B63);
inline constexpr Colour kNoteBlue = Hex(0xA9D8F0);
inline constexpr Colour kNotePink = Hex(0xF4B3C2);
inline constexpr Colour kNoteEdge = Hex(0x7A6A50);
// Just short of pure white at 253, 253, 251, so kBrightWhite would still be a shade lighter on it.
inline constexpr Colour kWhiteboard = Hex(0xFDFDFB);
inline constexpr Colour kBoatSky = Hex(0xCDE7F4);
inline constexpr Colour kBoatSea = Hex(0x3F86B8);
inline constexpr Colour kBoatHull = Hex(0x8E5A3A);

// The title picture, the family previews and the contact sheets.
inline constexpr Colour kTitleGoldLight{1.0, 0.93, 0.62};
// Given as fractions from 0 to 1 instead of through Hex; 0.72 * 255 = 183.6 is not a whole 8-bit
// step, so a hex form would round it.
inline constexpr Colour kTitleGold{0.95, 0.72, 0.22};
inline constexpr Colour kTitleGoldDark{0.78, 0.45, 0.12};
inline constexpr Colour kTitleNameEdge = Hex(0x4A1C10);
inline constexpr Colour kTitleShade{0.12, 0.08, 0.06};
inline constexpr Colour kTitleBand = Hex(0x1F140F);
inline constexpr Colour kCaptionBar = Hex(0x2A2420);
inline constexpr Colour kCaptionProgress = Hex(0xE0B040);
inline constexpr Colour kCaptionText = Hex(0xF0E8DC);
// The two checker greys have equal channels and differ by 28 steps, 216 and 244, so they add no
// tint beside a picture.
inline constexpr Colour kCheckerDark = Hex(0xD8D8D8);
inline constexpr Colour kCheckerLight = Hex(0xF4F4F4);
inline constexpr Colour kSheetLabel = Hex(0x202020);
// Full red and blue without green, a magenta far from the muted room colours, so the mark is hard
// to mistake for part of a picture.
inline constexpr Colour kPictureBounds = Hex(0xFF00FF);
// A strong blue with little red, which keeps it distinct from the magenta of kPictureBounds.
inline constexpr Colour kCopyMark = Hex(0x2060FF);
