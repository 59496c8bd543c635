#pragma once
// Number rules of the program: reals round to the nearest integer with halves
// to the even neighbour; cells computed from mouse positions use floor division.
#include <cmath>

namespace ui {

// Rounds halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
inline long long roundEven(double v)
{
    double r = std::round(v);
    if (std::fabs(v - std::trunc(v)) == 0.5)
        r = 2.0 * std::round(v / 2.0);
    return static_cast<long long>(r);
}

// Division rounding towards minus infinity, for cells left of or above a board.
constexpr int floorDiv(int a, int b)
{
    int q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

} // namespace ui
