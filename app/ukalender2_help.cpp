// The calendar's help box (F1): what the calendar is, how its doors open by
// keys, how long the marks last, the version and the licence.
#include "ui/help.h"

namespace {
const ui::HelpRegistration help({
    0,
    QStringLiteral("„Radevorozavaduz“ ist ein Adventskalender mit 24 Türen; hinter jeder steckt ein "
                   "mathematisches Rätsel oder Spiel. Die Türen werden bei jedem Start neu gemischt. Ein gelöstes "
                   "Rätsel bekommt eine Schneeflocke an seiner Tür. Die Schneeflocken bleiben, solange das Programm "
                   "läuft: Es speichert nichts."),
    QStringLiteral("Die Pfeiltasten gehen von Tür zu Tür, wie sie im Kalender stehen, Tab geht der Reihe nach "
                   "durch sie; Leertaste oder Eingabetaste öffnet die Tür. In jeder Tür zeigt F1 ihre Hilfe, und "
                   "Strg+W schließt sie wieder."),
    ui::HelpUndo::None,
    QString(),
    QStringLiteral("Knobelfenster, Version " KNOBEL_VERSION ". Freie Software unter der MIT-Lizenz."),
});
} // namespace
