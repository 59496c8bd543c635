#include "timed/digger_run.h"

#include <algorithm>

namespace digger {

GameState &game()
{
    static GameState state;
    return state;
}

void LoadLevel(GameState &g)
{
    const auto &level = builtInLevel();
    for (int r = 1; r <= kFieldRows; ++r)
        for (int c = 1; c <= kFieldCols; ++c)
            g.world.put(c, r, level[std::size_t(r - 1)][std::size_t(c - 1)]);
    g.DiamondsRequired = kDiamondsToOpenExit;
    g.ElfCol = 2;
    g.ElfRow = 2;
}

StepResult stepElf(GameState &g, int dx, int dy)
{
    World &w = g.world;
    if (!w.Running)
        return StepResult::Ignored;
    const int tc = g.ElfCol + dx, tr = g.ElfRow + dy;
    const char target = w.at(tc, tr);
    auto moveElf = [&] {
        w.put(tc, tr, kElf);
        w.put(g.ElfCol, g.ElfRow, kEmpty);
        g.ElfCol = tc;
        g.ElfRow = tr;
    };
    if (target == kEarth || target == kEmpty || target == kDiamond) {
        moveElf();
        if (target != kDiamond)
            return StepResult::Moved;
        ++g.DiamondsCollected;
        ++g.DiamondTotal;
        return StepResult::Collected;
    }
    // A ball beside him goes one cell further, into an empty cell only. An up
    // or down step looks at his own cell here, so it never pushes.
    if (w.at(g.ElfCol + dx, g.ElfRow) == kBall && w.at(g.ElfCol + 2 * dx, g.ElfRow) == kEmpty) {
        w.put(g.ElfCol + 2 * dx, g.ElfRow, kBall);
        w.put(g.ElfCol + dx, g.ElfRow, kElf);
        w.put(g.ElfCol, g.ElfRow, kEmpty);
        g.ElfCol += dx;
        return StepResult::Pushed;
    }
    if (target == kExit && g.ExitOpen) {
        moveElf();
        w.Running = false;
        w.ExitReached = true;
        return StepResult::ReachedExit;
    }
    return StepResult::Blocked;
}

void openGame(GameState &g)
{
    g.AnimPhase = 0;
    g.DiamondTotal = 0;
    g.Lives = kLivesPerOpening;
    g.KeyRepeat = false;
}

bool restartGivesUpLastRun(const GameState &g) { return g.Lives == 0 && g.DiamondTotal != 0; }

void giveUpLastRun(GameState &g) { g.world.Running = false; }

void startRun(GameState &g, qint64 now)
{
    if (g.Lives == 0) {
        g.AnimPhase = 0;
        g.DiamondTotal = 0;
        g.Lives = kLivesPerOpening;
    }
    // A run that followed one ended on the exit uses no life.
    if (!g.world.ExitReached)
        --g.Lives;
    g.world.clear();
    LoadLevel(g);
    g.DiamondsCollected = 0;
    g.Deadline = now + kRunMs;
    g.world.ExitReached = false;
    g.ExitOpen = false;
    g.world.Running = true;
}

void tick(GameState &g, qint64 now)
{
    // Checked on every tick, also after the run has ended.
    if (g.Deadline - now <= 0)
        TimeOut(g.world);
    UpdateWorld(g.world);
    g.AnimPhase = (g.AnimPhase + 3) % 27;
}

bool lastRunLost(const GameState &g) { return !g.world.Running && !g.world.ExitReached && g.Lives == 0; }

void loseGame(GameState &g) { g.DiamondTotal = 0; }

void openExitIfEarned(GameState &g)
{
    // At least, not exactly: a 17th diamond collected before the first paint
    // after the 16th must not keep the exit shut for good.
    if (g.DiamondsCollected >= g.DiamondsRequired)
        g.ExitOpen = true;
}

QString remainingTimeText(qint64 ms)
{
    const qint64 seconds = std::max<qint64>(0, ms) / 1000;
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace digger
