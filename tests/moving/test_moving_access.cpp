// What a screen reader finds in the moving puzzles' windows: the German
// names of their buttons, labels, memos and painted surfaces, and the
// sliding blocks' names and places, the boxes of the store room on and off
// their places, and the pentominoes, the chosen one as the focused part.
#include "app/uergebnis.h"
#include "moving/hanoi.h"
#include "moving/pentomino.h"
#include "moving/sokoban.h"
#include "moving/upuzzle.h"
#include "moving/upuzzle2.h"
#include "moving/uvexed.h"
#include "moving/uvier.h"
#include "sokoban_solution.h"
#include "testsupport.h"
#include "ui/accessibleparts.h"

#include <QAccessible>
#include <QAction>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {
using Grid = BlockTray::Grid;

struct Named {
    const char *control;
    const char *name;
};

struct DoorNames {
    int door;
    std::function<QDialog *()> open;
    std::vector<Named> controls;
};

QString accessibleText(QWidget *w, QAccessible::Text which)
{
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(which) : QString();
}

const DoorNames kDoors[] = {
    {Tvexed::kDoor,
     [] { return new Tvexed; },
     {{"b_zurueck", "Zurücksetzen"}, {"Me1", "Aufgabe"}, {"pb1", "Lager"}}},
    {Tfsokoban::kDoor,
     [] { return new Tfsokoban; },
     {{"D1", "Zurücksetzen"}, {"Me1", "Aufgabe"}, {"PB1", "Lager"}}},
    {Tfhano::kDoor,
     [] { return new Tfhano; },
     {{"Button1", "Zurücksetzen"}, {"L2", "Gesamtzüge"}, {"L5", "Züge"}, {"PB1", "Türme"}}},
    {Tfvier::kDoor,
     [] { return new Tfvier; },
     {{"D2", "Zurücksetzen"}, {"L7", "Züge 0"}, {"p4M1", "Aufgabe"}, {"pb1", "Spielbrett"}}},
    {Tpentoform::kDoor, [] { return new Tpentoform; }, {{"Button1", "Zurücksetzen"}, {"PB1", "Spielfeld"}}},
    {Tfpuzzle::kDoor,
     [] { return new Tfpuzzle; },
     {{"D10", "Zurücksetzen"},
      {"M8", "Aufgabe"},
      {"s1", "Großes Quadrat 1"},
      {"s2", "Hohes Rechteck 2"},
      {"S4", "Kleines Quadrat 4"},
      {"s9", "Breites Rechteck 9"}}},
    {TFormpu::kDoor,
     [] { return new TFormpu; },
     {{"Memo1", "Aufgabe"}, {"PaintBox1", "Puzzlebild"}, {"L10", "Züge 0"}}},
};

class MovingNames : public ::testing::TestWithParam<DoorNames> {};

} // namespace

TEST_P(MovingNames, ControlsCarryTheirGermanNames)
{
    const DoorNames &d = GetParam();
    SolvedDoors.fill(0);
    testing_support::MessageRecorder messages;
    testing_support::NoPauses pauses;
    std::unique_ptr<QDialog> w(d.open());
    testing_support::showAndWait(w.get());
    for (const Named &n : d.controls) {
        auto *control = w->findChild<QWidget *>(QLatin1String(n.control));
        ASSERT_NE(control, nullptr) << "door " << d.door << ": " << n.control;
        EXPECT_TRUE(control->isVisible()) << "door " << d.door << ": " << n.control;
        EXPECT_EQ(accessibleText(control, QAccessible::Name), QString::fromUtf8(n.name))
            << "door " << d.door << ": " << n.control;
    }
    w->close();
}

INSTANTIATE_TEST_SUITE_P(Doors, MovingNames, ::testing::ValuesIn(kDoors),
                         [](const ::testing::TestParamInfo<DoorNames> &info) {
                             return "Door" + std::to_string(info.param.door);
                         });

