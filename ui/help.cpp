/*
 * Collects the help entries in one table indexed by door number and builds the help box's text
 * from them on demand. Registrations fill the table, doorHelp decides whether an entry counts, and
 * helpText joins its paragraphs with the shared sentences for showHelp to display.
 */
#include "ui/help.h"

#include "app/doortable.h"
#include "ui/platform.h"

#include <array>

namespace ui {

namespace {
// A static local is built at first use, so static registration objects in other source files can
// fill it whatever order they are initialised in. Slot 0 is the calendar, 1 to 24 are the doors.
std::array<DoorHelp, 25> &table()
{
    static std::array<DoorHelp, 25> entries;
    return entries;
}

// For Moves, undoWhat stands in mid-paragraph and must bring its own full stop: "ein Zug." gives
// "Ein Schritt ist hier ein Zug. Ist die Tür gelöst". In the other cases it is an optional
// sentence at the end.
QString undoParagraph(const DoorHelp &help)
{
    const QString more = help.undoWhat.isEmpty() ? QString() : QLatin1Char(' ') + help.undoWhat;
    switch (help.undo) {
    case HelpUndo::Moves:
        return QStringLiteral("Rückgängig: Strg+Z nimmt den letzten Schritt zurück, Strg+Y oder Strg+Umschalt+Z "
                              "macht ihn wieder. Ein Schritt ist hier %1 Ist die Tür gelöst, tun die Tasten "
                              "nichts mehr.")
            .arg(help.undoWhat);
    case HelpUndo::Fields:
        return QStringLiteral("Rückgängig: Die Tür selbst nimmt nichts zurück; in einem Eingabefeld nimmt Strg+Z "
                              "das Getippte zurück, Strg+Umschalt+Z macht es wieder.") +
               more;
    case HelpUndo::None:
        break;
    }
    return QStringLiteral("Rückgängig: Diese Tür hat kein Rückgängig.") + more;
}
} // namespace

HelpRegistration::HelpRegistration(DoorHelp help)
{
    // A number outside 0 to 24 is dropped silently; a second entry for the same door replaces the
    // first.
    if (help.door >= 0 && help.door <= 24)
        table()[std::size_t(help.door)] = std::move(help);
}

const DoorHelp *doorHelp(int door)
{
    // An empty play text marks a slot as unregistered, so an entry that fills only its other
    // fields counts as no help.
    if (door < 0 || door > 24 || table()[std::size_t(door)].play.isEmpty())
        return nullptr;
    return &table()[std::size_t(door)];
}

QString helpText(int door)
{
    const DoorHelp *help = doorHelp(door);
    if (!help)
        return {};
    QStringList paragraphs;
    if (door == 0) {
        paragraphs << QStringLiteral("Hilfe zum Adventskalender") << help->play
                   << QStringLiteral("Tasten: %1").arg(help->keys)
                   << QStringLiteral("F1 zeigt diese Hilfe. Strg+Q beendet das Programm, wie das Schließfeld "
                                     "des Kalenders.")
                   << help->about;
    } else {
        const DoorInfo &info = doorInfo(door);
        // The window's caption beside the button's, where the two differ.
        const QString names = info.windowCaption == info.buttonCaption
                                  ? info.buttonCaption
                                  : QStringLiteral("%1 (%2)").arg(info.buttonCaption, info.windowCaption);
        // The names go in last, so a percent sign in a caption is not taken for a placeholder.
        // Door 3 with captions A and B gives "Hilfe zu Tür 3: A (B)".
        paragraphs << QStringLiteral("Hilfe zu Tür %1: %2").arg(door).arg(names)
                   << help->play << QStringLiteral("Tasten: %1").arg(help->keys) << undoParagraph(*help)
                   << QStringLiteral("F1 zeigt diese Hilfe. Strg+W schließt das Fenster, wie sein Schließfeld; "
                                     "die Tür bleibt dabei ungelöst.");
    }
    return paragraphs.join(QStringLiteral("\n\n"));
}

void showHelp(int door)
{
    const QString text = helpText(door);
    if (!text.isEmpty())
        showMessage(text);
}

} // namespace ui
