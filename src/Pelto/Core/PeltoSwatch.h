/*
 * Defines the palette as compile-time constants: seven brand hues with their tints and shades, a
 * scale of greys, and translucent black and white to lay over other content. The number in a name
 * is a percentage, but its meaning changes from group to group. Some constants are built from
 * earlier ones, so the greys must stay above the overlays and BrandBlue above RidaBlue.
 */
#pragma once

#include "Base/Color.h"

namespace Orvak::Pelto {

/// The brand colours. The SDK uses them by name, never as literals.
namespace PeltoSwatch {

inline constexpr Color BrandPink = Color::Rgb(0xFF008A);
// In a Light name the number is the share of the brand colour, the rest being white, so a higher
// number is a stronger colour. For PinkLight20 the green channel is 255 - 0.2 * (255 - 0) = 204,
// or 0xCC. The other hues follow the same rule, give or take one step of rounding.
inline constexpr Color PinkLight20 = Color::Rgb(0xFFCCE8);
inline constexpr Color PinkLight30 = Color::Rgb(0xFFB2DC);
inline constexpr Color PinkLight40 = Color::Rgb(0xFF99D0);
inline constexpr Color PinkLight60 = Color::Rgb(0xFF66B9);
inline constexpr Color PinkLight80 = Color::Rgb(0xFF33A1);
// In a Dark name the number grows towards black. From Dark40 on it is the share taken away:
// PinkDark40 keeps 60 percent, so red is 0.6 * 255 = 153, or 0x99. Dark20 depends on the hue: here
// it keeps 70 percent, 0xB3, but in blue 80 percent, so take the constant instead of working it
// out.
inline constexpr Color PinkDark20 = Color::Rgb(0xB30061);
inline constexpr Color PinkDark40 = Color::Rgb(0x990053);
inline constexpr Color PinkDark60 = Color::Rgb(0x660037);
inline constexpr Color PinkDark70 = Color::Rgb(0x4C0029);
inline constexpr Color PinkDark80 = Color::Rgb(0x33001C);

inline constexpr Color BrandBlue = Color::Rgb(0x0094FF);
inline constexpr Color BlueLight20 = Color::Rgb(0xCCEAFF);
inline constexpr Color BlueLight30 = Color::Rgb(0xB2DFFF);
inline constexpr Color BlueLight40 = Color::Rgb(0x99D4FF);
inline constexpr Color BlueLight60 = Color::Rgb(0x66BFFF);
inline constexpr Color BlueLight80 = Color::Rgb(0x33A9FF);
// Keeps 80 percent of the brand blue: 0.8 * 255 = 204, or 0xCC.
inline constexpr Color BlueDark20 = Color::Rgb(0x0076CC);
inline constexpr Color BlueDark40 = Color::Rgb(0x005999);
inline constexpr Color BlueDark60 = Color::Rgb(0x003B66);
inline constexpr Color BlueDark70 = Color::Rgb(0x002C4C);
inline constexpr Color BlueDark80 = Color::Rgb(0x001E33);

inline constexpr Color BrandPurple = Color::Rgb(0xA954FF);
inline constexpr Color PurpleLight20 = Color::Rgb(0xEEDDFF);
inline constexpr Color PurpleLight30 = Color::Rgb(0xE5CBFF);
inline constexpr Color PurpleLight40 = Color::Rgb(0xDDBBFF);
inline constexpr Color PurpleLight60 = Color::Rgb(0xCB98FF);
// The strongest tint is still a fifth white: green is 255 - 0.8 * (255 - 84), about 118, or 0x76.
inline constexpr Color PurpleLight80 = Color::Rgb(0xBA76FF);
inline constexpr Color PurpleDark20 = Color::Rgb(0x8743CC);
inline constexpr Color PurpleDark40 = Color::Rgb(0x653299);
inline constexpr Color PurpleDark60 = Color::Rgb(0x442266);
inline constexpr Color PurpleDark70 = Color::Rgb(0x33194C);
inline constexpr Color PurpleDark80 = Color::Rgb(0x221133);

inline constexpr Color BrandGreen = Color::Rgb(0x2BE480);
inline constexpr Color GreenLight20 = Color::Rgb(0xD5FAE6);
inline constexpr Color GreenLight30 = Color::Rgb(0xBFF7D9);
inline constexpr Color GreenLight40 = Color::Rgb(0xAAF4CC);
inline constexpr Color GreenLight60 = Color::Rgb(0x80EFB3);
inline constexpr Color GreenLight80 = Color::Rgb(0x55E999);
// Keeps 80 percent, as in blue: 0.8 * 228 is about 182, or 0xB6.
inline constexpr Color GreenDark20 = Color::Rgb(0x22B666);
inline constexpr Color GreenDark40 = Color::Rgb(0x1A894D);
inline constexpr Color GreenDark60 = Color::Rgb(0x115B33);
inline constexpr Color GreenDark70 = Color::Rgb(0x0D4426);
inline constexpr Color GreenDark80 = Color::Rgb(0x092E1A);

inline constexpr Color BrandOrange = Color::Rgb(0xFF9900);
inline constexpr Color OrangeLight20 = Color::Rgb(0xFFEBCC);
inline constexpr Color OrangeLight30 = Color::Rgb(0xFFE0B2);
inline constexpr Color OrangeLight40 = Color::Rgb(0xFFD699);
inline constexpr Color OrangeLight60 = Color::Rgb(0xFFC266);
inline constexpr Color OrangeLight80 = Color::Rgb(0xFFAD33);
inline constexpr Color OrangeDark20 = Color::Rgb(0xCC7A00);
inline constexpr Color OrangeDark40 = Color::Rgb(0x995C00);
// Keeps 40 percent: 0.4 * 255 = 102, or 0x66, and 0.4 * 153 is about 61, or 0x3D.
inline constexpr Color OrangeDark60 = Color::Rgb(0x663D00);
inline constexpr Color OrangeDark70 = Color::Rgb(0x4C2E00);
inline constexpr Color OrangeDark80 = Color::Rgb(0x331F00);

inline constexpr Color BrandYellow = Color::Rgb(0xFEE154);
inline constexpr Color YellowLight20 = Color::Rgb(0xFFF9DD);
inline constexpr Color YellowLight30 = Color::Rgb(0xFFF6CB);
inline constexpr Color YellowLight40 = Color::Rgb(0xFFF3BB);
inline constexpr Color YellowLight60 = Color::Rgb(0xFEED98);
inline constexpr Color YellowLight80 = Color::Rgb(0xFEE776);
// Keeps 70 percent, as in pink: 0.7 * 254 is about 178, or 0xB2.
inline constexpr Color YellowDark20 = Color::Rgb(0xB29E3B);
inline constexpr Color YellowDark40 = Color::Rgb(0x988732);
inline constexpr Color YellowDark60 = Color::Rgb(0x665A22);
inline constexpr Color YellowDark70 = Color::Rgb(0x4D4419);
inline constexpr Color YellowDark80 = Color::Rgb(0x332D11);

inline constexpr Color BrandIndigo = Color::Rgb(0x6C54FF);
inline constexpr Color IndigoLight20 = Color::Rgb(0xE2DDFF);
inline constexpr Color IndigoLight30 = Color::Rgb(0xD3CBFF);
inline constexpr Color IndigoLight40 = Color::Rgb(0xC4BBFF);
inline constexpr Color IndigoLight60 = Color::Rgb(0xA798FF);
inline constexpr Color IndigoLight80 = Color::Rgb(0x8976FF);
// Keeps 70 percent too: 0.7 * 255 is about 179, or 0xB3.
inline constexpr Color IndigoDark20 = Color::Rgb(0x4C3BB3);
inline constexpr Color IndigoDark40 = Color::Rgb(0x413299);
inline constexpr Color IndigoDark60 = Color::Rgb(0x2B2266);
inline constexpr Color IndigoDark70 = Color::Rgb(0x21194D);
inline constexpr Color IndigoDark80 = Color::Rgb(0x161133);

inline constexpr Color GreyBlack = Color::Rgb(0x000000);
inline constexpr Color Grey90 = Color::Rgb(0x212121);
inline constexpr Color Grey80 = Color::Rgb(0x333333);
inline constexpr Color Grey60 = Color::Rgb(0x666666);
inline constexpr Color Grey40 = Color::Rgb(0x999999);
inline constexpr Color Grey30 = Color::Rgb(0xB3B3B3);
inline constexpr Color Grey20 = Color::Rgb(0xCCCCCC);
inline constexpr Color Grey10 = Color::Rgb(0xE6E6E6);
inline constexpr Color GreyWhite = Color::Rgb(0xFFFFFF);

// In this group the number is the opacity of the black: Darken80 lets 20 percent of what lies
// below show through.
inline constexpr Color Darken90 = GreyBlack.WithAlpha(0.9f);
inline constexpr Color Darken80 = GreyBlack.WithAlpha(0.8f);
inline constexpr Color Darken70 = GreyBlack.WithAlpha(0.7f);
inline constexpr Color Darken60 = GreyBlack.WithAlpha(0.6f);
inline constexpr Color Darken40 = GreyBlack.WithAlpha(0.4f);
inline constexpr Color Darken30 = GreyBlack.WithAlpha(0.3f);
inline constexpr Color Darken20 = GreyBlack.WithAlpha(0.2f);
inline constexpr Color Darken10 = GreyBlack.WithAlpha(0.1f);

// The number is how much of what lies below shows through.
inline constexpr Color Lighten90 = GreyWhite.WithAlpha(0.1f);
// Counts the opposite way to Darken80: its alpha is 0.2, not 0.8. To swap a dark overlay for a
// light one of equal strength, pair Darken80 with Lighten20.
inline constexpr Color Lighten80 = GreyWhite.WithAlpha(0.2f);
inline constexpr Color Lighten60 = GreyWhite.WithAlpha(0.4f);
inline constexpr Color Lighten40 = GreyWhite.WithAlpha(0.6f);
inline constexpr Color Lighten30 = GreyWhite.WithAlpha(0.7f);
inline constexpr Color Lighten20 = GreyWhite.WithAlpha(0.8f);
inline constexpr Color Lighten10 = GreyWhite.WithAlpha(0.9f);

// Follows any change to BrandBlue, while the red and green below have values of their own.
// RidaGreen is not BrandGreen.
inline constexpr Color RidaBlue = BrandBlue;
inline constexpr Color RidaRed = Color::Rgb(0xE92929);
inline constexpr Color RidaGreen = Color::Rgb(0x139D52);

/// Reads a text such as "#FF008A". Anything else is logged and gives opaque black.
Color ColorFromString(std::string_view strColor);

} // namespace PeltoSwatch

} // namespace Orvak::Pelto
