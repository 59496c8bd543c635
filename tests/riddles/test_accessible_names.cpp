// What a screen reader finds in the riddle windows: every field is called by
// the label beside it, memos and pictures by what they hold, and door 18's
// table reads cell by cell, its columns and rows named by the headers the
// player sees.
#include "riddletest.h"

#include "app/doors.h"
#include "app/uergebnis.h"
#include "riddles/uschaltung.h"
#include "testsupport.h"
#include "ui/accessibleparts.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace riddle_test;

namespace {

QString accessibleName(QWidget *w)
{
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name) : QString();
}

struct Named {
    int door;
    const char *object;
    const char *name;   // what a screen reader says
    const char *label;  // the label that names a field and has it as its buddy; null if none
};

const Named kNamed[] = {
    {3, "Memo1", "Aufgabe", nullptr},
    {3, "Image1", "Honigkuchen", nullptr},
    {3, "Edit1", "Weizenmehl", "Label1"},
    {3, "Edit2", "Honig", "Label2"},
    {3, "Edit3", "Feinzucker", "Label3"},
    {3, "Edit4", "Margarine", "Label4"},
    {3, "Edit5", "Zitronat", "Label5"},
    {3, "Edit6", "Orangeat", "Label6"},
    {3, "B1", "Kontrolle", nullptr},
    {5, "Edit1", "Alter der Kinder, erstes Kind", "Label2"},
    {5, "Edit2", "Alter der Kinder, zweites Kind", nullptr},
    {5, "Edit3", "Alter der Kinder, drittes Kind", nullptr},
    {5, "Button1", "Kontrolle", nullptr},
    {11, "Memo1", "Geheimprogramm", nullptr},
    {11, "Edit1", "Ergebnis", "Label2"},
    {11, "B1", "Überprüfen", nullptr},
    {16, "Image1", "Pentagramm mit Diagonalen", nullptr},
    {16, "Image2", "Weihnachtsstern", nullptr},
    {16, "Edit1", "Anzahl der Dreiecke", "Label2"},
    {16, "Button1", "Überprüfen", nullptr},
    {18, "Image1", "Schaltplan", nullptr},
    {18, "sg1", "Schalter und Lampen", nullptr},
    {18, "Button1", "Überprüfen", nullptr},
    {20, "Image1", "Hausnummernschilder", nullptr},
    {20, "Edit1", "Mersennesche Primzahl", "Label6"},
    {20, "Edit2", "Antwort auf Alles", "Label7"},
    {20, "Edit3", "kleinste, ungelöste Zahl der Teilersummenfolge", "Label9"},
    {20, "Edit4", "Anzahl uniformer Polyeder", "Label8"},
    {20, "Edit5", "Primteiler von 10001", "Label2"},
    {20, "Button1", "Überprüfen", nullptr},
    {22, "Image1", "Rauschbild", nullptr},
    {22, "Edit1", "Anjas Wunsch", "Label1"},
    {22, "B1", "Kontrolle", nullptr},
    {23, "Image1", "Schatztruhe", nullptr},
    {23, "Memo1", "Aufgabe", nullptr},
    {23, "Edit1", "Code", "Label1"},
    {23, "Button1", "Überprüfen", nullptr},
};

class AccessibleName : public ::testing::TestWithParam<Named> {};

TEST_P(AccessibleName, ScreenReaderCallsTheControlByIt)
{
    const Named n = GetParam();
    testing_support::MessageRecorder messages;
    std::unique_ptr<QDialog> window(createDoorWindow(n.door));
    ASSERT_NE(window, nullptr);
    testing_support::showAndWait(window.get());
    auto *w = window->findChild<QWidget *>(QString::fromLatin1(n.object));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(accessibleName(w), QString::fromUtf8(n.name));
    if (n.label) {
        auto *label = window->findChild<QLabel *>(QString::fromLatin1(n.label));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->buddy(), w);
        // The field's name is the label's text, as far as the label goes.
        EXPECT_TRUE(QString::fromUtf8(n.name).startsWith(label->text())) << label->text().toStdString();
    }
    window->close();
}

INSTANTIATE_TEST_SUITE_P(RiddleWindows, AccessibleName, ::testing::ValuesIn(kNamed), [](const auto &info) {
    return "Door" + std::to_string(info.param.door) + "_" + info.param.object;
});

// Every entry field of every riddle is named, and no two fields of a window
// share a name.
TEST(AccessibleNames, EveryFieldHasANameOfItsOwn)
{
    for (int door : riddleDoors()) {
        auto window = openDoor(door);
        ASSERT_NE(window, nullptr) << door;
        QStringList names;
        for (QLineEdit *f : window->entryFields()) {
            const QString name = accessibleName(f);
            EXPECT_FALSE(name.isEmpty()) << "door " << door << " " << f->objectName().toStdString();
            EXPECT_FALSE(names.contains(name)) << "door " << door << " twice: " << name.toStdString();
            names << name;
        }
    }
}

