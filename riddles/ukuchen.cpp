/*
 * Builds a riddle window with six entry fields and compares what is typed with one fixed set of
 * weights. The constructor creates the fields; pressing the check button collects their texts
 * through entryTexts, tests them in isAccepted and passes the answer to verdict. Fields and
 * weights are matched by position alone, so the order in which the fields are made is part of the
 * solution.
 */
#include "riddles/ukuchen.h"

#include "riddles/lenient.h"
#include "ui/accessibleparts.h"

#include <QLabel>

namespace {
const QString kConfirmation = QStringLiteral("Dieser Honigkuchen wird richtig lecker!");

// Weizenmehl, Honig, Feinzucker, Margarine, Zitronat, Orangeat in grams.
const QList<QList<int>> kAccepted = {{500, 350, 120, 200, 150, 150}};

// Same order as the numbers in kAccepted: swapping two names here would label a field with one
// ingredient and check it against another.
const QStringList kIngredients = {
    QStringLiteral("Weizenmehl"), QStringLiteral("Honig"),    QStringLiteral("Feinzucker"),
    QStringLiteral("Margarine"),  QStringLiteral("Zitronat"), QStringLiteral("Orangeat"),
};

// The accepted weights meet these clues: they add up to 1470, the first two exceed the other four
// by 850 - 620 = 230, and 150 / 3 + 350 / 5 = 120 gives the sugar.
const QStringList kRecipe = {
    QStringLiteral("Für den Weihnachtsfeiertag soll ein leckerer Honigkuchen gebacken werden."),
    QStringLiteral("Nur leider ist das Rezept verschwunden und die Wichtel können sich nur "),
    QStringLiteral("ungefähr erinnern."),
    QString(),
    QStringLiteral("Benötigt werden w … g Weizenmehl, h … g Honig, f … g Feinzucker, m … g "),
    QStringLiteral("Halbfettmargarine, z … g gewürfeltes Zitronat, o … g gewürfeltes Orangeat "),
    QStringLiteral("und keine Zutat darf fehlen."),
    QStringLiteral("Die oben genannten Zutaten wiegen insgesamt 1470 g. Die beiden "),
    QStringLiteral("erstgenannten wiegen zusammen 230 g mehr als die vier letztgenannten."),
    QStringLiteral("Das Mehl wiegt so viel wie Margarine, Zitronat und Orangeat zusammen, der "),
    QStringLiteral("Honig so viel wie Margarine und Zitronat zusammen."),
    QStringLiteral("Ein Drittel des Zitronats und ein Fünftel des Honigs machen zusammen die "),
    QStringLiteral("Masse des Zuckers aus."),
    QStringLiteral("Von den Margarinewürfeln zu je 100 g musste nie ein Stück abgeschnitten "),
    QStringLiteral("werden. Außerdem waren alle Massen der Zutaten stets ohne Rest durch 10 "),
    QStringLiteral("teilbar."),
    QString(),
    QStringLiteral("Wieviel Weizenmehl, Honig, Feinzucker, Halbfettmargarine, Zitronat und "),
    QStringLiteral("Orangeat gehören in den Kuchen?"),
};
} // namespace

TForm5::TForm5() : RiddleWindow(kDoor, 748, 395)
{
    setObjectName(QStringLiteral("Form5"));
    memo("Memo1", QRect(24, 24, 521, 329), kRecipe, true, QStringLiteral("Aufgabe"));
    ui::tellStory(this, kRecipe);
    pictureBox("Image1", QRect(600, 24, 90, 111), QStringLiteral("KUCHEN"), QStringLiteral("Honigkuchen"));
    // Rows are 32 pixels apart: k = 0 makes Label1 and Edit1 with the field at y = 148, k = 5
    // makes Label6 and Edit6 at y = 308.
    for (int k = 0; k < 6; ++k) {
        const QByteArray n = QByteArray::number(k + 1);
        QLabel *ingredient = label(("Label" + n).constData(), 560, 152 + 32 * k, kIngredients[k]);
        field(("Edit" + n).constData(), QRect(664, 148 + 32 * k, 65, 24), ingredient);
    }
    checkButton("B1", QRect(584, 352, 121, 25), QStringLiteral("Kontrolle"), [this] { B1Click(); });
}

bool TForm5::isAccepted(const QStringList &entries) { return riddles::acceptsNumbers(entries, kAccepted); }

void TForm5::B1Click() { verdict(isAccepted(entryTexts()), kConfirmation); }
