// The help box (F1) of door 5: how it is played, its keys and its undo.
#include "riddles/usuzuki.h"
#include "ui/help.h"

namespace {
const ui::HelpRegistration help({
    TForm1::kDoor,
    QStringLiteral("Lies das Gespräch und tippe das Alter der drei Enkelkinder ein; „Kontrolle“ prüft es."),
    QStringLiteral("Tippe das Alter ein; Tab geht von Feld zu Feld, die Eingabetaste drückt „Kontrolle“."),
    ui::HelpUndo::Fields,
    QString(),
});
} // namespace
