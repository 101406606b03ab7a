// The integer parser: decimal and hex forms, the 32-bit range, and the
// failures that callers turn into their own defaults.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "common/number.h"

namespace {

// Decimal text must fit int32_t, so "2147483648" fails, while "$" or "0x" hex may use the full 32
// unsigned bits and wraps into int32_t, so "$FFFFFFFF" gives -1.
TEST(ParseIntTest, AcceptsAndRejects) {
  struct Case {
    const char* text;
    // nullopt means the text must be rejected.
    std::optional<int32_t> want;
  };
  const Case cases[] = {
      {"12", 12},
      {" -5", -5},
      {"$FF", 255},
      {"0x1F", 31},
      {"0X1f", 31},
      {"$FF000002", static_cast<int32_t>(0xFF000002u)},
      {"$80000000", INT32_MIN},
      {"$FFFFFFFF", -1},
      {"12a", std::nullopt},
      {"", std::nullopt},
      {"99999999999", std::nullopt},
      {"+5", 5},
      {"-$10", -16},
      {"-$FFFFFFFF", 1},  // the sign applies to the 32-bit value
      {"   007", 7},
      {"2147483647", INT32_MAX},
      {"-2147483648", INT32_MIN},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"$100000000", std::nullopt},
      {"12 ", std::nullopt},   // nothing may follow the number
      {" ", std::nullopt},
      {"-", std::nullopt},
      {"+", std::nullopt},
      {"$", std::nullopt},
      {"0x", std::nullopt},
      {"- 5", std::nullopt},
      {"--5", std::nullopt},
      {"$G", std::nullopt},
      {"\t5", std::nullopt},  // only blanks lead
      {"1.5", std::nullopt},
      {"0", 0},
      {"-0", 0},
  };
  for (const Case& c : cases) {
    // The quotes make leading or trailing blanks visible in a failure message.
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    EXPECT_EQ(common::ParseInt(c.text), c.want);
  }
}

// Four hundred digits fail cleanly instead of wrapping, while leading zeros do not count against
// the range, so 400 zeros then "42" still give 42.
TEST(ParseIntTest, LongDigitRunsFailWithoutOverflow) {
  EXPECT_EQ(common::ParseInt(std::string(400, '9')), std::nullopt);
  EXPECT_EQ(common::ParseInt("$" + std::string(400, 'F')), std::nullopt);
  EXPECT_EQ(common::ParseInt(std::string(400, '0') + "42"), 42);
}

// The fallback replaces only a failed parse, so a real "0" stays 0.
TEST(ParseIntTest, FallbackOnlyWhenNoNumber) {
  EXPECT_EQ(common::ParseIntOr("12a", 14), 14);
  EXPECT_EQ(common::ParseIntOr("", -1), -1);
  EXPECT_EQ(common::ParseIntOr("0", 14), 0);
}

// A zero divisor gives 0.0, for 5/0 and 0/0 alike; otherwise Ratio is the plain quotient, 3/8 =
// 0.375.
TEST(RatioTest, ZeroDivisorGivesZero) {
  EXPECT_EQ(common::Ratio(5, 0), 0.0);
  EXPECT_EQ(common::Ratio(0, 0), 0.0);
  EXPECT_DOUBLE_EQ(common::Ratio(3, 8), 0.375);
  EXPECT_DOUBLE_EQ(common::Ratio(-3, 2), -1.5);
}

}  // namespace
