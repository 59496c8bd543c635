/*
 * Holds the doors' solved marks; both door functions check the range before indexing, so
 * IsDoorSolved(0) is simply false.
 */
#include "app/uergebnis.h"

#include "app/seams.h"

std::array<std::uint8_t, 24> SolvedDoors{};

void MarkDoorSolved(int door)
{
    if (door >= 1 && door <= 24)
        SolvedDoors[std::size_t(door - 1)] = 1;
}

bool IsDoorSolved(int door) { return door >= 1 && door <= 24 && SolvedDoors[std::size_t(door - 1)] == 1; }

void ShowWrongResult() { base::showMessage(QStringLiteral("Das Ergebnis ist nicht richtig!")); }
