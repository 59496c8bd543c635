// The help box (F1) of door 24: how it is played, its keys and its undo.
#include "moving/upuzzle.h"
#include "ui/help.h"

namespace {
const ui::HelpRegistration help({
    TFormpu::kDoor,
    QStringLiteral("Ziehe Kacheln des zerschnittenen Bildes aufeinander, um sie zu tauschen, bis alle 48 an ihrem "
                   "Platz liegen; das Fenster bleibt danach mit dem fertigen Bild offen."),
    QStringLiteral("Die Pfeiltasten bewegen einen Zeiger über die 8 × 6 Kacheln; Leertaste oder Eingabetaste "
                   "nimmt die Kachel, die Pfeiltasten tragen sie, Leertaste oder Eingabetaste legt sie ab, was "
                   "die beiden tauscht."),
    ui::HelpUndo::Moves,
    QStringLiteral("ein Tausch, mit seiner Zählung."),
});
} // namespace
