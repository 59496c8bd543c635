// The help box (F1) of door 3: how it is played, its keys and its undo.
#include "riddles/ukuchen.h"
#include "ui/help.h"

namespace {
const ui::HelpRegistration help({
    TForm5::kDoor,
    QStringLiteral("Finde aus den Hinweisen die sechs Gewichte des Honigkuchen-Rezepts heraus und tippe sie in "
                   "Gramm ein; „Kontrolle“ (oder die Eingabetaste) prüft sie."),
    QStringLiteral("Tippe die Gewichte ein; Tab geht von Feld zu Feld, die Eingabetaste prüft."),
    ui::HelpUndo::Fields,
    QString(),
});
} // namespace
