// The help box (F1) of door 2: how it is played, its keys and its undo.
#include "grids/uakari.h"
#include "ui/help.h"

namespace {
const ui::HelpRegistration help({
    Tfakari::kDoor,
    QStringLiteral("Klicke weiße Felder an, um Lampen zu setzen oder wegzunehmen. Eine Lampe beleuchtet ihre "
                   "Zeile und Spalte bis zum nächsten schwarzen Feld, und keine Lampe darf eine andere "
                   "beleuchten. Beleuchte alle weißen Felder; ein schwarzes Feld mit einer Zahl will genau so "
                   "viele Lampen neben sich."),
    QStringLiteral("Die Pfeiltasten bewegen einen Zeiger über das Brett; Leertaste oder Eingabetaste setzt eine "
                   "Lampe oder nimmt sie weg."),
    ui::HelpUndo::Moves,
    QStringLiteral("eine Lampe, gesetzt oder weggenommen."),
});
} // namespace
