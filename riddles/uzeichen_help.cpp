// The help box (F1) of door 20: how it is played, its keys and its undo.
#include "riddles/uzeichen.h"
#include "ui/help.h"

namespace {
const ui::HelpRegistration help({
    TForm10::kDoor,
    QStringLiteral("Lies die fünf Hausnummern, die in fremden Ziffern geschrieben sind, und tippe sie ein."),
    QStringLiteral("Tippe die Nummern ein; Tab geht von Feld zu Feld, die Eingabetaste drückt „Überprüfen“."),
    ui::HelpUndo::Fields,
    QString(),
});
} // namespace
