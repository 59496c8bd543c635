#include "testsupport.h"

#include <QApplication>
#include <QTest>

namespace testing_support {

MessageRecorder::MessageRecorder()
{
    previous_ = ui::setMessageHandler([this](const QString &text) {
        messages << text;
        if (whileOpen)
            whileOpen(text);
    });
}

MessageRecorder::~MessageRecorder() { ui::setMessageHandler(std::move(previous_)); }

NoPauses::NoPauses()
{
    previous_ = ui::setPauseHandler([this](int ms) { total += ms; });
}

NoPauses::~NoPauses() { ui::setPauseHandler(std::move(previous_)); }

FakeClock::FakeClock()
{
    ui::Clock c;
    c.utcTimeOfDay = [this] { return utc; };
    c.localTime = [this] { return local; };
    c.monotonicMs = [this] { return monotonic; };
    previous_ = ui::setClock(c);
}

FakeClock::~FakeClock() { ui::setClock(previous_); }

QImage grab(QWidget *w)
{
    QImage img(w->size(), QImage::Format_RGB32);
    img.fill(Qt::white);
    w->render(&img);
    return img;
}

ui::TColor pixelAt(const QImage &img, int x, int y) { return ui::fromRgb(img.pixel(x, y)); }

void showAndWait(QWidget *w)
{
    w->show();
    (void)QTest::qWaitForWindowExposed(w);
}

void leaveAndReturn(QWidget *w)
{
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(w, &deactivate);
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(w, &activate);
    w->hide();
    showAndWait(w);
}

} // namespace testing_support
