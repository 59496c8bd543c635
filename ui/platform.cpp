#include "ui/platform.h"

#include "ui/fonts.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleOption>
#include <QStyleFactory>
#include <QThread>
#include <QTranslator>
#include <cstring>

namespace ui {

namespace {
MessageHandler &messageHandler()
{
    static MessageHandler handler;
    return handler;
}

Clock realClock()
{
    Clock c;
    c.utcTimeOfDay = [] { return QDateTime::currentDateTimeUtc().time(); };
    c.localTime = [] { return QTime::currentTime(); };
    c.monotonicMs = [] {
        static QElapsedTimer timer;
        if (!timer.isValid())
            timer.start();
        return timer.elapsed();
    };
    return c;
}

Clock &currentClock()
{
    static Clock c = realClock();
    return c;
}

PauseHandler &pauseHandler()
{
    static PauseHandler handler;
    return handler;
}
} // namespace

void showMessage(const QString &text)
{
    if (messageHandler()) {
        messageHandler()(text);
        return;
    }
    runMessageBox(text);
}

void runMessageBox(const QString &text, const std::function<void(QWidget *box)> &opened)
{
    QMessageBox box(QMessageBox::NoIcon, kApplicationTitle, text, QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    // Wide enough for its caption, which a short sentence alone would cut off.
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
        grid->addItem(new QSpacerItem(280, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                      grid->columnCount());
    if (opened)
        opened(&box);
    box.exec();
}

MessageHandler setMessageHandler(MessageHandler handler)
{
    MessageHandler old = std::move(messageHandler());
    messageHandler() = std::move(handler);
    return old;
}

const Clock &clock() { return currentClock(); }

Clock setClock(Clock replacement)
{
    Clock old = currentClock();
    const Clock real = realClock();
    currentClock().utcTimeOfDay = replacement.utcTimeOfDay ? replacement.utcTimeOfDay : real.utcTimeOfDay;
    currentClock().localTime = replacement.localTime ? replacement.localTime : real.localTime;
    currentClock().monotonicMs = replacement.monotonicMs ? replacement.monotonicMs : real.monotonicMs;
    return old;
}

void pause(int milliseconds)
{
    if (pauseHandler()) {
        pauseHandler()(milliseconds);
        return;
    }
    if (milliseconds > 0)
        QThread::msleep(static_cast<unsigned long>(milliseconds));
}

PauseHandler setPauseHandler(PauseHandler handler)
{
    PauseHandler old = std::move(pauseHandler());
    pauseHandler() = std::move(handler);
    return old;
}

Keyboard &Keyboard::instance()
{
    static Keyboard keyboard;
    return keyboard;
}

void Keyboard::install(QApplication &app) { app.installEventFilter(this); }

bool Keyboard::wasPressed(int qtKey) { return pressed_.remove(qtKey); }

void Keyboard::forgetAll()
{
    down_.clear();
    pressed_.clear();
}

bool Keyboard::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        // Every key event passes the filter once per widget it is sent to; the
        // state is a set, so seeing it twice does no harm.
        auto *key = static_cast<QKeyEvent *>(event);
        if (!key->isAutoRepeat()) {
            down_.insert(key->key());
            pressed_.insert(key->key());
        }
        break;
    }
    case QEvent::KeyRelease: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (!key->isAutoRepeat())
            down_.remove(key->key());
        break;
    }
    case QEvent::ApplicationDeactivate:
        forgetAll();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void choosePlatform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

namespace {
// The few texts Qt itself shows in this program: the edit menus of fields
// and memos and the key names in them. Built in, so no translation file is
// needed and the program stays German on any desktop.
class GermanTexts : public QTranslator
{
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        static const struct { const char *source, *german; } edit[] = {
            {"&Undo", "&Rückgängig"},   {"&Redo", "&Wiederholen"}, {"Cu&t", "&Ausschneiden"},
            {"&Copy", "&Kopieren"},     {"&Paste", "&Einfügen"},   {"Delete", "&Löschen"},
            {"Select All", "Alles &markieren"},
        };
        static const struct { const char *source, *german; } keys[] = {
            {"Ctrl", "Strg"}, {"Shift", "Umschalt"}, {"Del", "Entf"}, {"Ins", "Einfg"},
        };
        const QByteArray ctx(context);
        if (ctx == "QLineEdit" || ctx == "QWidgetTextControl") {
            for (const auto &t : edit)
                if (std::strcmp(t.source, source) == 0)
                    return QString::fromUtf8(t.german);
        } else if (ctx == "QShortcut") {
            for (const auto &t : keys)
                if (std::strcmp(t.source, source) == 0)
                    return QString::fromUtf8(t.german);
        }
        return {};
    }
};
} // namespace

namespace {
// Fusion keeps each button face it draws in the pixmap cache, under a key
// made from the palette's cache key. A widget whose palette is resolved
// against its parent's gets a palette of its own, with the same colours but
// a key of its own: the calendar's 24 door buttons drew 24 faces and kept 24
// pictures. Here buttons of the same colours are drawn with one palette, so
// the face is drawn once and kept once.
class SharedButtonFaces : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (element == PE_PanelButtonCommand)
            if (const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option)) {
                QStyleOptionButton same(*button);
                same.palette = shared(button->palette);
                QProxyStyle::drawPrimitive(element, &same, painter, widget);
                return;
            }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

private:
    // The kept palette with these colours; a handful are kept, newest last.
    const QPalette &shared(const QPalette &palette) const
    {
        for (const QPalette &known : palettes_)
            if (known == palette)
                return known;
        if (palettes_.size() == kKept)
            palettes_.removeFirst();
        palettes_.append(palette);
        return palettes_.last();
    }

    static constexpr qsizetype kKept = 8;
    mutable QList<QPalette> palettes_;
};
} // namespace

QStyle *makeStyle(QStyle *base) { return new SharedButtonFaces(base); }

void initApplication(QApplication &app)
{
    app.installTranslator(new GermanTexts(&app));
    useOwnFontConfiguration();
    // The task-bar name; the display name stays unset, or X11 window titles
    // would carry it too.
    QCoreApplication::setApplicationName(kApplicationTitle);
    // The desktop entry, named after the AppStream id.
    QGuiApplication::setDesktopFileName(QStringLiteral("de.knobelfenster.knobelfenster"));
    app.setStyle(makeStyle(QStyleFactory::create(QStringLiteral("Fusion"))));

    QPalette p;
    p.setColor(QPalette::Window, QColor(240, 240, 240));
    p.setColor(QPalette::WindowText, Qt::black);
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::AlternateBase, QColor(245, 245, 245));
    p.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    p.setColor(QPalette::ToolTipText, Qt::black);
    p.setColor(QPalette::Text, Qt::black);
    p.setColor(QPalette::Button, QColor(240, 240, 240));
    p.setColor(QPalette::ButtonText, Qt::black);
    p.setColor(QPalette::BrightText, Qt::red);
    p.setColor(QPalette::Highlight, QColor(0, 120, 215));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, QColor(0, 0, 255));
    p.setColor(QPalette::PlaceholderText, QColor(128, 128, 128));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(120, 120, 120));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(120, 120, 120));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(120, 120, 120));
    app.setPalette(p);
    app.setFont(fontPx(QStringLiteral("MS Sans Serif"), 11));

    Keyboard::instance().install(app);
}

} // namespace ui
