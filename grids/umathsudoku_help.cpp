// The help box (F1) of door 7: how it is played, its keys and its undo.
#include "grids/umathsudoku.h"
#include "ui/help.h"

namespace {
// A namespace-scope object, so its constructor runs during static initialisation and no function
// has to call it. The key text restates rules coded in Tfmathsudoku::eventFilter and arrowTo, so a
// change to the arrows there needs one here. The last text is a lower-case phrase naming what can
// be undone, not a full sentence, unlike the one passed with HelpUndo::None for door 21.
const ui::HelpRegistration help({
    Tfmathsudoku::kDoor,
    QStringLiteral("Die Vorgaben sind die Antworten auf das Quiz neben dem Brett („C7“ ist Zeile C, Spalte 7). "
                   "Klicke ein Feld an, tippe eine Ziffer (mehrere für Notizen) und bestätige; die Statuszeile "
                   "meldet Wiederholungen. „Hilfe geben“ trägt die möglichen Ziffern ein."),
    QStringLiteral("Eine Pfeiltaste öffnet den Editor des Nachbarfelds, auch aus dem Editor heraus (nicht "
                   "Bestätigtes fällt weg, wie bei einem Klick anderswohin); tippe Ziffern, die Eingabetaste "
                   "bestätigt. Im Editor bewegen Pfeiltaste links und rechts die Schreibmarke durch die Ziffern "
                   "und gehen erst vom Anfang oder Ende des Textes zum Nachbarfeld (der beim Öffnen angebotene, "
                   "ganz markierte Text zählt als beides); Pfeiltaste nach oben und nach unten gehen immer."),
    ui::HelpUndo::Moves,
    QStringLiteral("eine bestätigte Eingabe, Notizen eingeschlossen, und „Hilfe geben“. Im Editor nimmt Strg+Z "
                   "zuerst das Getippte zurück."),
});
} // namespace
