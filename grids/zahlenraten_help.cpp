// The help box (F1) of door 19: how it is played, its keys and its undo.
#include "grids/zahlenraten.h"
#include "ui/help.h"

namespace {
// Builds one object at namespace scope, so the help text is handed over during static
// initialisation and no function here has to be called. The door number comes from the window
// class, so the two cannot differ. The texts describe what Tfzahlenr::digitKey and nextOpenRow do
// and must change along with them.
const ui::HelpRegistration help({
    Tfzahlenr::kDoor,
    QStringLiteral("Jede Ziffer ist ein Essen oder Getränk; finde aus den zehn Summen heraus, welches, und klicke "
                   "die Ziffer in der Reihe des Bildes an. Ein falscher Klick fängt mit einer neuen Zuordnung von "
                   "vorn an."),
    QStringLiteral("Eine Zifferntaste 0 bis 9 klickt diese Ziffer in der Reihe des Zeigers an; die Pfeiltasten "
                   "bewegen den Zeiger, Leertaste oder Eingabetaste klickt die Ziffer darunter an. Nach einem "
                   "richtigen Klick per Taste geht der Zeiger hinunter zur nächsten Reihe, deren Ziffer noch nicht "
                   "gefunden ist (nach der letzten Reihe wieder oben), so trifft die Zifferntaste des nächsten "
                   "Bildes dorthin. G liest die zehn Gleichungen vor, wie sie gerade stehen."),
    ui::HelpUndo::None,
    QStringLiteral("Ein falscher Klick fängt von vorn an."),
});
} // namespace
