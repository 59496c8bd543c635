// The help box (F1) of door 11: how it is played, its keys and its undo.
#include "riddles/unewton.h"
#include "ui/help.h"

namespace {
const ui::HelpRegistration help({
    TForm6::kDoor,
    QStringLiteral("Finde das Programm, das in der verwürfelten Zeile steckt, und tippe sein Ergebnis ein; "
                   "„Überprüfen“ prüft es."),
    QStringLiteral("Tippe das Ergebnis ein; die Eingabetaste drückt „Überprüfen“."),
    ui::HelpUndo::Fields,
    QString(),
});
} // namespace
