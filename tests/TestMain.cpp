#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // The tests run without a display; the program itself never reads this.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
