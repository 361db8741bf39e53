// The main of every GUI test program: widgets need a QApplication before the first of
// them is built. Runs on the platform that QT_QPA_PLATFORM names (offscreen under CTest).
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
