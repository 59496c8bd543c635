// The help box (F1) of door 8: how it is played, its keys and its undo.
#include "tools/ualberti.h"
#include "ui/help.h"

namespace {
// Nothing in this file calls on this object: constructing it at program start is its whole effect,
// keyed by the same door number that TForm3 hands to its window. The key text repeats by hand what
// TForm3::diskKey and the F2 and F3 shortcuts do, so a change to those keys must be carried over
// here.
const ui::HelpRegistration help({
    TForm3::kDoor,
    QStringLiteral("Drehe die beiden Ringe der Chiffrierscheibe mit der Maus, bis sich der verschlüsselte Spruch "
                   "als Buchstaben lesen lässt, tippe ihn in das Textfeld und drücke „Kontrolle“."),
    QStringLiteral("Die Scheibe hat den Fokus: Pfeiltaste links und rechts drehen den inneren Ring um eine "
                   "Stelle, Pfeiltaste nach oben und nach unten den äußeren (rechts und oben im Uhrzeigersinn); "
                   "mit Tab zum Textfeld und zu „Kontrolle“, die Eingabetaste drückt es. Ein Zeichen, das du "
                   "tippst, während die Scheibe den Fokus hat, kommt ins Textfeld, das den Fokus übernimmt (die "
                   "Leertaste bleibt bei der Scheibe). F2 liest die eingekratzte Zeile vor, wie die Scheibe sie gerade "
                   "entschlüsselt, F3 die Scheibe Platz für Platz von oben im Uhrzeigersinn, auch aus dem Textfeld."),
    ui::HelpUndo::None,
    QString(),
});
} // namespace
