/*
 * Shows a noise picture and checks the word the player sees in it. Unlike a numeric riddle, it
 * compares text: B1Click takes the first field's content, isAccepted raises its small letters and
 * requires an exact match, and verdict ends the check.
 */
#include "riddles/ustereo.h"

#include "ui/accessibleparts.h"

#include <QLabel>
#include <QLineEdit>

namespace {
const QString kConfirmation = QStringLiteral("Der Wunsch wurde richtig erkannt!");

// Must stay in capitals, because the entry is raised before the comparison and a small a to z here
// could never match.
const QString kWish = QStringLiteral("DREIRAD");

const QStringList kStory = {
    QStringLiteral("Klein-Anja hat dem Weihnachtsmann ein Bild ihres größten Wunsches gemalt."),
    QStringLiteral("Leider wurde nur ein Rauschen an Stelle des Bildes übermittelt. Was wünscht sich Klein-Anja?"),
};

// Only a..z become capitals: a general upper-casing would also turn the
// dotless i and the long s into I and S.
QString capitalsOfAToZ(QString text)
{
    // Changes the by-value copy, so the caller's text stays as typed; 'd' is 100 - 97 + 65 = 68,
    // 'D'.
    for (QChar &c : text)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
    return text;
}
} // namespace

TForm4::TForm4() : RiddleWindow(kDoor, 832, 615)
{
    setObjectName(QStringLiteral("Form4"));
    pictureBox("Image1", QRect(16, 16, 800, 500), QStringLiteral("WUNSCHBILD"), QStringLiteral("Rauschbild"));
    label("Label2", QRect(16, 532, 619, 32), kStory);
    ui::tellStory(this, QStringList{QStringLiteral("Diese Tür wird mit den Augen gespielt: Der Wunsch ist in einem "
                                                   "Stereogramm verborgen, das nur beim Hinsehen erscheint.")} +
                            kStory);
    field("Edit1", QRect(136, 572, 105, 24), label("Label1", 16, 576, QStringLiteral("Anjas Wunsch")));
    checkButton("B1", QRect(688, 572, 123, 25), QStringLiteral("Kontrolle"), [this] { B1Click(); });
}

bool TForm4::isAccepted(const QString &wish) { return capitalsOfAToZ(wish) == kWish; }

// first() needs a non-empty list, which the constructor ensures by making Edit1.
void TForm4::B1Click() { verdict(isAccepted(entryFields().first()->text()), kConfirmation); }
