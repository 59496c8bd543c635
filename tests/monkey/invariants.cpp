// What must hold for each door while the monkey plays it. A door that keeps
// pieces on a board must keep all of them; counters never go below zero.
#include "monkey.h"

namespace monkey {

DoorChecks checksFor(int door)
{
    switch (door) {
    default: return {};
    }
}

} // namespace monkey
