#include <gtest/gtest.h>

#include <QApplication>

#include "app/accessible_form.h"
#include "app/keyboard.h"

// One application for all the window tests of an executable, with the
// program's keys, translations and screen-reader names. Without a display
// the offscreen platform serves, also when CTest lists the tests.
int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // as the program sets itself up
    tariff::load_ukrainian(app);
    tariff::install_program_keys(app);
    tariff::announce_form_controls();
    return RUN_ALL_TESTS();
}
