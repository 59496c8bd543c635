/*
 * Shows a program text written backwards and checks the one number it prints. The text comes from
 * hiddenProgram, which feeds both the memo and the story told to a screen reader, so the two
 * cannot differ. The button sends the single field through isAccepted to verdict.
 */
#include "riddles/unewton.h"

#include "riddles/lenient.h"
#include "ui/accessibleparts.h"

#include <QLabel>

namespace {
const QString kConfirmation = QStringLiteral("Das Ergebnis ist richtig!");

// What the program prints: the square root of 100.
const QList<QList<int>> kAccepted = {{10}};

const QStringList kIntroduction = {
    QStringLiteral("Programmier-Wichtel Codiana ist schon merkwürdig."),
    QStringLiteral("Jedes Mal, wenn sie ein neues Programm für den Weihnachtsmann geschrieben hat, versteckt sie es"),
    QStringLiteral("vor allen anderen."),
    QStringLiteral("Welches Ergebnis hat wohl ihr neues Programm?"),
};
} // namespace

const QString &TForm6::hiddenProgram()
{
    // Built once and kept until the program ends, so the returned reference stays valid. Read
    // forwards, y starts at 1 and becomes 50.5, 26.24, 15.03, 10.84, 10.03 and so on; after nine
    // rounds it rounds to 10.
    static const QString program = QStringLiteral(
        ".dne ))y(dnuor(etirw ;2 / )y/x + y( =: y od 9 ot 1 =: i rof ;1 =: y ;001 =: x nigeb ;regetni :i ;laer :y ,x rav");
    return program;
}

TForm6::TForm6() : RiddleWindow(kDoor, 719, 207)
{
    setObjectName(QStringLiteral("Form6"));
    label("Label1", QRect(24, 20, 664, 64), kIntroduction);
    // Not read-only, yet edits here cannot affect the check, which reads line edits only.
    memo("Memo1", QRect(24, 100, 681, 54), {hiddenProgram()}, false, QStringLiteral("Geheimprogramm"));
    ui::tellStory(this, kIntroduction + QStringList{hiddenProgram()});
    field("Edit1", QRect(96, 168, 65, 24), label("Label2", 24, 172, QStringLiteral("Ergebnis")));
    checkButton("B1", QRect(568, 168, 137, 25), QStringLiteral("Überprüfen"), [this] { B1Click(); });
}

bool TForm6::isAccepted(const QStringList &entries) { return riddles::acceptsNumbers(entries, kAccepted); }

void TForm6::B1Click() { verdict(isAccepted(entryTexts()), kConfirmation); }
