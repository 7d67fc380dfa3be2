#include <gtest/gtest.h>

#include <QApplication>

// One application for all the window tests of an executable. Without a display
// the offscreen platform serves, also when CTest lists the tests.
int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