// A sliding block tells which cells it covers, also after it moved.
TEST(MovingNames, SlidingBlocksTellTheirPlace)
{
    SolvedDoors.fill(0);
    testing_support::MessageRecorder messages;
    Tfpuzzle w;
    testing_support::showAndWait(&w);
    struct Place {
        const char *control;
        const char *place;
    };
    const Place start[] = {{"s1", "Spalte 1 bis 2, Zeile 3 bis 4"},
                           {"s2", "Spalte 1, Zeile 1 bis 2"},
                           {"S4", "Spalte 3, Zeile 1"},
                           {"s8", "Spalte 4 bis 5, Zeile 3"}};
    for (const Place &p : start)
        EXPECT_EQ(accessibleText(w.findChild<QWidget *>(p.control), QAccessible::Description),
                  QString::fromUtf8(p.place))
            << p.control;

    // The big square moves right into the empty column.
    auto *big = w.findChild<QWidget *>("s1");
    QTest::mouseClick(big, Qt::LeftButton, Qt::NoModifier, QPoint(80, 80));
    EXPECT_EQ(w.tray().leftColumn(1), 2);
    EXPECT_EQ(accessibleText(big, QAccessible::Description), QStringLiteral("Spalte 2 bis 3, Zeile 3 bis 4"));

    // The reset puts the places back.
    w.loydein();
    EXPECT_EQ(accessibleText(big, QAccessible::Description), QStringLiteral("Spalte 1 bis 2, Zeile 3 bis 4"));
}

// Each cell with a block reads the block's number, shape and cells and the
// ways Shift with an arrow slides it; a slide that cannot be made says why.
TEST(MovingNames, SlidingBlocksTellTheirCellsAndWhereTheySlide)
{
    SolvedDoors.fill(0);
    testing_support::MessageRecorder messages;
    Tfpuzzle w;
    testing_support::showAndWait(&w);
    QWidget *tray = w.findChild<QWidget *>("P8");
    ASSERT_NE(tray, nullptr);
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(tray);
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->childCount(), 20);
    const auto cell = [a](int column, int row) { return a->child((row - 1) * 5 + column - 1)->text(QAccessible::Value); };
    struct Cell {
        int column, row;
        const char *reading;
    };
    const Cell start[] = {
        {1, 3, "Block 1, großes Quadrat, Spalte 1 bis 2, Zeile 3 bis 4, verschiebbar nach rechts"},
        {2, 4, "Block 1, großes Quadrat, Spalte 1 bis 2, Zeile 3 bis 4, verschiebbar nach rechts"},
        {1, 1, "Block 2, hohes Rechteck, Spalte 1, Zeile 1 bis 2, nicht verschiebbar"},
        {3, 2, "Block 5, kleines Quadrat, Spalte 3, Zeile 2, verschiebbar nach unten"},
        {5, 4, "Block 9, breites Rechteck, Spalte 4 bis 5, Zeile 4, verschiebbar nach links"},
        {3, 3, "leer; hierher schiebbar: Block 1 nach rechts, Block 5 nach unten, Block 8 nach links"},
        {3, 4, "leer; hierher schiebbar: Block 1 nach rechts, Block 9 nach links"},
    };
    for (const Cell &c : start)
        EXPECT_EQ(cell(c.column, c.row), QString::fromUtf8(c.reading)) << c.column << "," << c.row;

    // Block 5 down: it now goes up or down, and block 4 above it down too.
    QTest::mouseClick(w.findChild<QWidget *>("s5"), Qt::LeftButton, Qt::NoModifier, QPoint(40, 75));
    ASSERT_EQ(w.tray().topRow(5), 3);
    EXPECT_EQ(cell(3, 3), QStringLiteral("Block 5, kleines Quadrat, Spalte 3, Zeile 3, verschiebbar nach oben, unten"));
    EXPECT_EQ(cell(3, 1), QStringLiteral("Block 4, kleines Quadrat, Spalte 3, Zeile 1, verschiebbar nach unten"));
    EXPECT_EQ(cell(3, 2), QStringLiteral("leer; hierher schiebbar: Block 4 nach unten, Block 5 nach oben"));

    QStringList heard;
    const ui::AnnouncementHandler previous =
        ui::setAnnouncementHandler([&heard](QWidget *, const QString &text) { heard << text; });
    QTest::keyClick(tray, Qt::Key_Right); // shows the cursor on block 2
    const Grid before = w.tray().grid();
    QTest::keyClick(tray, Qt::Key_Up, Qt::ShiftModifier);
    QTest::keyClick(tray, Qt::Key_Down);
    QTest::keyClick(tray, Qt::Key_Right);
    QTest::keyClick(tray, Qt::Key_Right); // the empty cell block 5 left
    ASSERT_EQ(w.tray().at(3, 2), BlockTray::kEmpty);
    QTest::keyClick(tray, Qt::Key_Left, Qt::ShiftModifier);
    ui::setAnnouncementHandler(previous);
    EXPECT_EQ(w.tray().grid(), before);
    EXPECT_EQ(heard.join(QLatin1Char('|')), QStringLiteral("Block 2 kann nicht nach oben.|Hier ist kein Block."));
}