// Door 18's table as a screen reader walks it.
class SwitchTableAccess : public ::testing::Test {
protected:
    void SetUp() override
    {
        SolvedDoors.fill(0);
        showActive(&window);
        grid = window.grid();
        table = QAccessible::queryAccessibleInterface(grid);
        ASSERT_NE(table, nullptr);
        ASSERT_NE(table->tableInterface(), nullptr);
    }
    QAccessibleInterface *cellAt(int col, int row) const { return table->tableInterface()->cellAt(row, col); }

    testing_support::MessageRecorder recorder;
    TForm8 window;
    SwitchTable *grid = nullptr;
    QAccessibleInterface *table = nullptr;
};

struct CellName {
    int col, row;
    const char *name;
};

TEST_F(SwitchTableAccess, EveryCellIsNamedByWhatItStandsFor)
{
    EXPECT_EQ(table->role(), QAccessible::Table);
    EXPECT_EQ(table->tableInterface()->rowCount(), 5);
    EXPECT_EQ(table->tableInterface()->columnCount(), 4);
    const CellName cells[] = {
        {0, 0, "Schalter oben"},
        {1, 0, "Schalter unten"},
        {2, 0, "Lampe oben"},
        {3, 0, "Lampe unten"},
        {0, 1, "Schalter oben: ein"},
        {1, 2, "Schalter unten: aus"},
        {0, 4, "Schalter oben: aus"},
        {2, 1, "oben ein, unten ein, Lampe oben: leer"},
        {3, 2, "oben ein, unten aus, Lampe unten: leer"},
        {2, 3, "oben aus, unten ein, Lampe oben: leer"},
        {3, 4, "oben aus, unten aus, Lampe unten: leer"},
    };
    for (const CellName &c : cells) {
        QAccessibleInterface *cell = cellAt(c.col, c.row);
        ASSERT_NE(cell, nullptr) << c.col << "," << c.row;
        EXPECT_EQ(cell->role(), QAccessible::Cell);
        EXPECT_EQ(cell->text(QAccessible::Name), QString::fromUtf8(c.name)) << c.col << "," << c.row;
    }
    // The fixed cells' names hold what they show.
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 4; ++col)
            if (SwitchTable::isFixed(col, row)) {
                EXPECT_TRUE(cellAt(col, row)->text(QAccessible::Name).endsWith(grid->cell(col, row)))
                    << col << "," << row;
            }
    // An entry cell says what to write into it.
    EXPECT_EQ(cellAt(2, 1)->text(QAccessible::Description), QStringLiteral("0 für Lampe aus, 1 für Lampe ein eintragen."));
}

// The hidden headers give each entry cell its column ("Lampe oben") and its
// row (the switch setting), as a screen reader announces them on the way.
TEST_F(SwitchTableAccess, HeadersNameColumnsAndSwitchSettings)
{
    const char *const columns[] = {"Schalter oben", "Schalter unten", "Lampe oben", "Lampe unten"};
    const char *const rows[] = {"Kopfzeile", "oben ein, unten ein", "oben ein, unten aus", "oben aus, unten ein",
                                "oben aus, unten aus"};
    for (const QPoint &p : TForm8::entryCells()) {
        QAccessibleTableCellInterface *cell = cellAt(p.x(), p.y())->tableCellInterface();
        ASSERT_NE(cell, nullptr);
        const auto columnHeads = cell->columnHeaderCells();
        const auto rowHeads = cell->rowHeaderCells();
        ASSERT_EQ(columnHeads.size(), 1);
        ASSERT_EQ(rowHeads.size(), 1);
        EXPECT_EQ(columnHeads[0]->text(QAccessible::Name), QString::fromUtf8(columns[p.x()]));
        EXPECT_EQ(rowHeads[0]->text(QAccessible::Name), QString::fromUtf8(rows[p.y()]));
        // Row 0 shows the same heads the player reads.
        EXPECT_EQ(columnHeads[0]->text(QAccessible::Name), cellAt(p.x(), 0)->text(QAccessible::Name));
        // Qt makes header cells anew for each question and hands them over;
        // the cache takes them, and lets them go.
        for (QAccessibleInterface *head : columnHeads + rowHeads)
            QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(head));
    }
}

// A cell's name follows what is typed into it; the field being typed into
// carries the cell's name too.
TEST_F(SwitchTableAccess, CellNameSaysWhatWasTyped)
{
    grid->setFocus();
    grid->setCurrentCell(2, 3); // row 2, column 3: oben ein, unten aus, Lampe unten
    typeText(QStringLiteral("1"));
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(accessibleName(editor), QStringLiteral("oben ein, unten aus, Lampe unten"));
    QTest::keyClick(editor, Qt::Key_Tab);
    EXPECT_EQ(cellAt(3, 2)->text(QAccessible::Name), QStringLiteral("oben ein, unten aus, Lampe unten: 1"));
    EXPECT_EQ(cellAt(2, 3)->text(QAccessible::Name), QStringLiteral("oben aus, unten ein, Lampe oben: leer"));
}

