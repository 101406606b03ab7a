// Fuzzes the number parser: any text parses or fails without fault, and a
// number it gives reads back from its decimal form.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/number.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<int32_t> n = common::ParseInt(text);
  if (n && common::ParseInt(std::to_string(*n)) != n) std::abort();
  if (common::ParseIntOr(text, 7) != n.value_or(7)) std::abort();
  return 0;
}
