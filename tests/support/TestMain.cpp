#include <gtest/gtest.h>

#include <QApplication>

#include "platform/Screen.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kit::initialise();
    return RUN_ALL_TESTS();
}