// The tower's pegs are read one by one: their discs from the bottom up, the
// peg chosen for a move, and where on the board each peg answers a click.
TEST(MovingNames, TowerPegsTellTheirDiscs)
{
    SolvedDoors.fill(0);
    testing_support::MessageRecorder messages;
    Tfhano w;
    testing_support::showAndWait(&w);
    auto *board = w.findChild<QWidget *>("PB1");
    ASSERT_NE(board, nullptr);
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(board);
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->childCount(), 4);

    auto pegs = [&] {
        QStringList read;
        for (int i = 0; i < a->childCount(); ++i)
            read << a->child(i)->text(QAccessible::Name) + QLatin1Char('=') + a->child(i)->text(QAccessible::Value);
        return read;
    };
    const QString full = QStringLiteral("Scheiben von unten: 1, 2, 3, 4, 5, 6, 7");
    EXPECT_EQ(pegs(), QStringList({QStringLiteral("Säule A=") + full, QStringLiteral("Säule B="), QStringLiteral("Säule C="),
                                   QStringLiteral("Säule D=")}));

    // Pegs stand 163 pixels apart on the 815-pixel board.
    QTest::mouseClick(board, Qt::LeftButton, Qt::NoModifier, QPoint(163, 200));
    EXPECT_EQ(a->child(0)->text(QAccessible::Value), full + QStringLiteral("; gewählt"));
    QTest::mouseClick(board, Qt::LeftButton, Qt::NoModifier, QPoint(2 * 163, 200));
    EXPECT_EQ(pegs(), QStringList({QStringLiteral("Säule A=Scheiben von unten: 1, 2, 3, 4, 5, 6"),
                                   QStringLiteral("Säule B=Scheiben von unten: 7"), QStringLiteral("Säule C="),
                                   QStringLiteral("Säule D=")}));

    // A part's place is the peg's click zone: the screen reader's point on
    // it finds the part, and a click there takes that peg.
    for (int i = 0; i < 4; ++i) {
        const QRect zone = a->child(i)->rect();
        const QPoint centre = board->mapFromGlobal(zone.center());
        EXPECT_NEAR(centre.x(), 163 * (i + 1), 1) << i;
        EXPECT_EQ(a->childAt(zone.left(), zone.center().y()), a->child(i)) << i;
        EXPECT_EQ(a->childAt(zone.right(), zone.center().y()), a->child(i)) << i;
    }
    // The first pixel of B's zone and the last of C's carry disc 7 on.
    const QRect b = a->child(1)->rect();
    const QPoint bLeft = board->mapFromGlobal(QPoint(b.left(), b.center().y()));
    QTest::mouseClick(board, Qt::LeftButton, Qt::NoModifier, bLeft);
    QTest::mouseClick(board, Qt::LeftButton, Qt::NoModifier, bLeft + QPoint(b.width() - 1 + 163, 0));
    EXPECT_EQ(a->child(1)->text(QAccessible::Value), QString());
    EXPECT_EQ(a->child(2)->text(QAccessible::Value), QStringLiteral("Scheiben von unten: 7"));

    // The reset stacks the tower on A again.
    w.D1Click();
    EXPECT_EQ(a->child(0)->text(QAccessible::Value), full);
}

