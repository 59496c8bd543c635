// Test entry: a QApplication on the offscreen platform, set up as the program
// sets itself up, then every test.
#include "ui/platform.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    ui::initApplication(app);
    return RUN_ALL_TESTS();
}
