/*
 * Asks for five house numbers shown on a picture, one field and one hint to each. The constructor
 * builds the rows from kHints, and the button sends the typed texts through isAccepted to verdict.
 * Row order ties everything together: hint, field and number in kAccepted must keep the same
 * position.
 */
#include "riddles/uzeichen.h"

#include "riddles/lenient.h"
#include "ui/accessibleparts.h"

#include <QLabel>

namespace {
const QString kConfirmation = QStringLiteral("Alle Hausnummern sind richtig!");

// A Mersenne prime, the answer to everything, the smallest unsolved start of
// an aliquot sequence, the number of uniform polyhedra, a prime divisor of 10001.
const QList<QList<int>> kAccepted = {{127, 42, 276, 80, 137}};

const QStringList kStory = {
    QStringLiteral("Der Weihnachtsmann liefert seine Geschenke in alle Länder dieser Erde."),
    QStringLiteral("Manchmal ist es nicht ganz einfach, die Hausnummer zu ermitteln, in dem"),
    QStringLiteral("das artige Kind wohnt."),
    QStringLiteral("Wie lauten die entsprechenden Hausnummern?"),
};

struct Hint {
    const char *name;
    QString text;
};
// Listed from the top row down, which is why the label names are out of sequence. Moving an entry
// would put its hint beside another number's field: the third belongs to 276, the fourth to 80.
const Hint kHints[5] = {
    {"Label6", QStringLiteral("Mersennesche Primzahl")},
    {"Label7", QStringLiteral("Antwort auf Alles")},
    {"Label9", QStringLiteral("kleinste, ungelöste Zahl der Teilersummenfolge")},
    {"Label8", QStringLiteral("Anzahl uniformer Polyeder")},
    {"Label2", QStringLiteral("Primteiler von 10001")},
};
} // namespace

TForm10::TForm10() : RiddleWindow(kDoor, 521, 313)
{
    setObjectName(QStringLiteral("Form10"));
    label("Label1", QRect(16, 16, 486, 64), kStory);
    pictureBox("Image1", QRect(16, 96, 103, 193), QStringLiteral("HAUSNUMMERN"), QStringLiteral("Hausnummernschilder"));
    // The plates' numerals as text in their own scripts, from the top down.
    ui::tellStory(this, kStory + QStringList{QStringLiteral("Die fünf Schilder von oben nach unten: "
                                        "erstes Schild in arabisch-indischen Ziffern \u0661\u0662\u0667; "
                                        "zweites Schild in Devanagari-Ziffern \u096A\u0968; "
                                        "drittes Schild in tamilischen Ziffern \u0BE8\u0BED\u0BEC; "
                                        "viertes Schild in Maya-Ziffern, senkrecht geschrieben: oben vier Punkte "
                                        "nebeneinander, darunter eine Muschel; "
                                        "fünftes Schild in Devanagari-Ziffern \u0967\u0969\u096D.")});
    // Rows are 40 pixels apart, and each hint sits 4 pixels below the top of its field. For k = 2
    // that gives Label9 at y 188 and Edit3 at y 184.
    for (int k = 0; k < 5; ++k) {
        QLabel *hint = label(kHints[k].name, 200, 108 + 40 * k, kHints[k].text);
        // The temporary QByteArray lives until the end of this statement, so its constData()
        // pointer is good for the call but must not be stored in a variable for later use.
        field(("Edit" + QByteArray::number(k + 1)).constData(), QRect(132, 104 + 40 * k, 54, 24), hint);
    }
    checkButton("Button1", QRect(376, 264, 129, 25), QStringLiteral("Überprüfen"), [this] { Button1Click(); });
}

bool TForm10::isAccepted(const QStringList &entries) { return riddles::acceptsNumbers(entries, kAccepted); }

void TForm10::Button1Click() { verdict(isAccepted(entryTexts()), kConfirmation); }
