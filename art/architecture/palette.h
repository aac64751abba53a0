/*
 * Names the colours as compile-time constants, so that they can serve as default arguments and in
 * further constants. Darker and Paler derive shades from them, which keeps related surfaces in
 * step when a base colour changes.
 */
#pragma once

#include "kit/math.h"

// The district's colours.
namespace art::palette {

inline constexpr Color kWhite = Rgb(0xfbfaf5);
inline constexpr Color kCream = Rgb(0xf8eed8);
inline constexpr Color kSand = Rgb(0xe8d2a6);
inline constexpr Color kStone = Rgb(0xcfcac0);
inline constexpr Color kSteel = Rgb(0xaab4bd);
inline constexpr Color kSlate = Rgb(0x66717f);
inline constexpr Color kInk = Rgb(0x33384a);

inline constexpr Color kPine = Rgb(0xe6bf88);
inline constexpr Color kOak = Rgb(0xc8935a);
inline constexpr Color kWalnut = Rgb(0x80533a);
inline constexpr Color kBrick = Rgb(0xc9735a);

inline constexpr Color kRed = Rgb(0xe2504a);
inline constexpr Color kOrange = Rgb(0xf5973d);
inline constexpr Color kYellow = Rgb(0xfbd548);
inline constexpr Color kGreen = Rgb(0x4fae68);
inline constexpr Color kMint = Rgb(0xaedcc3);
inline constexpr Color kTeal = Rgb(0x3a9e9c);
inline constexpr Color kSky = Rgb(0x9dd3f0);
inline constexpr Color kBlue = Rgb(0x4585d6);
inline constexpr Color kNavy = Rgb(0x33497d);
inline constexpr Color kPurple = Rgb(0x9165c9);
inline constexpr Color kPink = Rgb(0xf58fb4);
inline constexpr Color kBlush = Rgb(0xfcd9e2);

inline constexpr Color kGrass = Rgb(0x93c965);
inline constexpr Color kLeaf = Rgb(0x58a552);
inline constexpr Color kSoil = Rgb(0x7d5a41);
inline constexpr Color kAsphalt = Rgb(0x7d828e);
inline constexpr Color kPavement = Rgb(0xe3d9c8);
inline constexpr Color kChalkboard = Rgb(0x356b55);
inline constexpr Color kLamplight = Rgb(0xfff6d6);

/// For books, goods, flags and whatever else comes in a cheerful jumble.
inline constexpr Color kBrights[] = {kRed, kOrange, kYellow, kGreen, kTeal, kSky, kBlue, kPurple, kPink, kWhite};

// Scales red, green and blue but leaves alpha alone, so glass stays as clear as it was. A factor
// of 1 changes nothing.
constexpr Color Darker(Color color, float factor = 0.8f) { return color * Color(factor, factor, factor, 1); }
// Blends towards white, from the colour itself at 0 to pure white at 1. Alpha is blended too: an
// opaque colour stays opaque, but an alpha of 0.4 becomes 0.7 at the default share.
constexpr Color Paler(Color color, float share = 0.5f) { return color * (1 - share) + Color(share); }

}  // namespace art::palette
