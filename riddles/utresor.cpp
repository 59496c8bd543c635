/*
 * Shows a safe riddle and checks one typed code. The constructor puts picture, story, entry field
 * and button in place; the button compares the field's text with the fixed string from code() and
 * hands the result to verdict.
 */
#include "riddles/utresor.h"

#include "ui/accessibleparts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {
const QString kConfirmation = QStringLiteral("Der Tresor ist geknackt!");

const QStringList kStory = {
    QStringLiteral("Die teuersten Geschenke hat der Weihnachtsmann in seinem Tresor gut verschlossen."),
    QStringLiteral("Nur hat der alte Mann leider den Code vergessen."),
    QStringLiteral("Er weiß nur noch, dass der Code des Tresors eine neunstellige Nummer ist, in der jede "),
    QStringLiteral("der Ziffern 1-9 einmal vorkommt."),
    QStringLiteral("Nennen wir diese Ziffern A B C D E F G H I. Es gilt:"),
    QStringLiteral("       A - B = C"),
    QStringLiteral("       A + B = D"),
    QStringLiteral("       B · E = F"),
    QStringLiteral("       G - H = I / B"),
    QStringLiteral("Wie lautet der Code?"),
};
} // namespace

// The digits satisfy all four relations: 4 - 3 = 1, 4 + 3 = 7, 3 · 2 = 6, and 8 - 5 = 3 = 9 / 3.
// The string is a local static, so the returned reference stays valid after the call.
const QString &TForm9::code()
{
    // A=4 B=3 C=1 D=7 E=2 F=6 G=8 H=5 I=9.
    static const QString digits = QStringLiteral("431726859");
    return digits;
}

TForm9::TForm9() : RiddleWindow(kDoor, 815, 238)
{
    setObjectName(QStringLiteral("Form9"));
    pictureBox("Image1", QRect(8, 16, 208, 190), QStringLiteral("TRUHE"), QStringLiteral("Schatztruhe"), true, true);
    QPlainTextEdit *story = memo("Memo1", QRect(224, 16, 593, 185), kStory, true, QStringLiteral("Aufgabe"));
    story->setFrameShape(QFrame::NoFrame);
    ui::tellStory(this, kStory);
    // The label is created while the arguments are evaluated, so it exists before the field that
    // takes it.
    field("Edit1", QRect(344, 196, 177, 24), label("Label1", 296, 200, QStringLiteral("Code")));
    checkButton("Button1", QRect(544, 194, 137, 25), QStringLiteral("Überprüfen"), [this] { Button1Click(); });
}

// Plain string equality: "431 726 859" or an empty field is refused.
bool TForm9::isAccepted(const QString &typed) { return typed == code(); }

void TForm9::Button1Click() { verdict(isAccepted(entryFields().first()->text()), kConfirmation); }
