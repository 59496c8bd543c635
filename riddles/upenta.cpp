/*
 * Shows a star figure and checks how many triangles the player counted in it. The constructor
 * places the pictures, the story and one entry field, and also tells the figure in words; the
 * button then passes the typed count through isAccepted to verdict.
 */
#include "riddles/upenta.h"

#include "riddles/lenient.h"
#include "ui/accessibleparts.h"

#include <QLabel>

namespace {
const QString kConfirmation = QStringLiteral("Die Anzahl der Dreiecke ist richtig!");

// The figure has ten lines, each crossing every other, so three can be chosen in 120 ways. Three
// that share a point form no triangle: 10 choices at the centre, one at each of the five tips and
// one at each of the five inner corners. That leaves 120 - 20 = 100.
const QList<QList<int>> kAccepted = {{100}};

const QStringList kStory = {
    QStringLiteral("Wichtel Max bastelt Weihnachtssterne."),
    QStringLiteral("Als er einen von der Seite betrachtet, "),
    QStringLiteral("sieht er ein Pentagramm mit "),
    QStringLiteral("eingezeichneten Diagonalen."),
    QString(),
    QStringLiteral("Wie viele verschiedene Dreiecke kann "),
    QStringLiteral("man in der Figur sehen?"),
};
} // namespace

TForm7::TForm7() : RiddleWindow(kDoor, 654, 228)
{
    setObjectName(QStringLiteral("Form7"));
    pictureBox("Image1", QRect(24, 24, 158, 150), QStringLiteral("PENTAGRAMM"),
               QStringLiteral("Pentagramm mit Diagonalen"));
    label("Label1", QRect(200, 24, 259, 112), kStory);
    // The figure in words, for a player who cannot see it: which lines are drawn.
    ui::tellStory(this, kStory + QStringList{QStringLiteral(
        "Das Bild zeigt einen fünfzackigen Stern, gezeichnet aus fünf Strecken, von denen jede eine Spitze mit "
        "der übernächsten verbindet. Die Strecken kreuzen sich in fünf inneren Ecken, die ein Fünfeck umschließen. "
        "Dazu führt von jeder Spitze eine Linie durch die Mitte des Sterns bis zur gegenüberliegenden inneren Ecke; "
        "diese fünf Linien treffen sich in der Mitte. Weitere Linien gibt es nicht.")});
    // Kept in a variable because the field made further down takes its accessible name from this
    // label.
    QLabel *count = label("Label2", 200, 152, QStringLiteral("Anzahl der Dreiecke"));
    pictureBox("Image2", QRect(488, 24, 138, 150), QStringLiteral("STERN3D"), QStringLiteral("Weihnachtsstern"));
    field("Edit1", QRect(344, 148, 57, 24), count);
    checkButton("Button1", QRect(344, 184, 121, 25), QStringLiteral("Überprüfen"), [this] { Button1Click(); });
}

bool TForm7::isAccepted(const QStringList &entries) { return riddles::acceptsNumbers(entries, kAccepted); }

void TForm7::Button1Click() { verdict(isAccepted(entryTexts()), kConfirmation); }
