// What a screen reader finds in every window: each button, field, label,
// memo, list and painted surface has a German name, its caption or the
// label beside it, never the control's internal name.
#include "app/doors.h"
#include "app/ukalender2.h"
#include "testsupport.h"
#include "ui/paintbox.h"
#include "ui/spinselector.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The controls a player reaches or reads; pure pictures and layout panels are not among them.
bool isControl(QWidget *w)
{
    if (auto *label = qobject_cast<QLabel *>(w))
        return !label->text().trimmed().isEmpty();
    return qobject_cast<QAbstractButton *>(w) || qobject_cast<QLineEdit *>(w) || qobject_cast<QPlainTextEdit *>(w) ||
           qobject_cast<QTextEdit *>(w) || qobject_cast<QAbstractSpinBox *>(w) || qobject_cast<QComboBox *>(w) ||
           qobject_cast<QAbstractItemView *>(w) || qobject_cast<ui::SpinSelector *>(w) ||
           qobject_cast<ui::PaintBox *>(w);
}

// Widgets that belong to another control (a table's scroll bars and its
// cell editor, a spin box's own field) are read as part of it.
bool insideAnotherControl(QWidget *w, QWidget *window)
{
    for (QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<QAbstractItemView *>(p) || qobject_cast<QAbstractSpinBox *>(p) || qobject_cast<QComboBox *>(p) ||
            qobject_cast<ui::SpinSelector *>(p) || qobject_cast<QPlainTextEdit *>(p) || qobject_cast<QTextEdit *>(p))
            return true;
    return false;
}

// Every visible control's accessible name; failures name the window and control.
void checkNames(QWidget *window, const std::string &what)
{
    // "D1", "Edit3", "pb1": a name of the code, not of the window.
    static const QRegularExpression codeLike(QStringLiteral("^[A-Za-z_]+[0-9]+$"));
    int controls = 0;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window) || !isControl(w) || insideAnotherControl(w, window))
            continue;
        ++controls;
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(a, nullptr);
        const QString name = a->text(QAccessible::Name).trimmed();
        const std::string who = what + ": " + w->metaObject()->className() + " " + w->objectName().toStdString();
        EXPECT_FALSE(name.isEmpty()) << who << " has no accessible name";
        EXPECT_NE(name, w->objectName()) << who << " is named by its internal name";
        EXPECT_FALSE(codeLike.match(name).hasMatch()) << who << " is named like code: " << name.toStdString();
        EXPECT_FALSE(name.contains(QLatin1Char('&'))) << who << " keeps its mnemonic mark: " << name.toStdString();
    }
    EXPECT_GT(controls, 0) << what << " shows no control at all";
}

class EveryWindow : public ::testing::TestWithParam<int> {};

} // namespace

TEST(Access, CalendarNamesEveryControl)
{
    Tfadvent calendar([](int) { return nullptr; });
    testing_support::showAndWait(&calendar);
    checkNames(&calendar, "the calendar");
}

TEST_P(EveryWindow, NamesEveryControl)
{
    const int door = GetParam();
    testing_support::MessageRecorder messages;
    testing_support::NoPauses pauses;
    std::unique_ptr<QDialog> w(createDoorWindow(door));
    testing_support::showAndWait(w.get());
    QApplication::processEvents();
    checkNames(w.get(), "door " + std::to_string(door));
    w->close();
}

INSTANTIATE_TEST_SUITE_P(Doors, EveryWindow, ::testing::Range(1, 25));

namespace {
// The part of a window's surface a screen reader finds by that name.
QAccessibleInterface *partNamed(QWidget *window, const QString &surface, const QString &name)
{
    for (auto *box : window->findChildren<ui::PaintBox *>()) {
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(box);
        if (a->text(QAccessible::Name) != surface)
            continue;
        for (int i = 0; i < a->childCount(); ++i)
            if (a->child(i)->text(QAccessible::Name) == name)
                return a->child(i);
    }
    return nullptr;
}

void press(QAccessibleInterface *part)
{
    ASSERT_NE(part, nullptr);
    ASSERT_NE(part->actionInterface(), nullptr);
    part->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}
} // namespace

