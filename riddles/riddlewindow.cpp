/*
 * Builds the widgets of a riddle window and turns the player's check into a win or a wrong-result
 * message. A subclass constructor calls the builders, which create a widget in client(), name it
 * and return it. Entry fields also go into fields_, so the order of creation is the order in which
 * entryTexts() hands them to the check. The check button runs the subclass's handler, which ends
 * in verdict().
 */
#include "riddles/riddlewindow.h"

#include "app/uergebnis.h"
#include "ui/pictures.h"
#include "ui/platform.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace riddles {

RiddleWindow::RiddleWindow(int door, int clientWidth, int clientHeight)
    : ui::PuzzleWindow(door, clientWidth, clientHeight, ui::clWhite)
{
    ui::setWidgetFont(this, kRiddleFont, kRiddleFontPx);
}

QStringList RiddleWindow::entryTexts() const
{
    // Stays empty in a window that makes no field, such as TForm8, which reads its entries from
    // its table instead.
    QStringList texts;
    for (const QLineEdit *f : fields_)
        texts << f->text();
    return texts;
}

QLabel *RiddleWindow::label(const char *name, int x, int y, const QString &text)
{
    QLabel *l = ui::makeLabel(client(), x, y, text);
    l->setObjectName(QLatin1String(name));
    return l;
}

QLabel *RiddleWindow::label(const char *name, const QRect &box, const QStringList &lines)
{
    QLabel *l = ui::makeLabel(client(), box, lines.join(QLatin1Char('\n')));
    l->setObjectName(QLatin1String(name));
    return l;
}

QLineEdit *RiddleWindow::field(const char *name, const QRect &box, QLabel *label)
{
    // The label needs its final text by now: the name is taken from it once, and a later change
    // does not reach the field.
    QString text = label->text().trimmed();
    if (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    QLineEdit *e = field(name, box, text);
    label->setBuddy(e);
    return e;
}

QLineEdit *RiddleWindow::field(const char *name, const QRect &box, const QString &accessibleName)
{
    QLineEdit *e = ui::makeEdit(client(), box);
    e->setObjectName(QLatin1String(name));
    e->setAccessibleName(accessibleName);
    fields_ << e;
    return e;
}

QPlainTextEdit *RiddleWindow::memo(const char *name, const QRect &box, const QStringList &lines, bool readOnly,
                                   const QString &accessibleName)
{
    QPlainTextEdit *m = ui::makeSkippedMemo(client(), box, lines, readOnly);
    m->setObjectName(QLatin1String(name));
    m->setAccessibleName(accessibleName);
    return m;
}

ui::PictureBox *RiddleWindow::pictureBox(const char *name, const QRect &box, const QString &pictureName,
                                         const QString &accessibleName, bool transparent, bool stretch)
{
    auto *p = new ui::PictureBox(client(), box, ui::picture(pictureName), transparent, stretch);
    p->setObjectName(QLatin1String(name));
    p->setAccessibleName(accessibleName);
    return p;
}

QPushButton *RiddleWindow::checkButton(const char *name, const QRect &box, const QString &text,
                                       std::function<void()> onClick)
{
    QPushButton *b = ui::makeButton(client(), box, text);
    b->setObjectName(QLatin1String(name));
    setDefaultButton(b);
    // The window is the context of the connection, so the handler is no longer called once the
    // window is gone. An empty onClick would throw at the click.
    connect(b, &QPushButton::clicked, this, [h = std::move(onClick)] { h(); });
    return b;
}

void RiddleWindow::verdict(bool right, const QString &confirmation)
{
    // While input is locked a check has no effect: neither a win nor the wrong-result message
    // follows.
    if (inputLocked())
        return;
    if (!right) {
        ShowWrongResult();
        return;
    }
    declareWin(confirmation);
}

} // namespace riddles
