/*
 * Builds the child widgets of a puzzle window at fixed pixel positions and adjusts how Qt's text
 * fields take text and mouse presses. The simple makers are layered: an info memo is a skipped
 * memo, which is a plain memo with its focus rules changed, and an info panel is a coloured panel
 * with a font. Colours go through each widget's palette, which is copied, changed and set back, so
 * later steps keep what earlier ones set. Each maker passes its parent to Qt, which then deletes
 * the widget along with that parent.
 */
#include "ui/controls.h"

#include "ui/accessibleparts.h"
#include "ui/fonts.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextCursor>
#include <QValidator>

namespace ui {

Memo::Memo(QWidget *parent) : QPlainTextEdit(parent) {}

bool Memo::canInsertFromMimeData(const QMimeData *source) const { return source && source->hasText(); }

void Memo::insertFromMimeData(const QMimeData *source)
{
    // Checked again here because QPlainTextEdit's paste comes straight to this method without
    // asking canInsertFromMimeData. Only the plain text is taken, so formatting in the source is
    // dropped.
    if (source && source->hasText())
        insertPlainText(source->text());
}

void Memo::mousePressEvent(QMouseEvent *e)
{
    // textCursor() returns a copy: moving it changes nothing on screen until setTextCursor().
    QTextCursor selection = textCursor();
    if (e->button() == Qt::LeftButton && !(e->modifiers() & Qt::ShiftModifier) && selection.hasSelection()) {
        const int at = cursorForPosition(e->position().toPoint()).position();
        // Both ends count as inside: with positions 3 to 7 selected, a press at 3 or 7 also clears
        // the selection. Shift is left out above because it extends the selection from its anchor.
        if (at >= selection.selectionStart() && at <= selection.selectionEnd()) {
            selection.setPosition(at);
            setTextCursor(selection);
        }
    }
    // Must come last: the base class decides between dragging and selecting by the selection it
    // finds.
    QPlainTextEdit::mousePressEvent(e);
}

void fillBackground(QWidget *w, TColor color)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, toQColor(color));
    w->setPalette(p);
    // Without this a plain child widget shows its parent's background, whatever its palette says.
    w->setAutoFillBackground(true);
}

void setWidgetFont(QWidget *w, const QString &classicName, int pixelHeight, unsigned style, TColor color)
{
    w->setFont(fontPx(classicName, pixelHeight, style));
    QPalette p = w->palette();
    // Labels draw with WindowText, edit fields and memos with Text; setting both lets one function
    // serve either kind.
    p.setColor(QPalette::WindowText, toQColor(color));
    p.setColor(QPalette::Text, toQColor(color));
    w->setPalette(p);
}

QLabel *makeLabel(QWidget *parent, int x, int y, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(false);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setContentsMargins(0, 0, 0, 0);
    // Measured with the font the label has now; a font set later does not resize it.
    label->adjustSize();
    label->move(x, y);
    return label;
}

QLabel *makeLabel(QWidget *parent, const QRect &geometry, const QString &text)
{
    QLabel *label = makeLabel(parent, geometry.x(), geometry.y(), text);
    // The box is at least as large as given, and never cuts a line off.
    label->resize(qMax(geometry.width(), label->width()), qMax(geometry.height(), label->height()));
    return label;
}

namespace {
// Qt's line edit keeps the line breaks of a pasted text and shows them as
// blanks, so "42" copied with its line end would read "42 ". A classic field
// keeps the pasted text up to its first line break.
class FirstLineOnly : public QValidator
{
public:
    using QValidator::QValidator;
    // Never refuses input, only edits it in place. Pasting "42\n17" between 9 and 5 gives
    // "942\n175" with the cursor at 6; the break is at 3, so three characters go, leaving "9425"
    // and the cursor at 3.
    State validate(QString &input, int &pos) const override
    {
        static const QRegularExpression lineBreak(QStringLiteral("[\\r\\n]"));
        const qsizetype first = input.indexOf(lineBreak);
        if (first < 0)
            return Acceptable;
        // The inserted text ends at the cursor: drop the rest of it from its
        // first line break on, and any other break with it.
        if (pos > first) {
            input.remove(first, pos - first);
            pos = int(first);
        }
        // The search resumes at the same index, since the next character has moved into it; both
        // halves of "\r\n" are found this way.
        for (qsizetype i = input.indexOf(lineBreak); i >= 0; i = input.indexOf(lineBreak, i)) {
            input.remove(i, 1);
            if (pos > i)
                --pos;
        }
        return Acceptable;
    }
};
} // namespace

// The edit owns the validator as its parent. A field holds one validator, so setting another later
// ends this filtering.
void keepFirstLine(QLineEdit *edit) { edit->setValidator(new FirstLineOnly(edit)); }

QLineEdit *makeEdit(QWidget *parent, const QRect &geometry)
{
    auto *edit = new QLineEdit(parent);
    edit->setGeometry(geometry);
    edit->setTextMargins(1, 0, 1, 0);
    keepFirstLine(edit);
    return edit;
}

QPushButton *makeButton(QWidget *parent, const QRect &geometry, const QString &text)
{
    auto *button = new QPushButton(text, parent);
    button->setGeometry(geometry);
    // Otherwise, in a dialog, Enter could press this button merely because it has the focus.
    button->setAutoDefault(false);
    return button;
}

QCheckBox *makeCheckBox(QWidget *parent, const QRect &geometry, const QString &text)
{
    auto *box = new QCheckBox(text, parent);
    box->setGeometry(geometry);
    return box;
}

Memo *makeMemo(QWidget *parent, const QRect &geometry, const QStringList &lines, bool readOnly)
{
    auto *memo = new Memo(parent);
    memo->setGeometry(geometry);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->document()->setDocumentMargin(2);
    memo->setReadOnly(readOnly);
    memo->setPlainText(lines.join(QLatin1Char('\n')));
    return memo;
}

QWidget *makePanel(QWidget *parent, const QRect &geometry, TColor color)
{
    auto *panel = new QWidget(parent);
    panel->setGeometry(geometry);
    fillBackground(panel, color);
    return panel;
}

QWidget *makeInfoPanel(QWidget *parent, const QRect &geometry)
{
    QWidget *panel = makePanel(parent, geometry, clPanel);
    setWidgetFont(panel, QStringLiteral("Verdana"), 13);
    return panel;
}

Memo *makeSkippedMemo(QWidget *parent, const QRect &geometry, const QStringList &lines, bool readOnly)
{
    Memo *memo = makeMemo(parent, geometry, lines, readOnly);
    memo->setFocusPolicy(Qt::ClickFocus);
    // Once clicked into, the memo would otherwise take Tab as a character and hold the keyboard
    // focus.
    memo->setTabChangesFocus(true);
    return memo;
}

Memo *makeInfoMemo(QWidget *panel, const QRect &geometry, const QStringList &lines)
{
    Memo *memo = makeSkippedMemo(panel, geometry, lines, false);
    memo->setFrameStyle(QFrame::NoFrame);
    setWidgetFont(memo, QStringLiteral("Verdana"), 12);
    // Read after setWidgetFont, so the text colour set there survives; Base is the colour behind a
    // memo's text.
    QPalette grey = memo->palette();
    grey.setColor(QPalette::Base, toQColor(clPanel));
    memo->setPalette(grey);
    memo->setAccessibleName(QStringLiteral("Aufgabe"));
    // A screen reader does not read a memo by itself: the task is the
    // window's story, read when it opens, unless the window tells another.
    if (panel->window()->accessibleDescription().isEmpty())
        tellStory(panel->window(), lines);
    return memo;
}

} // namespace ui