// A screen reader presses cells and pegs as the mouse clicks them.
TEST(Access, PressingPartsPlaysTheBoards)
{
    testing_support::MessageRecorder messages;
    {
        // Door 2: a lamp on a white cell, and a black cell takes no press.
        std::unique_ptr<QDialog> w(createDoorWindow(2));
        testing_support::showAndWait(w.get());
        const QString board = QStringLiteral("Geschenkelager");
        QAccessibleInterface *white = nullptr, *black = nullptr;
        for (int row = 1; row <= 10 && (!white || !black); ++row)
            for (int col = 1; col <= 10; ++col) {
                QAccessibleInterface *cell = partNamed(w.get(), board, QStringLiteral("Zeile %1, Spalte %2").arg(row).arg(col));
                ASSERT_NE(cell, nullptr);
                const QString value = cell->text(QAccessible::Value);
                if (!white && value.isEmpty())
                    white = cell;
                if (!black && value.startsWith(QStringLiteral("schwarz")))
                    black = cell;
            }
        ASSERT_NE(white, nullptr);
        ASSERT_NE(black, nullptr);
        EXPECT_TRUE(black->actionInterface()->actionNames().isEmpty());
        press(white);
        EXPECT_EQ(white->text(QAccessible::Value), QStringLiteral("Lampe"));
        press(white);
        EXPECT_EQ(white->text(QAccessible::Value), QString());
    }
    {
        // Door 6: peg A chosen, then peg B takes its top disc.
        std::unique_ptr<QDialog> w(createDoorWindow(6));
        testing_support::showAndWait(w.get());
        const QString pegs = QStringLiteral("Türme");
        press(partNamed(w.get(), pegs, QStringLiteral("Säule A")));
        EXPECT_TRUE(partNamed(w.get(), pegs, QStringLiteral("Säule A"))->text(QAccessible::Value).endsWith(QStringLiteral("gewählt")));
        press(partNamed(w.get(), pegs, QStringLiteral("Säule B")));
        EXPECT_EQ(partNamed(w.get(), pegs, QStringLiteral("Säule B"))->text(QAccessible::Value),
                  QStringLiteral("Scheiben von unten: 7"));
    }
    {
        // Door 7: a pressed cell opens the editor for that cell.
        std::unique_ptr<QDialog> w(createDoorWindow(7));
        testing_support::showAndWait(w.get());
        press(partNamed(w.get(), QStringLiteral("Sudoku"), QStringLiteral("C7")));
        auto *editor = w->findChild<QLineEdit *>(QStringLiteral("Edit3"));
        ASSERT_NE(editor, nullptr);
        EXPECT_TRUE(editor->isVisible());
        EXPECT_EQ(editor->accessibleName(), QStringLiteral("Eingabe für C7"));
    }
}

// What a screen reader reads when a door opens: its story or task (a memo's
// text is not read by itself), and for the doors played by sight, that they
// are; pictures in words, never with the answer.
TEST(Access, EveryDoorTellsItsStoryWhenItOpens)
{
    struct Case {
        int door;
        const char *begins;   // how the window's description begins
        const char *withheld; // what it must not say (the answer), or nullptr
    };
    const Case cases[] = {
        {1, "Das neue Geschenke-Transportsystem", nullptr},
        {3, "Für den Weihnachtsfeiertag", "500"},
        {4, "Diese Tür wird mit den Augen gespielt: ein Labyrinth in Echtzeit. Die Taste S", nullptr},
        {5, "Der Weihnachtsmann hat 3 Enkel.", nullptr},
        {7, "Aufgaben A1 : maximale Augenzahl", nullptr},
        {9, "Die rote Weihnachtsbaum-Kugel", nullptr},
        {11, "Programmier-Wichtel Codiana", nullptr},
        {13, "Diese Tür wird mit den Augen gespielt:", nullptr},
        {16, "Wichtel Max bastelt Weihnachtssterne.", "100"},
        {20, "Der Weihnachtsmann liefert", "127"},
        {22, "Diese Tür wird mit den Augen gespielt:", nullptr},
        {23, "Die teuersten Geschenke", "431726859"},
    };
    for (const Case &c : cases) {
        std::unique_ptr<QDialog> w(createDoorWindow(c.door));
        const QString story = w->accessibleDescription();
        EXPECT_TRUE(story.startsWith(QString::fromUtf8(c.begins))) << c.door << ": " << story.left(120).toStdString();
        if (c.withheld)
            EXPECT_FALSE(story.contains(QString::fromUtf8(c.withheld))) << c.door;
    }
}
