// The help box (F1) of door 21: how it is played, its keys and its undo.
#include "grids/ukrypto.h"
#include "ui/help.h"

namespace {
const ui::HelpRegistration help({
    Tform10k::kDoor,
    QStringLiteral("Jedes Symbol des Kreuzzahlrätsels steht für eine Ziffer; stelle die Ziffern mit den "
                   "Drehfeldern darunter ein, bis die drei Summen waagerecht und die drei senkrecht stimmen."),
    QStringLiteral("Mit Tab zu einem Drehfeld; Pfeiltaste nach oben und nach unten (oder Tippen) stellen seine "
                   "Ziffer ein. G liest die sechs Gleichungen vor, wie sie gerade stehen."),
    ui::HelpUndo::None,
    QStringLiteral("Eine Ziffer stellt man mit den Pfeiltasten nach oben und nach unten zurück."),
});
} // namespace
