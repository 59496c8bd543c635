#pragma once
// The entry of the programs that draw without a screen: the build's picture
// and icon steps and the screenshots. They take the output as their first
// argument, run on the offscreen platform whatever the desktop offers, and
// make their application before anything draws.
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Runs body(app, arguments) in an App on the offscreen platform; arguments are
// the command line's after the program's name. Returns 2 without an output.
template <class App, class Body>
int offscreenMain(int argc, char **argv, Body body)
{
    if (argc < 2)
        return 2;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    App app(qtArgc, argv);
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return body(app, arguments);
}
