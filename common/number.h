// The one number parser for files and edits, and the ratio that is 0 when
// its divisor is 0.
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace common {

// Leading blanks (spaces), an optional sign, then decimal digits, or hex after
// "$" or "0x"/"0X". $80000000-$FFFFFFFF read as negative 32-bit values, and a
// sign before hex applies to that value ("-$10" is -16). Anything after the
// number (a trailing blank too), an empty text or a value outside 32 bits:
// no number.
std::optional<int32_t> ParseInt(std::string_view s);
// ParseInt, or the caller's default.
int32_t ParseIntOr(std::string_view s, int32_t fallback);

double Ratio(double numerator, double divisor);

}  // namespace common
