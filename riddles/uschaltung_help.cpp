// The help box (F1) of door 18: how it is played, its keys and its undo.
#include "riddles/uschaltung.h"
#include "ui/help.h"

namespace {
const ui::HelpRegistration help({
    TForm8::kDoor,
    QStringLiteral("Gib für jede der vier Schalterstellungen ein, ob jede Lampe der Schaltung leuchtet (1) oder "
                   "dunkel ist (0); „Überprüfen“ prüft die Tabelle."),
    QStringLiteral("Tippe 0 oder 1 in die Zellen der Tabelle; Pfeiltasten und Tab gehen zwischen ihnen."),
    ui::HelpUndo::Fields,
    QString(),
});
} // namespace
