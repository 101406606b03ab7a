// Fuzzes the number parser: any text parses or fails without fault; plain
// decimal text gives what the standard parser gives within 32 bits, and a
// number read back from its decimal form is the same.
#include <algorithm>
#include <charconv>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "common/number.h"

namespace {

// The value of blanks, an optional sign and decimal digits only; none for
// any other text or a value outside 32 bits.
std::optional<int32_t> PlainDecimal(std::string_view s) {
  s.remove_prefix(std::min(s.find_first_not_of(' '), s.size()));
  bool negative = false;
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
    negative = s[0] == '-';
    s.remove_prefix(1);
  }
  if (s.empty() || s.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  s.remove_prefix(std::min(s.find_first_not_of('0'), s.size() - 1));  // leading zeros
  if (s.size() > 11) return std::nullopt;
  int64_t v = 0;
  std::from_chars(s.data(), s.data() + s.size(), v);
  if (negative) v = -v;
  if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(v);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<int32_t> n = common::ParseInt(text);
  if (n && common::ParseInt(std::to_string(*n)) != n) std::abort();
  if (common::ParseIntOr(text, 7) != n.value_or(7)) std::abort();
  // Hex text ("$", "0x") has its own rules; every other form is plain decimal.
  if (text.find_first_of("$xX") == std::string_view::npos && PlainDecimal(text) != n) std::abort();
  return 0;
}
