// The yardstick for start-up time and memory: the smallest Qt Widgets
// program that shows one window of the calendar's size, filled with one
// colour so its first paint can be seen from outside.
#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget w;
    w.setWindowTitle(QStringLiteral("Minimal"));
    w.setFixedSize(872, 472);
    QPalette palette = w.palette();
    palette.setColor(QPalette::Window, QColor(0x12, 0x34, 0x56));
    w.setPalette(palette);
    w.setAutoFillBackground(true);
    w.show();
    return app.exec();
}
