/*
 * Moves the labyrinth's field one tick at a time. UpdateWorld visits the cells and hands balls,
 * diamonds and monsters to a helper, which reads the neighbouring cells and writes the outcome
 * straight back into the same World. The motion value of a cell carries state between ticks: a
 * fall mark for balls and diamonds, a direction or a wait for monsters. An elf's death is recorded
 * as kDeadElf with Running false, but the motion goes on whatever Running says.
 */
#include "timed/digger_world.h"

namespace digger {

namespace {

bool isFallingThing(char code) { return code == kBall || code == kDiamond; }

bool isMonster(char code)
{
    return code == kCirclingMonster || code == kHorizontalMonster || code == kVerticalMonster;
}

// A monster walks into its target: into an empty cell, or onto the elf (who
// dies, and the monster with him). Returns true when the monster moved.
enum class MonsterMove { Moved, Killed, Blocked };

MonsterMove enter(World &w, int c, int r, int tc, int tr, char monster)
{
    const char target = w.at(tc, tr);
    // Once the exit is reached the elf can't be killed here; his cell is then simply not empty, so
    // the monster is blocked.
    if (target == kElf && !w.ExitReached) {
        w.put(tc, tr, kDeadElf);
        w.put(c, r, kEmpty);
        w.Running = false;
        return MonsterMove::Killed;
    }
    if (target == kEmpty) {
        w.put(tc, tr, monster);
        w.put(c, r, kEmpty);
        return MonsterMove::Moved;
    }
    return MonsterMove::Blocked;
}

// Balls (and, without the converter, diamonds) at (c, r).
void updateFallingThing(World &w, int c, int r, char thing)
{
    // A 1 marks a thing that has just dropped into this cell. Without it nothing below is crushed,
    // so the elf can stand under a resting ball.
    const int m = w.motionAt(c, r);
    const char below = w.at(c, r + 1);
    if (below == kEmpty) {
        w.put(c, r + 1, thing);
        w.put(c, r, kEmpty);
        w.setMotion(c, r + 1, 1);
        return;
    }
    // It rolls off balls and diamonds only, left before right.
    if (isFallingThing(below)) {
        for (int side : {-1, 1}) {
            // Both the cell beside and the one below that must be empty, as the roll is a single
            // diagonal move: from (5, 3) to (4, 4).
            if (w.at(c + side, r) == kEmpty && w.at(c + side, r + 1) == kEmpty) {
                w.put(c + side, r + 1, thing);
                w.put(c, r, kEmpty);
                w.setMotion(c + side, r + 1, 1);
                return;
            }
        }
    }
    // A ball passes whether falling or at rest; while the cell under the wall is occupied it stays
    // and tries again next tick.
    if (thing == kBall && below == kConverterWall && w.at(c, r + 2) == kEmpty) {
        w.put(c, r + 2, kDiamond);
        w.put(c, r, kEmpty);
        return;
    }
    if (below == kElf && m == 1) {
        // The crush blast: the 3 x 3 block around the elf is cleared.
        for (int dc : {-1, 0, 1}) {
            w.put(c + dc, r, kEmpty);
            w.put(c + dc, r + 2, kEmpty);
        }
        w.put(c - 1, r + 1, kEmpty);
        w.put(c + 1, r + 1, kEmpty);
        w.put(c, r + 1, kDeadElf);
        w.setMotion(c, r, 0);
        w.Running = false;
        return;
    }
    if (isMonster(below) && m == 1) {
        Explode(w, c, r);
        w.setMotion(c, r, 0);
        return;
    }
    w.setMotion(c, r, 0);
}

// Vertical (dc = 0, dr = 1) and horizontal (dc = 1, dr = 0) monsters: the
// motion value is the direction; a doubled value is a visit to skip.
void updateStraightMonster(World &w, int c, int r, int dc, int dr)
{
    int s = w.motionAt(c, r);
    if (s == 0) {
        s = 1;
        w.setMotion(c, r, s);
    }
    // The scan runs rightwards and upwards, so a monster that stepped right or up is met again in
    // the same tick; the doubled value stops it from moving twice. After a step left or down the
    // skip falls in the next tick.
    if (s == 2 || s == -2) {
        w.setMotion(c, r, s / 2);
        return;
    }
    const int tc = c + dc * s, tr = r + dr * s;
    switch (enter(w, c, r, tc, tr, w.at(c, r))) {
    case MonsterMove::Moved:
        w.setMotion(tc, tr, 2 * s);
        break;
    case MonsterMove::Killed:
        break;
    case MonsterMove::Blocked:
        w.setMotion(c, r, -s);
        break;
    }
}

// The circling monster: direction 1 right, 2 up, 3 left, 4 down; a value
// above 4 is a visit to skip.
void updateCirclingMonster(World &w, int c, int r)
{
    int s = w.motionAt(c, r);
    if (s > 4) {
        w.setMotion(c, r, s - 4);
        return;
    }
    if (s <= 0) {
        s = 1;
        w.setMotion(c, r, s);
    }
    struct Way {
        int dc, dr, waitCode;
    };
    // Subtracting 4 per skipped visit leads 6, 7 and 8 back to directions 2, 3 and 4 after one
    // skip, but 9 goes to 5 and then 1, two skips, the first still in the same scan.
    static constexpr Way ways[] = {{1, 0, 9}, {0, -1, 6}, {-1, 0, 7}, {0, 1, 8}};
    const Way &way = ways[s - 1];
    const int tc = c + way.dc, tr = r + way.dr;
    switch (enter(w, c, r, tc, tr, kCirclingMonster)) {
    case MonsterMove::Moved:
        w.setMotion(tc, tr, way.waitCode);
        if (s == 1)
            w.setMotion(c, r, 0);
        break;
    case MonsterMove::Killed:
        break;
    case MonsterMove::Blocked:
        // Blocked, it turns counterclockwise without moving: 1, 2, 3, 4, then 1 again.
        w.setMotion(c, r, s % 4 + 1);
        break;
    }
}

} // namespace

// Must run before LoadLevel, which writes the field cells but not the margin. Zeroing motion keeps
// old directions and fall marks out of the new run.
void World::clear()
{
    for (auto &column : board)
        column.fill(kMargin);
    for (auto &column : motion)
        column.fill(0);
}

int World::count(char code) const
{
    int n = 0;
    for (int c = 1; c <= kFieldCols; ++c)
        for (int r = 1; r <= kFieldRows; ++r)
            n += at(c, r) == code;
    return n;
}

const std::array<std::string_view, kFieldRows> &builtInLevel()
{
    // Each row needs kFieldCols characters, since LoadLevel indexes them all. The x must stay at
    // column 2, row 2, where LoadLevel puts ElfCol and ElfRow without searching.
    static constexpr std::array<std::string_view, kFieldRows> level = {
        "mmmmmmmmmmmmmmmmmmmm",
        "mx dddd.....k k.k..m",
        "mmmmmmmmmmmmm mmmmdm",
        "m...........m m....m",
        "mk.k.k.k.k.kmom....m",
        "m...........m m....m",
        "m. .........m m....m",
        "m. .mmm.....mmm....m",
        "m. .....   fffff   m",
        "m.q.ddd.m         mm",
        "m. .ddd.mm       mmm",
        "m. .ddd.mmm     mmmm",
        "ma .....mmmmp  mmmmm",
        "mmmmmmmmmmmmmmmmmmmm",
    };
    return level;
}

// Called on every tick past the deadline; repeats find no living elf and change nothing.
void TimeOut(World &w)
{
    for (int c = 1; c <= kFieldCols; ++c)
        for (int r = 1; r <= kFieldRows; ++r)
            if (w.at(c, r) == kElf)
                w.put(c, r, kDeadElf);
    w.Running = false;
}

// (c, r) is the fallen thing's cell, the top middle of the block, so the monster below it is the
// centre.
void Explode(World &w, int c, int r)
{
    static constexpr int cells[9][2] = {{0, 0}, {-1, 0}, {1, 0}, {0, 1}, {-1, 1}, {1, 1}, {0, 2}, {-1, 2}, {1, 2}};
    for (const auto &d : cells) {
        const int x = c + d[0], y = r + d[1];
        if (w.at(x, y) == kElf) {
            w.put(x, y, kDeadElf);
            w.Running = false;
        } else {
            w.put(x, y, kEmpty);
        }
    }
}

void UpdateWorld(World &w)
{
    // Going bottom up means a thing that falls or rolls lands in a row already visited, and so
    // drops one row per tick.
    for (int r = kFieldRows; r >= 1; --r) {
        for (int c = 1; c <= kFieldCols; ++c) {
            switch (w.at(c, r)) {
            case kBall:
                updateFallingThing(w, c, r, kBall);
                break;
            case kDiamond:
                updateFallingThing(w, c, r, kDiamond);
                break;
            case kVerticalMonster:
                updateStraightMonster(w, c, r, 0, 1);
                break;
            case kHorizontalMonster:
                updateStraightMonster(w, c, r, 1, 0);
                break;
            case kCirclingMonster:
                updateCirclingMonster(w, c, r);
                break;
            default:
                break;
            }
        }
    }
}

} // namespace digger
