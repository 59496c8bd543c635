#pragma once
// The runs of the labyrinth of door 4, without its window: the game state
// that outlives one opening, the lives, the 200 seconds of a run, the order
// of one game tick, the elf's step and the exit that opens at 16 diamonds.
// The world's own motion is digger_world's.
//
// An opening of the window gives five runs; starting a run uses one, except
// the run after one that ended on the exit, even when that was in the
// previous opening. A start with no life left refills the lives first; if a
// diamond was collected since the last refill, the run then going on is
// given up and reported lost before. The tick times the run out, moves the
// world and turns the animation phase; when a run ends off the exit with no
// life left, the game is lost. The exit opens at the first paint that shows
// the required diamonds, so the player always sees it open before it lets
// the elf in.
#include "timed/digger_world.h"

#include <QString>
#include <QtGlobal>

namespace digger {

// Diamonds that open the exit.
inline constexpr int kDiamondsToOpenExit = 16;
inline constexpr int kLivesPerOpening = 5;
// The length of a run.
inline constexpr qint64 kRunMs = 200 * 1000;

// Everything of the game that outlives one opening of the window.
struct GameState {
    World world;
    int DiamondsRequired = kDiamondsToOpenExit;
    int DiamondsCollected = 0;
    int DiamondTotal = 0; // collected since the lives were last refilled
    int Lives = kLivesPerOpening; // runs left after the current one
    int AnimPhase = 0;    // 0, 3, ..., 24
    int ElfCol = 2;
    int ElfRow = 2;
    qint64 Deadline = 0;  // monotonic milliseconds
    bool ExitOpen = false;
    bool KeyRepeat = false;
};

// The module's game state, shared by every opening of the window.
GameState &game();

// Copies the built-in level into the field, needs 16 diamonds, puts the elf
// at column 2, row 2. The margin is left as it is.
void LoadLevel(GameState &g);

// What one step of the elf did.
enum class StepResult { Ignored, Blocked, Moved, Collected, Pushed, ReachedExit };

// One step of the elf by (dx, dy), one of the four unit steps. He digs earth,
// walks into empty cells, collects diamonds, pushes a ball sideways into an
// empty cell and enters the exit once it is open (which ends the run with
// ExitReached). Counts a collected diamond in DiamondsCollected and
// DiamondTotal. Does nothing unless the run is going on.
StepResult stepElf(GameState &g, int dx, int dy);

// The window opens: five lives, no diamonds counted, the phase and the key
// poll at their start. ExitReached keeps what the last opening left.
void openGame(GameState &g);

// A restart now gives up the last run: no life is left and a diamond was
// collected since the lives were refilled. It is reported lost first.
bool restartGivesUpLastRun(const GameState &g);
// The given-up run stands still, so the elf cannot play on in it.
void giveUpLastRun(GameState &g);

// Starts a run at the monotonic time now: refills the lives after the last
// one, uses a life unless the run before ended on the exit, reloads the
// level and gives the run its 200 seconds.
void startRun(GameState &g, qint64 now);

// One game tick at the monotonic time now: the run times out once its
// deadline has come, the world moves once, the animation phase turns on.
void tick(GameState &g, qint64 now);

// After a tick: the run has ended off the exit and no life is left.
bool lastRunLost(const GameState &g);
// The last life is spent: the diamonds collected since the refill no longer count.
void loseGame(GameState &g);

// After every paint: the exit opens once the paint has shown the required
// diamonds (or more, when a further one came before the paint).
void openExitIfEarned(GameState &g);

// The time left as "n:ss": whole minutes, two-digit seconds, truncated.
QString remainingTimeText(qint64 ms);

} // namespace digger
