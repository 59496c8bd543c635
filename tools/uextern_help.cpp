// The help box (F1) of door 17: how it is played, its keys and its undo.
#include "tools/uextern.h"
#include "ui/help.h"

namespace {
const ui::HelpRegistration help({
    Tfextern::kDoor,
    QStringLiteral("Klicke Stellen der 80 Spalten an, um Löcher zu stanzen (oder wieder zu füllen); die Karte "
                   "druckt das Zeichen jeder Spalte an ihren oberen Rand. Stanze „FRITZ KLEIN, DORFSTR. 123, "
                   "ZIPFELBACH“."),
    QStringLiteral("Die Pfeiltasten bewegen einen Zeiger über die 80 Spalten und 12 Zeilen (Zeile 12 oben); "
                   "Leertaste oder Eingabetaste stanzt das Loch oder füllt es."),
    ui::HelpUndo::Moves,
    QStringLiteral("ein gestanztes oder gefülltes Loch."),
});
} // namespace
