// A Qt-free font value that keeps the stored Windows font names; the windows
// find the nearest installed font.
#pragma once
#include <string>
#include "common/colour.h"

namespace common {

struct FontSpec {
  std::string name = "MS Sans Serif";
  // Size in points; when pixelHeight > 0 it wins (the Windows Height value).
  int size = 8;
  int pixelHeight = 0;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  WinColor color = kClBlack;
  bool operator==(const FontSpec&) const = default;
};

}  // namespace common
