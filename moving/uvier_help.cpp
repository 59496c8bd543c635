// The help box (F1) of door 9: how it is played, its keys and its undo.
#include "moving/uvier.h"
#include "ui/help.h"

namespace {
const ui::HelpRegistration help({
    Tfvier::kDoor,
    QStringLiteral("Kippe das Brett mit den Pfeiltasten; die Kugel rollt, bis eine Wand sie aufhält. Bringe sie "
                   "auf das gelbe Feld."),
    QStringLiteral("Die Pfeiltasten kippen, die Eingabetaste stellt zurück."),
    ui::HelpUndo::Moves,
    QStringLiteral("ein Kippen, mit seiner Zählung."),
});
} // namespace
