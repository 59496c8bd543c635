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
    QStringLiteral("ein Schritt, ein Schieben eingeschlossen, auch mit der Rücktaste. Das Schieben, das das Lager "
                   "in Ordnung bringt, bleibt."),
});
} // namespace
