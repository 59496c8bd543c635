#pragma once
// The frame the riddle windows share: a fixed white window in Verdana 13 px
// with a story text, perhaps a picture, entry fields and a check button that
// Enter presses from any field. The fields are empty at every opening (each
// opening is a new window). A right answer marks the door, shows its
// confirmation and closes the window; a wrong one says so and changes nothing.
#include "ui/window.h"

#include <QList>
#include <QRect>
#include <QStringList>
#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace ui {
class PictureBox;
}

namespace riddles {

inline const QString kRiddleFont = QStringLiteral("Verdana");
constexpr int kRiddleFontPx = 13;

class RiddleWindow : public ui::PuzzleWindow {
    Q_OBJECT
public:
    // The riddle of door 1..24, captioned as the door table says.
    RiddleWindow(int door, int clientWidth, int clientHeight);

    // The entry fields in the order the check reads them.
    const QList<QLineEdit *> &entryFields() const { return fields_; }
    QStringList entryTexts() const;

protected:
    // A label that sizes itself to its text.
    QLabel *label(const char *name, int x, int y, const QString &text);
    // A label of several lines in a box at least as large as given.
    QLabel *label(const char *name, const QRect &box, const QStringList &lines);
    // An entry field; fields are read in the order they are made, and Tab
    // visits them in that order too. A screen reader calls it by the label
    // beside it (its text without a trailing colon), which also becomes the
    // label's buddy; or by a name of its own where one label stands for
    // several fields.
    QLineEdit *field(const char *name, const QRect &box, QLabel *label);
    QLineEdit *field(const char *name, const QRect &box, const QString &accessibleName);
    // A multi-line text that the player can click into but Tab passes by,
    // called by what it holds ("Aufgabe").
    QPlainTextEdit *memo(const char *name, const QRect &box, const QStringList &lines, bool readOnly,
                         const QString &accessibleName);
    // A picture of the given box, empty while the picture does not exist,
    // called by what it shows.
    ui::PictureBox *pictureBox(const char *name, const QRect &box, const QString &pictureName,
                               const QString &accessibleName, bool transparent = false, bool stretch = false);
    // The check button: the window's default button, so Enter presses it.
    QPushButton *checkButton(const char *name, const QRect &box, const QString &text, std::function<void()> onClick);

    // The end of every check: right wins the door (marks it, confirms and
    // closes); wrong shows the wrong-result message and changes nothing.
    void verdict(bool right, const QString &confirmation);

private:
    QList<QLineEdit *> fields_;
};

} // namespace riddles
