/*
 * Steps one 32-bit state, shared by all callers and 0 until seeded, and scales each new value to
 * the wanted range.
 */
#include "app/random.h"

#include "app/seams.h"

namespace {
std::uint32_t state = 0;

std::uint32_t advance()
{
    state = state * 134775813u + 1u; // wraps modulo 2^32
    return state;
}
} // namespace

void SeedFromClock()
{
    const QTime t = base::clock().utcTimeOfDay();
    state = std::uint32_t(((t.hour() * 60 + t.minute()) * 60 + t.second()) * 1000 + t.msec());
}

void SetSeed(std::uint32_t v) { state = v; }

int RandomInt(int n)
{
    // 64 bits hold the whole product: a new state of 2^31 with n = 24 gives 12.
    const std::uint64_t product = std::uint64_t(advance()) * std::uint64_t(n < 1 ? 1 : n);
    return int(product >> 32);
}

double RandomReal() { return double(advance()) * (1.0 / 4294967296.0); }

std::uint32_t RandomState() { return state; }
