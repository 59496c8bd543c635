#pragma once
// The controls puzzle windows are built from, placed in client pixels.
#include "ui/color.h"
#include "ui/fonts.h"

#include <QPlainTextEdit>
#include <QRect>
#include <QStringList>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {

// A multi-line text field. A paste or drop inserts only a source that holds
// text: Qt 6.4 crashes on a paste from an empty clipboard otherwise. Its text
// is selected and copied, never dragged away: a press in the selection starts
// a new selection there, so no move can start a drag-and-drop (whose loop
// would hold the window until the next click).
class Memo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit Memo(QWidget *parent = nullptr);

protected:
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
    void mousePressEvent(QMouseEvent *e) override;
};

QLabel *makeLabel(QWidget *parent, int x, int y, const QString &text);          // sizes itself to the text
QLabel *makeLabel(QWidget *parent, const QRect &geometry, const QString &text); // lines break only at '\n'
QLineEdit *makeEdit(QWidget *parent, const QRect &geometry);
// A single-line field takes only the first line of a pasted or dropped text.
void keepFirstLine(QLineEdit *edit);
QPushButton *makeButton(QWidget *parent, const QRect &geometry, const QString &text);
QCheckBox *makeCheckBox(QWidget *parent, const QRect &geometry, const QString &text);
// A multi-line text that neither wraps nor scrolls.
Memo *makeMemo(QWidget *parent, const QRect &geometry, const QStringList &lines, bool readOnly);
// A memo the player can click into but Tab passes by.
Memo *makeSkippedMemo(QWidget *parent, const QRect &geometry, const QStringList &lines, bool readOnly);
// A plain coloured panel.
QWidget *makePanel(QWidget *parent, const QRect &geometry, TColor color);
// The light grey info panel beside a play area, in Verdana 13 px.
QWidget *makeInfoPanel(QWidget *parent, const QRect &geometry);
// The story and rules text on an info panel: frameless, on the panel's grey,
// Verdana 12 px, skipped by Tab; a screen reader calls it "Aufgabe".
Memo *makeInfoMemo(QWidget *panel, const QRect &geometry, const QStringList &lines);
// A widget's background colour.
void fillBackground(QWidget *w, TColor color);
// Sets a widget's font from a classic family and pixel height.
void setWidgetFont(QWidget *w, const QString &classicName, int pixelHeight, unsigned style = fsNone,
                   TColor color = clBlack);

} // namespace ui
