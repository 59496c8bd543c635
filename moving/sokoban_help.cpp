// The help box (F1) of door 10: how it is played, its keys and its undo.
#include "moving/sokoban.h"
#include "ui/help.h"

namespace {
const ui::HelpRegistration help({
    Tfsokoban::kDoor,
    QStringLiteral("Führe den Wichtel Leopold mit den Pfeiltasten und schiebe die Kisten, eine nach der anderen, "
                   "auf die markierten Plätze."),
    QStringLiteral("Die Pfeiltasten gehen; Strg+Z oder die Rücktaste nimmt einen Schritt zurück."),
    ui::HelpUndo::Moves,
    QStringLiteral("ein Gang des Wichtels um ein Feld, ein Schieben eingeschlossen; auch die Rücktaste nimmt ihn "
                   "zurück. Das Schieben, das das Lager in Ordnung bringt, bleibt."),
});
} // namespace
