// Colours as Windows colour integers: $00BBGGRR, or $FF0000nn for system
// colour nn. The model and the settings keep the integers.
#pragma once
#include <cstdint>

namespace common {

using WinColor = int32_t;

constexpr WinColor kClBlack = 0x000000;
constexpr WinColor kClWhite = 0xFFFFFF;
constexpr WinColor kClRed = 0x0000FF;
constexpr WinColor kClYellow = 0x00FFFF;
constexpr WinColor kClSkyBlue = 0xF0CAA6;
constexpr WinColor kClMoneyGreen = 0xC0DCC0;
constexpr WinColor kClCream = 0xF0FBFF;

inline bool IsSystemColor(WinColor c) { return (static_cast<uint32_t>(c) & 0xFF000000u) == 0xFF000000u; }
inline int SystemColorIndex(WinColor c) { return static_cast<int>(static_cast<uint32_t>(c) & 0xFFu); }
constexpr WinColor SystemColor(int index) { return static_cast<WinColor>(0xFF000000u | static_cast<uint32_t>(index)); }
inline int RedOf(WinColor c) { return c & 0xFF; }
inline int GreenOf(WinColor c) { return (c >> 8) & 0xFF; }
inline int BlueOf(WinColor c) { return (c >> 16) & 0xFF; }
constexpr WinColor Rgb(int r, int g, int b) { return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16); }

// System colour indexes that the windows use.
constexpr int kColorBtnFace = 15;
constexpr int kColorWindow = 5;
constexpr int kColorWindowText = 8;
constexpr int kColorActiveCaption = 2;
constexpr int kColorInfoBk = 24;

}  // namespace common