// The field being typed into is a part its accessible parent counts, and so
// on up to the window, in every entry cell: a screen reader drops a focused
// object that a step above it does not know, and stays silent. It lies over
// its cell, and says the cell's name and what was typed.
TEST_F(SwitchTableAccess, TheFieldTypedIntoIsAPartOfItsParent)
{
    grid->setFocus();
    for (const QPoint &p : TForm8::entryCells()) {
        typeText(QStringLiteral("1"));
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr) << p.x() << "," << p.y();
        EXPECT_EQ(QPoint(grid->currentColumn(), grid->currentRow()), p);
        QAccessibleInterface *field = QAccessible::queryAccessibleInterface(editor);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->text(QAccessible::Name), SwitchTable::cellName(p.x(), p.y()));
        EXPECT_EQ(field->text(QAccessible::Value), QStringLiteral("1"));
        // Every step up to the window counts the step below among its parts.
        for (QAccessibleInterface *part = field; part->object() != &window; part = part->parent()) {
            QAccessibleInterface *parent = part->parent();
            ASSERT_NE(parent, nullptr) << part->object();
            const int index = parent->indexOfChild(part);
            ASSERT_GE(index, 0) << part->object() << " in " << parent->object() << " at " << p.x() << ","
                                << p.y();
            EXPECT_EQ(parent->child(index), part);
        }
        const QRect cell = grid->visualRect(grid->model()->index(p.y(), p.x()));
        EXPECT_TRUE(QRect(grid->viewport()->mapToGlobal(cell.topLeft()), cell.size())
                        .contains(editor->mapToGlobal(editor->rect().center())));
        QTest::keyClick(editor, Qt::Key_Tab);
    }
    for (const QPoint &p : TForm8::entryCells())
        EXPECT_EQ(grid->cell(p.x(), p.y()), QStringLiteral("1"));
}

// Tab or Shift+Tab while typing opens the next cell at once, and a screen
// reader hears which cell is now typed into and what it holds.
TEST_F(SwitchTableAccess, TabWhileTypingTellsTheCellNowTypedInto)
{
    QStringList heard;
    const ui::AnnouncementHandler previous =
        ui::setAnnouncementHandler([&heard](QWidget *, const QString &text) { heard << text; });
    grid->setFocus();
    typeText(QStringLiteral("1"));
    EXPECT_TRUE(heard.isEmpty()) << heard.join('|').toStdString();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(grid->isEditing());
    EXPECT_EQ(heard, QStringList{QStringLiteral("oben ein, unten ein, Lampe unten: leer")});
    heard.clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(heard, QStringList{QStringLiteral("oben ein, unten ein, Lampe oben: 1")});
    ui::setAnnouncementHandler(previous);
}

} // namespace

// The circuit is the riddle: a player who cannot see it hears it in words,
// every gate on the way to each lamp.
TEST(AccessibleNames, CircuitIsDescribedInWords)
{
    testing_support::MessageRecorder messages;
    std::unique_ptr<QDialog> window(createDoorWindow(18));
    auto *picture = window->findChild<QWidget *>(QStringLiteral("Image1"));
    ASSERT_NE(picture, nullptr);
    const QString words = QAccessible::queryAccessibleInterface(picture)->text(QAccessible::Description);
    for (const char *part : {"oberer und ein unterer Schalter", "UND-Glied", "Inverter", "ODER-Glied", "obere Lampe",
                             "untere Lampe"})
        EXPECT_TRUE(words.contains(QString::fromUtf8(part))) << part;
    // A picture is no stop of Tab, so its description alone is never heard:
    // the window tells the circuit when it opens, beside its labels.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(window.get())->text(QAccessible::Description), words);
    // As drawn, each lamp with the gates before it, from left to right, and
    // nothing of which lamps light.
    const QString wiring[] = {
        QStringLiteral("Beide Leitungen führen auf ein UND-Glied, einen Kasten mit „&“; dahinter ein Inverter, "
                       "ein Kasten mit „1“ und einem Kreis am Ausgang, der die obere Lampe schaltet."),
        QStringLiteral("die Leitung des oberen Schalters über einen Inverter auf ein zweites UND-Glied, dessen "
                       "anderer Eingang die Leitung des unteren Schalters ist."),
        QStringLiteral("die Leitung des unteren Schalters über einen Inverter auf ein drittes UND-Glied, dessen "
                       "anderer Eingang die Leitung des oberen Schalters ist."),
        QStringLiteral("Die Ausgänge des zweiten und des dritten UND-Glieds führen auf ein ODER-Glied, einen Kasten "
                       "mit „≥1“, das die untere Lampe schaltet."),
    };
    qsizetype at = 0;
    for (const QString &step : wiring) {
        const qsizetype found = words.indexOf(step, at);
        EXPECT_GE(found, at) << step.toStdString();
        at = std::max(at, found);
    }
    for (const char *verdict : {"leuchtet", "dunkel", "aus,", "ein,"})
        EXPECT_FALSE(words.contains(QString::fromUtf8(verdict))) << verdict;
}
