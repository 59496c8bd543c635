// The help box (F1) of door 22: how it is played, its keys and its undo.
#include "riddles/ustereo.h"
#include "ui/help.h"

namespace {
const ui::HelpRegistration help({
    TForm4::kDoor,
    QStringLiteral("Schau durch das Stereobild (die Augen parallel) und tippe den Wunsch ein, den es verbirgt: "
                   "ein Wort."),
    QStringLiteral("Tippe den Wunsch ein; die Eingabetaste drückt „Kontrolle“."),
    ui::HelpUndo::Fields,
    QString(),
});
} // namespace
