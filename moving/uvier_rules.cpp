/*
 * Turns a text level into two wall grids and rolls a ball through them cell by cell, keeping a
 * history of the tilts. reset has to run first, since it sizes the grids and clears count and
 * history. A tilt records the ball and the count, then asks isOpen before each step, which reads
 * the grids through sideWall and bottomWall. undo and redo put a recorded state back through
 * restore.
 */
#include "moving/uvier_rules.h"

namespace {

// A decimal integer; a text that is none reads as 0.
int number(const QString &text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? n : 0;
}

// "a,b" into a and b; the part after the comma is taken up to `limit` characters.
void splitPair(const QString &text, int limit, int &a, int &b)
{
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    a = number(text.left(comma < 0 ? text.size() : comma));
    b = comma < 0 ? 0 : number(text.mid(comma + 1, limit));
}

} // namespace

const QStringList &TiltBoard::levelList()
{
    static const QStringList lines = {
        QStringLiteral("9,9"),  QStringLiteral("6,4:4,6"), QStringLiteral("37"),  QStringLiteral("28"),
        QStringLiteral("67"),   QStringLiteral("25"),      QStringLiteral("7"),   QStringLiteral("45"),
        QStringLiteral("1"),    QStringLiteral("5"),       QStringLiteral("48"),  QStringLiteral("148"),
        QStringLiteral("26"),   QStringLiteral("7"),       QStringLiteral("458"), QStringLiteral("27"),
        QStringLiteral("145"),  QStringLiteral("6"),       QStringLiteral("8"),   QStringLiteral("146"),
        QStringLiteral("urdldluluruldruldrdr"),            QStringLiteral("[#"),  QStringLiteral(" "),
    };
    return lines;
}

void TiltBoard::reset(const QStringList &levelList)
{
    // A missing line reads as empty, so a list that is too short leaves out walls instead of
    // reading past its end.
    auto line = [&](int i) { return i < levelList.size() ? levelList[i] : QString(); };
    splitPair(line(0), 20, columns_, rows_);
    columns_ = qMax(columns_, 0);
    rows_ = qMax(rows_, 0);

    const QString places = line(1);
    const qsizetype colon = places.indexOf(QLatin1Char(':'));
    splitPair(places.left(colon < 0 ? places.size() : colon), 20, ballColumn_, ballRow_);
    // Without a colon the target is 0,0, which is no cell, as cells count from 1.
    if (colon < 0)
        targetColumn_ = targetRow_ = 0;
    else
        splitPair(places.mid(colon + 1, 25), 20, targetColumn_, targetRow_);

    // One more than the board in both directions, so that index 0 can stand for the edge and cells
    // keep their numbers from 1.
    side_.assign(std::size_t(columns_ + 1), std::vector<bool>(std::size_t(rows_ + 1), false));
    bottom_.assign(std::size_t(columns_ + 1), std::vector<bool>(std::size_t(rows_ + 1), false));
    int next = 2;
    // The line is fetched once per row, so next moves on by one each time: "37" for row 1 sets
    // side_[3][1] and side_[7][1].
    for (int row = 1; row <= rows_; ++row)
        for (QChar ch : line(next++)) {
            const int column = ch.unicode() - '0';
            if (column >= 0 && column <= columns_)
                side_[std::size_t(column)][std::size_t(row)] = true;
        }
    for (int column = 1; column <= columns_; ++column)
        for (QChar ch : line(next++)) {
            const int row = ch.unicode() - '0';
            if (row >= 0 && row <= rows_)
                bottom_[std::size_t(column)][std::size_t(row)] = true;
        }
    moves_ = 0;
    history_.clear();
}

// Outside the grid the answer is false, not a wall; isOpen therefore tests the board's edge
// itself.
bool TiltBoard::sideWall(int column, int row) const
{
    return column >= 0 && column <= columns_ && row >= 0 && row <= rows_ &&
           side_[std::size_t(column)][std::size_t(row)];
}

bool TiltBoard::bottomWall(int column, int row) const
{
    return column >= 0 && column <= columns_ && row >= 0 && row <= rows_ &&
           bottom_[std::size_t(column)][std::size_t(row)];
}

// A wall is stored with one cell only, so Up and Left ask the neighbour above or to the left.
bool TiltBoard::isOpen(int column, int row, Direction d) const
{
    switch (d) {
    case Direction::Up: return row > 1 && !bottomWall(column, row - 1);
    case Direction::Down: return row < rows_ && !bottomWall(column, row);
    case Direction::Right: return column < columns_ && !sideWall(column, row);
    case Direction::Left: return column > 1 && !sideWall(column - 1, row);
    }
    return false;
}

int TiltBoard::tilt(Direction d, const std::function<bool()> &rolled)
{
    // Recorded before anything changes, so that undo gets the old cell and the old count.
    history_.record(roll(), {ballColumn_, ballRow_});
    ++moves_;
    int cells = 0;
    // In the built-in level, Up from 6,4 passes row 3 and stops in row 2 at the wall below 6,1:
    // two cells. The target does not stop the roll.
    while (isOpen(ballColumn_, ballRow_, d)) {
        ballColumn_ += d == Direction::Right ? 1 : d == Direction::Left ? -1 : 0;
        ballRow_ += d == Direction::Down ? 1 : d == Direction::Up ? -1 : 0;
        ++cells;
        if (rolled && !rolled())
            break;
    }
    return cells;
}

void TiltBoard::restore(const Roll &r)
{
    ballColumn_ = r.column;
    ballRow_ = r.row;
    moves_ = r.moves;
}

std::optional<HistoryPlace> TiltBoard::undo()
{
    if (isSolved())
        return std::nullopt;
    return history_.undoWith(roll(), [this](const auto &state) { restore(state); });
}

std::optional<HistoryPlace> TiltBoard::redo()
{
    if (isSolved())
        return std::nullopt;
    return history_.redoWith(roll(), [this](const auto &state) { restore(state); });
}
