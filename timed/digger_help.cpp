// The help box (F1) of door 4: how it is played, its keys and its undo.
#include "timed/digger.h"
#include "ui/help.h"

namespace {
const ui::HelpRegistration help({
    Tfdigger::kDoor,
    QStringLiteral("Steuere den Wichtel mit den Pfeiltasten durch die Erde, sammle 16 Diamanten, schiebe Kugeln "
                   "beiseite, weiche Monstern und fallenden Dingen aus und erreiche den geöffneten Ausgang "
                   "innerhalb von 200 Sekunden. Die Eingabetaste startet einen neuen Lauf."),
    QStringLiteral("Die Pfeiltasten steuern, die Eingabetaste startet einen neuen Lauf. Die Taste S sagt einem "
                   "Bildschirmleser Leben, Diamanten und Zeit an."),
    ui::HelpUndo::None,
    QStringLiteral("Ein Lauf geht gegen die Uhr."),
});
} // namespace
