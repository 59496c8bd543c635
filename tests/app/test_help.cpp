// The help box (F1) of every door and of the calendar, checked against the
// README's door table, and the keys that close: Ctrl+W a door, Ctrl+Q the
// calendar.
#include "app/doors.h"
#include "app/uergebnis.h"
#include "app/ukalender2.h"
#include "testsupport.h"
#include "ui/frame.h"
#include "ui/help.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

struct ReadmeDoorRow {
    QString keys, undo;
};

// The door table of README.md: door number -> its keys and undo columns.
std::map<int, ReadmeDoorRow> readmeDoorRows()
{
    QFile file(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../README.md"));
    std::map<int, ReadmeDoorRow> rows;
    if (!file.open(QIODevice::ReadOnly))
        return rows;
    static const QRegularExpression row(QStringLiteral(R"(^\| (\d+) [^|]+\|[^|]*\|[^|]*\|([^|]*)\|([^|]*)\|\s*$)"));
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = row.match(line);
        if (m.hasMatch())
            rows[m.captured(1).toInt()] = {m.captured(2).trimmed(), m.captured(3).trimmed()};
    }
    return rows;
}

// The German words the help must use for each key the README names.
struct KeyWord {
    const char *english; // a regular expression on the README's keys column
    const char *german;  // what the help then contains
};
const KeyWord kKeyWords[] = {
    {R"(\b[Aa]rrows?\b)", "Pfeiltaste"}, {R"(\bSpace\b)", "Leertaste"},   {R"(\bEnter\b)", "Eingabetaste"},
    {R"(\bShift\+Tab\b)", "Umschalt+Tab"}, {R"(\bShift\b)", "Umschalt"},  {R"(\bTab\b)", "Tab"},
    {R"(\bLeft\b)", "links"},            {R"(\bRight\b)", "rechts"},      {R"(\bUp\b)", "oben"},
    {R"(\bDown\b)", "unten"},            {R"(\bEsc\b)", "Esc"},           {R"(\bBackspace\b)", "Rücktaste"},
    {R"(\bCtrl\+Z\b)", "Strg+Z"},
};

// Every key of the README's keys column, as the help must name it: the
// words above, each single letter or digit (a key such as R, or a count
// such as 5 × 4), and a range "A to D" as "A bis D".
QStringList missingKeys(const QString &readmeKeys, const QString &help)
{
    QStringList missing;
    for (const KeyWord &k : kKeyWords)
        if (QRegularExpression(QString::fromUtf8(k.english)).match(readmeKeys).hasMatch() &&
            !help.contains(QString::fromUtf8(k.german)))
            missing << QString::fromUtf8(k.german);
    // (Not the article: "A digit key".)
    static const QRegularExpression single(QStringLiteral(R"((?<![\w+])(?!A (?!to\b)[a-z])([A-Z0-9])(?![\w+]))"));
    for (auto it = single.globalMatch(readmeKeys); it.hasNext();) {
        const QString key = it.next().captured(1);
        if (!QRegularExpression(QStringLiteral(R"((?<!\w)%1(?!\w))").arg(key)).match(help).hasMatch())
            missing << key;
    }
    static const QRegularExpression range(QStringLiteral(R"(\b([A-Z0-9]) to ([A-Z0-9])\b)"));
    for (auto it = range.globalMatch(readmeKeys); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString german = m.captured(1) + QStringLiteral(" bis ") + m.captured(2);
        if (!help.contains(german))
            missing << german;
    }
    return missing;
}

ui::HelpUndo readmeUndo(const QString &undo)
{
    if (undo.startsWith(QStringLiteral("None")))
        return ui::HelpUndo::None;
    if (undo.endsWith(QStringLiteral(" own.")))
        return ui::HelpUndo::Fields;
    return ui::HelpUndo::Moves;
}

TEST(DoorHelp, EveryDoorsHelpNamesTheKeysAndTheUndoOfTheReadme)
{
    const auto rows = readmeDoorRows();
    ASSERT_EQ(rows.size(), 24u);
    for (int door = 1; door <= 24; ++door) {
        SCOPED_TRACE(door);
        const ui::DoorHelp *help = ui::doorHelp(door);
        ASSERT_NE(help, nullptr);
        const ReadmeDoorRow &row = rows.at(door);
        EXPECT_FALSE(row.keys.contains(QStringLiteral("as before"))) << row.keys.toStdString();
        const QString text = ui::helpText(door);
        EXPECT_EQ(missingKeys(row.keys, text), QStringList()) << row.keys.toStdString();
        EXPECT_EQ(help->undo, readmeUndo(row.undo)) << row.undo.toStdString();
        // What every door's help says: the door, F1 and Ctrl+W, in German.
        EXPECT_TRUE(text.startsWith(QStringLiteral("Hilfe zu Tür %1: ").arg(door)));
        EXPECT_TRUE(text.contains(QStringLiteral("Strg+W schließt das Fenster")));
        EXPECT_TRUE(text.contains(QStringLiteral("Rückgängig: ")));
        EXPECT_TRUE(text.contains(QStringLiteral("Tasten: ")));
    }
}

