// The help box (F1) of door 13: how it is played, its keys and its undo.
#include "timed/U_fkreis.h"
#include "ui/help.h"

namespace {
const ui::HelpRegistration help({
    Tfkreis::kDoor,
    QStringLiteral("Zwei Muster aus 36 Kreisen unterscheiden sich in einem Farbton; klicke diesen Kreis im "
                   "rechten Muster an. Zehn Paare in drei Minuten."),
    QStringLiteral("Die Pfeiltasten bewegen einen Zeiger über das rechte Muster; Leertaste oder Eingabetaste "
                   "klickt den Kreis an."),
    ui::HelpUndo::None,
    QStringLiteral("Die Zeit läuft."),
});
} // namespace
