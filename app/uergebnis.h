#pragma once
// The register of solved doors, shared by all puzzles and read by the
// calendar when it paints, and the one verdict message for a wrong answer.
#include <array>
#include <cstdint>

// Door n is element n-1; 1 means solved. All zero at start, never cleared.
extern std::array<std::uint8_t, 24> SolvedDoors;

// Marks door 1..24 solved; numbers outside are ignored. Shows nothing.
void MarkDoorSolved(int door);
bool IsDoorSolved(int door);

// "Das Ergebnis ist nicht richtig!" in the plain message box.
void ShowWrongResult();
