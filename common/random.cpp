// The program-wide linear congruential generator; its sequence is fixed so
// that the same actions tie the same letters to the same squares every run.
#include "common/random.h"

namespace common {

uint32_t RandomSeed = 0;

int32_t RandomBelow(int32_t n) {
  RandomSeed = RandomSeed * 134775813u + 1u;  // wraps modulo 2^32
  if (n <= 0) return 0;
  const uint64_t product = static_cast<uint64_t>(RandomSeed) * static_cast<uint32_t>(n);
  return static_cast<int32_t>(product >> 32);
}

}  // namespace common
