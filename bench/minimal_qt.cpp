// The yardstick for start-up time and memory: the smallest Qt Widgets
// program that shows one empty window of the calendar's size.
#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget w;
    w.setWindowTitle(QStringLiteral("Minimal"));
    w.setFixedSize(872, 472);
    w.show();
    return app.exec();
}
