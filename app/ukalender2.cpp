#include "app/ukalender2.h"

#include "app/doors.h"
#include "app/random.h"
#include "app/uergebnis.h"
#include "ui/help.h"
#include "ui/pictures.h"
#include "ui/window.h"

#include <QAction>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QPushButton>
#include <malloc.h>
#include <memory>

namespace {
constexpr int kClientWidth = 872;
constexpr int kClientHeight = 472;
constexpr int kFrameTop = 98;

const QString kFont = QStringLiteral("Verdana");
const QString kHeading = QStringLiteral("Radevorozavaduz");
} // namespace

Tfadvent::Tfadvent(std::function<QDialog *(int)> open) : open_(std::move(open))
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QStringLiteral("Knobelfenster"));
    setAccessibleName(windowTitle()); // also while minimised, when Qt names it by nothing
    setFixedSize(kClientWidth, kClientHeight);
    ui::setWidgetFont(this, kFont, 12);
    QPalette p = palette();
    p.setColor(QPalette::Window, ui::toQColor(ui::clPanel));
    setPalette(p);
    setAutoFillBackground(true);

    pb3_ = new ui::PaintBox(this, QRect(0, 0, kClientWidth, kClientHeight));
    pb3_->onPaint = [this](ui::Canvas &c) { PB3Paint(c); };
    pb3_->setKeepsImage(false); // painted seldom: no need to hold 1.6 MB between paints
    pb3_->setAccessibleName(QStringLiteral("Adventskalender mit 24 Türen"));
    image1_ = new ui::PictureBox(this, 400, 8, ui::picture(QStringLiteral("GARLAND")));
    image1_->setAccessibleName(QStringLiteral("Girlande"));

    for (int door = 1; door <= 24; ++door) {
        auto *b = ui::makeButton(this, QRect(0, 0, 97, 25), doorInfo(door).buttonCaption);
        b->setObjectName(QStringLiteral("Button%1").arg(door));
        connect(b, &QPushButton::clicked, this, [this, b] { Button1Click(b); });
        b->installEventFilter(this);
        buttons_[std::size_t(door - 1)] = b;
    }
    nameDoors();
    // F1 shows the calendar's help; Ctrl+Q ends the program as the close box does.
    addKey(QKeySequence(Qt::Key_F1), [] { ui::showHelp(0); });
    addKey(QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { close(); });
    // A valid order before the first paint; FormActivate shuffles it.
    for (int k = 1; k <= 24; ++k)
        DoorOrder[std::size_t(k)] = k;
    image1_->raise();
}

void Tfadvent::addKey(const QKeySequence &key, std::function<void()> handler)
{
    auto *action = new QAction(this);
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, [h = std::move(handler)] { h(); });
    addAction(action);
}

bool Tfadvent::event(QEvent *e)
{
    if ((e->type() == QEvent::WindowActivate || e->type() == QEvent::Show) && !activated_) {
        activated_ = true;
        if (QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen())
            move(s->availableGeometry().center() - QPoint(width() / 2, height() / 2));
        FormActivate();
    }
    return QWidget::event(e);
}

void Tfadvent::FormActivate()
{
    for (int k = 1; k <= 24; ++k)
        DoorOrder[std::size_t(k)] = k;
    SeedFromClock();
    for (int pass = 0; pass < 100; ++pass) {
        const int a = RandomInt(24) + 1;
        const int b = RandomInt(24) + 1;
        if (a != b)
            std::swap(DoorOrder[std::size_t(a)], DoorOrder[std::size_t(b)]);
    }
    for (int k = 1; k <= 24; ++k) {
        auto *b = findChild<QPushButton *>(QStringLiteral("Button%1").arg(DoorOrder[std::size_t(k)]));
        b->move(((k - 1) % 6) * 124 + 74, ((k - 1) / 6) * 88 + 150);
    }
    pb3_->update();
}

bool Tfadvent::eventFilter(QObject *watched, QEvent *e)
{
    if (e->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, e);
    const auto *key = static_cast<QKeyEvent *>(e);
    auto *button = qobject_cast<QPushButton *>(watched);
    if (!button || (key->modifiers() & ~Qt::KeypadModifier))
        return QWidget::eventFilter(watched, e);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        button->click();
        return true;
    }
    int step = 0;
    switch (key->key()) {
    case Qt::Key_Left: step = -1; break;
    case Qt::Key_Right: step = 1; break;
    case Qt::Key_Up: step = -6; break;
    case Qt::Key_Down: step = 6; break;
    default: return QWidget::eventFilter(watched, e);
    }
    // Cell k (1..24) of the grid, row by row; the focus stops at the edges.
    for (int k = 1; k <= 24; ++k) {
        if (buttons_[std::size_t(DoorOrder[std::size_t(k)] - 1)] != button)
            continue;
        const int column = (k - 1) % 6;
        const int to = k + step;
        const bool inRow = step == 1 ? column < 5 : step == -1 ? column > 0 : true;
        if (inRow && to >= 1 && to <= 24)
            buttons_[std::size_t(DoorOrder[std::size_t(to)] - 1)]->setFocus(Qt::TabFocusReason);
        break;
    }
    return true;
}