// The store room tells the boxes on a place from the others: played with the
// keys up to the last push, fourteen boxes stand on a place, the room says
// one is still out, and the one free place is the only place listed as free.
TEST(MovingNames, StoreRoomBoxesOnAPlaceAreReadAsSuch)
{
    SolvedDoors.fill(0);
    testing_support::MessageRecorder messages;
    Tfsokoban w;
    testing_support::showAndWait(&w);
    auto *board = w.findChild<QWidget *>("PB1");
    ASSERT_NE(board, nullptr);
    QAccessibleInterface *room = QAccessible::queryAccessibleInterface(board);
    ASSERT_NE(room, nullptr);
    struct Count {
        int boxes = 0, boxesOnAPlace = 0, freePlaces = 0;
    };
    auto count = [room] {
        Count c;
        for (int i = 0; i < room->childCount(); ++i) {
            const QString name = room->child(i)->text(QAccessible::Name);
            const QString value = room->child(i)->text(QAccessible::Value);
            c.boxes += name == QStringLiteral("Kiste");
            c.boxesOnAPlace += name == QStringLiteral("Kiste") && value.endsWith(QStringLiteral(", auf einem Platz"));
            c.freePlaces += name == QStringLiteral("Platz") && value.endsWith(QStringLiteral(", frei"));
        }
        return c;
    };
    auto said = [board] { return accessibleText(board, QAccessible::Description); };

    EXPECT_TRUE(said().endsWith(QStringLiteral(" 15 Kisten stehen noch nicht auf einem Platz."))) << said().toStdString();
    Count c = count();
    EXPECT_EQ(c.boxes, 15);
    EXPECT_EQ(c.boxesOnAPlace, 0);
    EXPECT_EQ(c.freePlaces, 15);

    const std::string moves = kLevel51Solution;
    bool firstOnAPlace = false, besideABoxOnAPlace = false;
    for (std::size_t i = 0; i + 1 < moves.size(); ++i) {
        const char m = char(moves[i] | 0x20);
        QTest::keyClick(&w, m == 'l' ? Qt::Key_Left : m == 'r' ? Qt::Key_Right : m == 'u' ? Qt::Key_Up : Qt::Key_Down);
        besideABoxOnAPlace = besideABoxOnAPlace || said().contains(QStringLiteral(": Kiste auf einem Platz"));
        if (!firstOnAPlace && count().boxesOnAPlace == 1) {
            // The first box on a place: one fewer is out, and the place is read as that box.
            firstOnAPlace = true;
            EXPECT_TRUE(said().endsWith(QStringLiteral(" 14 Kisten stehen noch nicht auf einem Platz.")))
                << said().toStdString();
            EXPECT_EQ(count().freePlaces, 14);
        }
    }
    EXPECT_TRUE(firstOnAPlace);
    EXPECT_TRUE(besideABoxOnAPlace) << "Leopold never heard of a box on a place beside him";
    ASSERT_FALSE(w.room().isSolved());
    EXPECT_TRUE(said().endsWith(QStringLiteral(" Eine Kiste steht noch nicht auf einem Platz."))) << said().toStdString();
    c = count();
    EXPECT_EQ(c.boxes, 15);
    EXPECT_EQ(c.boxesOnAPlace, 14);
    EXPECT_EQ(c.freePlaces, 1);
    // Leopold stands beside the last box, which is not on a place yet.
    const char last = char(moves.back() | 0x20);
    const QString side = last == 'l' ? QStringLiteral("Links") : last == 'r' ? QStringLiteral("rechts")
                       : last == 'u' ? QStringLiteral("oben") : QStringLiteral("unten");
    EXPECT_TRUE(said().contains(side + QStringLiteral(": Kiste,")) || said().contains(side + QStringLiteral(": Kiste.")))
        << said().toStdString();
    w.close();
}

// The outline's coverage reads with the verb the count takes.
TEST(MovingNames, TheOutlineCoverageTakesTheSingularForOneField)
{
    const QRect bounds(QPoint(19, 3), QPoint(29, 16));
    const struct {
        int covered;
        const char *verb;
    } cases[] = {{0, "sind"}, {1, "ist"}, {2, "sind"}, {60, "sind"}};
    for (const auto &c : cases)
        EXPECT_EQ(outlineReading(bounds, c.covered, 60),
                  QStringLiteral("Der Umriss liegt in Spalte 20 bis 30, Zeile 4 bis 17; %1 von 60 Feldern %2 bedeckt.")
                      .arg(c.covered)
                      .arg(QLatin1String(c.verb)));
}