// The check above would notice a help that leaves out a key.
TEST(DoorHelp, AKeyLeftOutIsFound)
{
    EXPECT_EQ(missingKeys(QStringLiteral("A to D click that peg; Left and Right, Space or Enter"),
                          QStringLiteral("A bis D; links und rechts, Leertaste")),
              QStringList{QStringLiteral("Eingabetaste")});
    EXPECT_EQ(missingKeys(QStringLiteral("R turns it, M mirrors it"), QStringLiteral("R dreht es")),
              QStringList{QStringLiteral("M")});
    EXPECT_EQ(missingKeys(QStringLiteral("Tab and Shift+Tab"), QStringLiteral("Tab")),
              (QStringList{QStringLiteral("Umschalt+Tab"), QStringLiteral("Umschalt")}));
}

// F1 in each door's window, wherever the window puts the focus, opens one
// box with the door's help; Ctrl+W closes the window as its close box does,
// and the door stays unsolved.
TEST(DoorHelp, F1ShowsTheHelpAndCtrlWClosesEveryDoorUnsolved)
{
    testing_support::NoPauses noPauses;
    testing_support::FakeClock clock;
    // Doors that other tests solved count as unsolved here.
    const auto solvedBefore = SolvedDoors;
    SolvedDoors.fill(0);
    for (int door = 1; door <= 24; ++door) {
        SCOPED_TRACE(door);
        testing_support::MessageRecorder messages;
        QPointer<QDialog> window(createDoorWindow(door));
        std::unique_ptr<QDialog> owner(window.data());
        bool finished = false;
        QObject::connect(window, &QDialog::finished, [&finished] { finished = true; });
        testing_support::showAndWait(window);
        QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : window.data();
        QTest::keyClick(focus, Qt::Key_F1);
        ASSERT_EQ(messages.messages.size(), 1);
        EXPECT_EQ(messages.messages[0], ui::helpText(door));

        focus = QApplication::focusWidget() ? QApplication::focusWidget() : window.data();
        QTest::keyClick(focus, Qt::Key_W, Qt::ControlModifier);
        EXPECT_TRUE(finished);
        EXPECT_FALSE(window->isVisible());
        EXPECT_FALSE(IsDoorSolved(door));
        EXPECT_EQ(messages.messages.size(), 1);
    }
    SolvedDoors = solvedBefore;
}

// A window of no door has no help.
TEST(DoorHelp, AWindowOfNoDoorHasNoHelp)
{
    testing_support::MessageRecorder messages;
    ui::PuzzleWindow window(QStringLiteral("Probe"), 200, 100);
    testing_support::showAndWait(&window);
    QTest::keyClick(&window, Qt::Key_F1);
    EXPECT_TRUE(messages.messages.isEmpty());
}

// F1 on the calendar: what it is, how doors open by keys, how long the marks
// last, the version and the licence; Ctrl+Q closes it, as its close box does.
TEST(DoorHelp, CalendarF1ShowsItsHelpAndCtrlQClosesIt)
{
    testing_support::FakeClock clock;
    testing_support::MessageRecorder messages;
    Tfadvent calendar([](int door) { return createPlaceholderWindow(door); });
    testing_support::showAndWait(&calendar);
    calendar.button(1)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    ASSERT_EQ(messages.messages.size(), 1);
    const QString text = messages.messages[0];
    EXPECT_EQ(text, ui::helpText(0));
    for (const char *part : {"Adventskalender", "Pfeiltasten", "Leertaste", "Eingabetaste", "Tab",
                             "solange das Programm läuft", "Version 1.0", "MIT-Lizenz", "Strg+Q", "F1"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part;

    // Closed as by its close box, it ends the program (tests/x11 sees it end).
    ASSERT_TRUE(calendar.testAttribute(Qt::WA_QuitOnClose));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(calendar.isVisible());
}

} // namespace
