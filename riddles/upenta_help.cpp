// The help box (F1) of door 16: how it is played, its keys and its undo.
#include "riddles/upenta.h"
#include "ui/help.h"

namespace {
const ui::HelpRegistration help({
    TForm7::kDoor,
    QStringLiteral("Zähle die Dreiecke im Pentagramm mit seinen Diagonalen; „Überprüfen“ prüft die Zahl."),
    QStringLiteral("Tippe die Anzahl ein; die Eingabetaste drückt „Überprüfen“."),
    ui::HelpUndo::Fields,
    QString(),
});
} // namespace