// The pentomino board reads its twelve pieces: where each lies and how much
// of it is inside the outline; the piece chosen with Tab is the focused part.
TEST(MovingNames, PentominoesTellTheirPlaceAndTheChosenOneHasTheFocus)
{
    SolvedDoors.fill(0);
    testing_support::MessageRecorder messages;
    Tpentoform w;
    testing_support::showAndWait(&w);
    auto *board = w.findChild<QWidget *>("PB1");
    ASSERT_NE(board, nullptr);
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(board);
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->childCount(), 12);
    // Each piece's place and its squares row by row, which tell its shape.
    struct Piece {
        int number;
        const char *name;
        const char *reading;
    };
    const Piece start[] = {
        {1, "Teil 1 (X)",
         "Spalte 3 bis 5, Zeile 2 bis 4, 0 von 5 Feldern im Umriss; Felder: Zeile 2 Spalte 4, Zeile 3 Spalte 3 bis 5, "
         "Zeile 4 Spalte 4"},
        {4, "Teil 4 (U)",
         "Spalte 3 bis 5, Zeile 6 bis 7, 0 von 5 Feldern im Umriss; Felder: Zeile 6 Spalte 3 und 5, Zeile 7 Spalte 3 bis 5"},
        {10, "Teil 10 (I)",
         "Spalte 3, Zeile 14 bis 18, 0 von 5 Feldern im Umriss; Felder: Zeile 14 Spalte 3, Zeile 15 Spalte 3, "
         "Zeile 16 Spalte 3, Zeile 17 Spalte 3, Zeile 18 Spalte 3"},
    };
    for (const Piece &p : start) {
        EXPECT_EQ(a->child(p.number - 1)->text(QAccessible::Name), QString::fromUtf8(p.name));
        EXPECT_EQ(a->child(p.number - 1)->text(QAccessible::Value), QString::fromUtf8(p.reading));
    }
    EXPECT_EQ(accessibleText(board, QAccessible::Description),
              QStringLiteral("Der Umriss liegt in Spalte 20 bis 30, Zeile 4 bis 17; 0 von 60 Feldern sind bedeckt."));
    EXPECT_EQ(a->focusChild(), nullptr) << "no piece chosen yet";

    QTest::keyClick(board, Qt::Key_Tab);
    QTest::keyClick(board, Qt::Key_Tab);
    QAccessibleInterface *focused = a->focusChild();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->text(QAccessible::Name), QStringLiteral("Teil 2 (P)"));
    EXPECT_TRUE(focused->state().focused);
    // The P piece carried right and down into the outline: its place and
    // its squares inside are read anew, and so is the outline's coverage.
    for (int i = 0; i < 13; ++i)
        QTest::keyClick(board, Qt::Key_Right);
    for (int i = 0; i < 8; ++i)
        QTest::keyClick(board, Qt::Key_Down);
    const QList<QPoint> outline = w.puzzle().outlineCells(board->width(), board->height());
    int inside = 0;
    for (const QPoint &c : w.puzzle().squares(2))
        inside += outline.contains(c);
    ASSERT_EQ(inside, 3);
    focused = a->focusChild();
    ASSERT_NE(focused, nullptr);
    // The squares that stick out of the outline are named.
    EXPECT_EQ(focused->text(QAccessible::Value),
              QStringLiteral("Spalte 20 bis 21, Zeile 10 bis 12, 3 von 5 Feldern im Umriss; Felder: Zeile 10 Spalte 20 "
                             "bis 21, Zeile 11 Spalte 20 bis 21, Zeile 12 Spalte 20; außerhalb: Zeile 10 Spalte 20 bis 21"));
    EXPECT_TRUE(accessibleText(board, QAccessible::Description).endsWith(
        QStringLiteral("; %1 von 60 Feldern sind bedeckt.").arg(inside)));
    // U reads the outline row by row, with the P where it now lies.
    ASSERT_NE(w.findChild<QAction *>(QStringLiteral("xu")), nullptr);
    const QString rows = w.outlineByRows();
    EXPECT_TRUE(rows.startsWith(QStringLiteral(
        "Der Umriss, Zeile für Zeile. Zeile 4: Spalte 23 frei, Spalte 25 frei, Spalte 27 frei. Zeile 5: Spalte 23 bis "
        "27 frei.")))
        << rows.toStdString();
    EXPECT_EQ(rows.count(QStringLiteral("Teil 2 (P)")), 2) << rows.toStdString();

    // The W carried onto the P: both tell the squares they share.
    QTest::keyClick(board, Qt::Key_Tab);
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(board, Qt::Key_Right);
    for (int i = 0; i < 8; ++i)
        QTest::keyClick(board, Qt::Key_Down);
    EXPECT_EQ(a->focusChild()->text(QAccessible::Value).toStdString(),
              QStringLiteral("Spalte 20 bis 22, Zeile 10 bis 12, 3 von 5 Feldern im Umriss; Felder: Zeile 10 Spalte 20, "
                             "Zeile 11 Spalte 20 bis 21, Zeile 12 Spalte 21 bis 22; außerhalb: Zeile 10 Spalte 20, "
                             "Zeile 12 Spalte 21; überlappt Teil 2 (P) in Zeile 10 Spalte 20, Zeile 11 Spalte 20 bis 21").toStdString());
    EXPECT_TRUE(a->child(1)->text(QAccessible::Value).endsWith(
        QStringLiteral("; überlappt Teil 3 (W) in Zeile 10 Spalte 20, Zeile 11 Spalte 20 bis 21")));
    w.close();
}
