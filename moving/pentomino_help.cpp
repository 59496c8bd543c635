// The help box (F1) of door 14: how it is played, its keys and its undo.
#include "moving/pentomino.h"
#include "ui/help.h"

namespace {
// Registers the door's German help text through the constructor of a namespace-scope constant,
// which runs during static initialization, so no code has to call it by name. The wording repeats
// by hand what Tpentoform's mouse and key handling does, so a changed key must be changed here
// too. Adjacent literals join without a separator, hence the space ending each continued line. The
// last string is a lower-case fragment naming what counts as one move.
const ui::HelpRegistration help({
    Tpentoform::kDoor,
    QStringLiteral("Fülle den Umriss des Rentiers mit den zwölf Pentominos: Ziehe mit der linken Maustaste, ein "
                   "Rechtsklick dreht, Strg und ein Rechtsklick spiegeln."),
    QStringLiteral("Tab und Umschalt+Tab wählen ein Teil (es wird umrahmt; nach dem zwölften verlässt Tab das "
                   "Brett), die Pfeiltasten bewegen es um ein Feld, R dreht es, M spiegelt es, die Leertaste hebt "
                   "es nach oben; die Eingabetaste stellt zurück. Ein Bildschirmleser hört zum gewählten Teil seine Felder "
                   "Zeile für Zeile, welche davon außerhalb des Umrisses liegen und mit welchen Teilen es sich "
                   "überlappt; U liest ihm den Umriss Zeile für Zeile vor, Umschalt und eine Pfeiltaste das Brett "
                   "Feld für Feld, vom gewählten Teil aus: im Umriss oder außerhalb, frei oder unter welchem Teil."),
    ui::HelpUndo::Moves,
    QStringLiteral("ein Teil, abgelegt, gedreht oder gespiegelt."),
});
} // namespace
