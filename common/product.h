// Names the whole tool set shares.
#pragma once

namespace common {
extern const char* const kProductTitle;  // "Quillet 3"
}
