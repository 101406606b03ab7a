// Names the whole tool set shares.
#include "common/product.h"

namespace common {
const char* const kProductTitle = "Quillet 3";
}
