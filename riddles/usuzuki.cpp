/*
 * Builds the window for a riddle about three ages and checks what is typed. The constructor lays
 * out story, caption, three entry fields and button; a press of the button passes the typed texts
 * through isAccepted, which holds them against kAccepted, and the result goes to verdict with the
 * confirmation text. The check is static and reads only its argument and that table, so it needs
 * no window.
 */
#include "riddles/usuzuki.h"

#include "riddles/lenient.h"
#include "ui/accessibleparts.h"

#include <QLabel>
#include <QLineEdit>

namespace {
const QString kConfirmation = QStringLiteral("Die Aufgabe ist korrekt gelöst!");

// 9, 2 and 2 in any order. 1, 6, 6 has the same product and sum but no
// eldest child.
const QList<QList<int>> kAccepted = {{2, 2, 9}, {2, 9, 2}, {9, 2, 2}};

// Two literals with no comma between them join into one entry, so a stray comma would split a
// sentence in two. The label and tellStory share this list and so cannot drift apart.
const QStringList kStory = {
    QStringLiteral("Der Weihnachtsmann hat 3 Enkel. Da er glaubt, dass der Nikolaus ein sehr kluger Mann ist, "
                   "soll dieser das Alter der Kinder erraten."),
    QStringLiteral("Weihnachtsmann: \"Guten Abend, mein Bester. Wie geht es Ihnen?\""),
    QStringLiteral("Nikolaus: \"Hervorragend, danke. Und Ihnen?\""),
    QStringLiteral("Weihnachtsmann: \"Sehr gut. Sie wissen, dass ich inzwischen drei Enkel habe ...\""),
    QStringLiteral("Nikolaus: \"Wirklich? Wie alt sind sie denn?\""),
    QStringLiteral("Weihnachtsmann: \"Nun, Sie als guter Mathematiker dürften es rasch herausbekommen.\""),
    QStringLiteral("\"Das Produkt ihrer Lebensalter ist 36, und die Summe ihrer Lebensalter ist identisch mit "
                   "der Nummer des Hauses, das ich bewohne.\""),
    QStringLiteral("Nikolaus (nach einer Pause): \"Diese Informationen reichen mir nicht.\""),
    QStringLiteral("Weihnachtsmann: \"Sie haben recht. Also das älteste Enkelkind spielt Klavier.\""),
    QStringLiteral("Nikolaus: \"Aha, jetzt weiß ich, wie alt sie sind.\""),
    QStringLiteral("Wie alt sind die Kinder im Einzelnen?"),
};
} // namespace

TForm1::TForm1() : RiddleWindow(kDoor, 912, 261)
{
    setObjectName(QStringLiteral("Form1"));
    label("Label1", QRect(24, 24, 870, 176), kStory);
    ui::tellStory(this, kStory);
    QLabel *ages = label("Label2", 24, 220, QStringLiteral("Alter der Kinder"));
    // One label for three fields: each is told apart by its child.
    field("Edit1", QRect(144, 216, 48, 24), ages->text() + QStringLiteral(", erstes Kind"));
    field("Edit2", QRect(200, 216, 48, 24), ages->text() + QStringLiteral(", zweites Kind"));
    field("Edit3", QRect(256, 216, 48, 24), ages->text() + QStringLiteral(", drittes Kind"));
    // Needs Edit1 to exist already: first() must not be called on an empty list, so this stays
    // below the field calls.
    ages->setBuddy(entryFields().first());
    checkButton("Button1", QRect(768, 216, 123, 25), QStringLiteral("Kontrolle"), [this] { Button1Click(); });
}

bool TForm1::isAccepted(const QStringList &entries) { return riddles::acceptsNumbers(entries, kAccepted); }

void TForm1::Button1Click() { verdict(isAccepted(entryTexts()), kConfirmation); }
