// The help box (F1) of door 23: how it is played, its keys and its undo.
#include "riddles/utresor.h"
#include "ui/help.h"

namespace {
const ui::HelpRegistration help({
    TForm9::kDoor,
    QStringLiteral("Finde den neunstelligen Code des Tresors, in dem jede Ziffer von 1 bis 9 einmal vorkommt und "
                   "die vier Beziehungen gelten."),
    QStringLiteral("Tippe den Code ein; die Eingabetaste drückt „Überprüfen“."),
    ui::HelpUndo::Fields,
    QString(),
});
} // namespace
