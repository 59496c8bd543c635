// The help box (F1) of door 12: how it is played, its keys and its undo.
#include "grids/ppyram.h"
#include "ui/help.h"

namespace {
const ui::HelpRegistration help({
    Tpyram::kDoor,
    QStringLiteral("Jedes Feld ist die Summe der beiden darunter; fülle die fehlenden Zahlen aus. „Neue Aufgabe“ "
                   "macht eine andere Pyramide."),
    QStringLiteral("Tippe in die Felder; Tab geht von Feld zu Feld."),
    ui::HelpUndo::Fields,
    QString(),
});
} // namespace
