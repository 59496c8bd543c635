// The help box (F1) of door 1: how it is played, its keys and its undo.
#include "moving/uvexed.h"
#include "ui/help.h"

namespace {
// Nothing refers to this object again: constructing it, during static initialisation, is what
// hands the texts over. They retell the rules of PresentStore and the keys of Tvexed in prose, so
// a change to either has to be carried over to these strings by hand.
const ui::HelpRegistration help({
    Tvexed::kDoor,
    QStringLiteral("Zieh ein Geschenk mit der Maus in seiner Reihe nach links oder rechts. Geschenke fallen in "
                   "Lücken, und zwei oder mehr gleiche, die sich in einer Linie berühren, verschwinden. Räume das "
                   "Lager leer."),
    QStringLiteral("Die Pfeiltasten bewegen einen Zeiger über das Lager; Leertaste oder Eingabetaste nimmt das "
                   "Geschenk darunter, Pfeiltaste links und rechts tragen es eine Zelle weiter, Leertaste, "
                   "Eingabetaste oder Esc lassen es los (ein Geschenk, das über eine Lücke getragen wird, fällt "
                   "und ist losgelassen)."),
    ui::HelpUndo::Moves,
    QStringLiteral("ein Zug, der ein Geschenk bewegt hat, mit allem, was danach fiel und verschwand."),
});
} // namespace
