// The help box (F1) of door 15: how it is played, its keys and its undo.
#include "moving/upuzzle2.h"
#include "ui/help.h"

namespace {
const ui::HelpRegistration help({
    Tfpuzzle::kDoor,
    QStringLiteral("Klicke einen Klotz an, um ihn um ein Feld zu schieben (wohin, hängt davon ab, wo du ihn "
                   "anklickst). Bringe den großen Klotz 1 aus der linken unteren in die rechte untere Ecke."),
    QStringLiteral("Die Pfeiltasten bewegen einen Zeiger über die 5 × 4 Felder des Kastens; Umschalt und eine "
                   "Pfeiltaste schieben den Klotz darunter in diese Richtung, wie der Klick, der ihn so schiebt "
                   "(nichts, wo kein Klick es täte); Leertaste oder Eingabetaste klickt das Feld an. Der Zeiger "
                   "geht mit dem Klotz. Ein Bildschirmleser hört zu jedem Feld den Klotz darauf mit seinen Feldern "
                   "und den Richtungen, in die er sich schieben lässt, zu einem leeren Feld die Klötze, die "
                   "hineinrücken können."),
    ui::HelpUndo::Moves,
    QStringLiteral("ein geschobener Klotz."),
});
} // namespace
