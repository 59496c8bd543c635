// The help box (F1) of door 6: how it is played, its keys and its undo.
#include "moving/hanoi.h"
#include "ui/help.h"

namespace {
const ui::HelpRegistration help({
    Tfhano::kDoor,
    QStringLiteral("Bringe die sieben Scheiben von Stab A nach Stab D, über vier Stäbe: Klicke den Stab an, von "
                   "dem du nimmst, dann den, auf den du legst. Nie kommt eine breitere Scheibe auf eine "
                   "schmalere, und es sind höchstens 25 Züge erlaubt."),
    QStringLiteral("A bis D (oder 1 bis 4) klicken diesen Stab an; Pfeiltaste links und rechts bewegen einen "
                   "Zeiger über die Stäbe, Leertaste oder Eingabetaste klicken ihn an."),
    ui::HelpUndo::Moves,
    QStringLiteral("ein gezählter Zug, auch ein abgewiesener, mit seiner Zählung: Die Grenze von 25 Zügen bleibt."),
});
} // namespace
