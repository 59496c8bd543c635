#pragma once
// The one random generator the whole program shares: a linear congruential
// generator on an unsigned 32-bit state. The sudoku relies on its exact
// sequence after SetSeed(2), so the arithmetic is fixed to the bit.
#include <cstdint>

// state := time of day in UTC, in milliseconds since midnight.
void SeedFromClock();
void SetSeed(std::uint32_t v);
// 0..n-1 from the upper 32 bits of state * n; n >= 1.
int RandomInt(int n);
// [0, 1): the new state times 2^-32.
double RandomReal();
std::uint32_t RandomState();
