// The program-wide random generator: a 32-bit linear congruential seed that
// starts at 0 and is never taken from the clock, so stored puzzles replay.
#pragma once
#include <cstdint>
#include <vector>

namespace common {

extern uint32_t RandomSeed;
// seed := seed * 134775813 + 1; returns the upper 32 bits of seed * n.
// n <= 0 gives 0 (the seed still advances).
int32_t RandomBelow(int32_t n);

}  // namespace common
