// The generator's fixed sequence from seed 0.
#include <gtest/gtest.h>

#include <vector>

#include "common/random.h"

namespace {

// Resets the global seed before and after each test, so every test starts its sequence from 0 and
// none passes its seed on to the next.
class RandomTest : public ::testing::Test {
 protected:
  void SetUp() override { common::RandomSeed = 0; }
  void TearDown() override { common::RandomSeed = 0; }
};

TEST_F(RandomTest, SeedsRunFromZero) {
  const std::vector<uint32_t> expected = {1u, 134775814u, 3698175007u, 870078620u};
  for (uint32_t want : expected) {
    // Each draw advances the seed exactly once, whatever the range.
    common::RandomBelow(10);
    EXPECT_EQ(common::RandomSeed, want);
  }
}

TEST_F(RandomTest, DrawsBelowTenAndBelowAThousand) {
  struct Case {
    int32_t n;
    std::vector<int32_t> draws;
  };
  // The draws agree with floor(new seed × n / 2^32). For example, 3698175007 × 10 / 2^32 ≈ 8.6
  // gives 8.
  const Case cases[] = {{10, {0, 0, 8, 2, 2}}, {1000, {0, 31, 861, 202, 272, 671}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    // Reset for each case, so both ranges start from seed 0.
    common::RandomSeed = 0;
    std::vector<int32_t> got;
    for (size_t i = 0; i < c.draws.size(); ++i) got.push_back(common::RandomBelow(c.n));
    EXPECT_EQ(got, c.draws);
  }
}

TEST_F(RandomTest, DrawStaysInRangeAndNonPositiveGivesZero) {
  for (int i = 0; i < 1000; ++i) {
    const int32_t v = common::RandomBelow(7);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 7);
  }
  common::RandomSeed = 0;
  EXPECT_EQ(common::RandomBelow(0), 0);
  EXPECT_EQ(common::RandomSeed, 1u);  // the seed still advances
  // A negative range also gives 0 and also advances the seed.
  EXPECT_EQ(common::RandomBelow(-5), 0);
  EXPECT_EQ(common::RandomSeed, 134775814u);
  common::RandomSeed = 0xFFFFFFFFu;  // the largest draw of the largest range
  EXPECT_LT(common::RandomBelow(INT32_MAX), INT32_MAX);
}

}  // namespace