// A screen reader hears each door's number and name, and whether it is solved.
void Tfadvent::nameDoors()
{
    for (int door = 1; door <= 24; ++door) {
        QString name = QStringLiteral("Tür %1: %2").arg(door).arg(doorInfo(door).buttonCaption);
        if (IsDoorSolved(door))
            name += QStringLiteral(", gelöst");
        QPushButton *b = buttons_[std::size_t(door - 1)];
        if (b->accessibleName() != name)
            b->setAccessibleName(name);
    }
}

void Tfadvent::PB3Paint(ui::Canvas &c) const
{
    const int w = c.width() / 7;
    const int h = (c.height() - 30) / 5;

    c.setPenColor(ui::clRed);
    c.setPenWidth(1);
    c.setBrushColor(ui::clWhite);
    for (int col = 0; col < 6; ++col)
        for (int row = 0; row < 4; ++row)
            c.rectangle(w / 2 + col * w, kFrameTop + row * h, w / 2 + (col + 1) * w - 4, kFrameTop + (row + 1) * h - 4);

    c.setBrushStyle(ui::BrushStyle::Clear);
    c.setFont(kFont, 22, ui::fsBold | ui::fsItalic, ui::clNavy);
    c.textOut(w / 2 + 15, 35, kHeading);

    c.setFont(QStringLiteral("Wingdings"), 18, ui::fsNone, ui::clBlue);
    for (int k = 1; k <= 24; ++k) {
        const int col = (k - 1) % 6, row = (k - 1) / 6;
        const int door = DoorOrder[std::size_t(k)];
        c.setFontSize(18);
        DrawDoorNumber(c, (col + 1) * w, kFrameTop + row * h + 9, QString::number(door));
        if (IsDoorSolved(door))
            c.textOut((col + 1) * w + 36, kFrameTop + row * h, QStringLiteral("T"));
    }
}

void Tfadvent::DrawDoorNumber(ui::Canvas &c, int x, int y, const QString &number)
{
    const int nominal = number.size() == 1 ? 29 : 60;
    int p = x - nominal / 2 - 1;
    for (QChar ch : number) {
        const QImage &digit = ui::picture(QStringLiteral("z") + ch);
        c.draw(p, y - 4, digit);
        p += int(digit.width() / digit.devicePixelRatio());
    }
}

void Tfadvent::Button1Click(QPushButton *sender)
{
    for (int door = 1; door <= 24; ++door) {
        if (sender == buttons_[std::size_t(door - 1)]) {
            ShowForm([this, door] { return open_(door); });
            return;
        }
    }
}

namespace {
// Shows a window modally until it closes. A window may close while it is
// being shown (a door that lets pending events run while it sets itself up,
// and the player closes it meanwhile); QDialog::exec would then wait for good
// on a window no one can see, so the loop runs only while it is open.
void runModal(QDialog &window)
{
    QEventLoop loop;
    QObject::connect(&window, &QDialog::finished, &loop, &QEventLoop::quit);
    window.setWindowModality(Qt::ApplicationModal);
    window.show();
    if (window.isVisible())
        loop.exec(QEventLoop::DialogExec);
}
} // namespace

void Tfadvent::ShowForm(const WindowFactory &make)
{
    setWindowState(windowState() | Qt::WindowMinimized);
    ++openDoors_;
    {
        // Destroyed however the modal loop ends.
        std::unique_ptr<QDialog> window(make());
        if (window) {
            // The calendar comes back as soon as the window is closed, even
            // when an event loop inside the window (a drag, a message) is
            // still running and keeps the modal loop from ending for a while.
            bool closed = false;
            connect(window.get(), &QDialog::finished, this, [this, &closed] {
                if (closed)
                    return;
                closed = true;
                doorClosed();
            });
            runModal(*window);
            if (!closed) {
                closed = true;
                doorClosed();
            }
        } else {
            doorClosed();
        }
    }
    // A door's bitmaps are large and short-lived; once they are gone, the
    // heap gives their pages back, so the program does not grow with every
    // door opened.
    malloc_trim(0);
}

void Tfadvent::doorClosed()
{
    if (--openDoors_ > 0)
        return; // another door is open meanwhile: the calendar waits for it
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    activateWindow();
    nameDoors();
    pb3_->update();
}
