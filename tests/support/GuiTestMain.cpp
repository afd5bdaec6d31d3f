// Test main of the Qt side: one QApplication for all tests, always headless.
#include <gtest/gtest.h>
#include <QApplication>
#include <QTest>
#include <QWidget>

namespace {

// A click made with a modifier leaves the application believing the key is still down, which
// would turn a later test's selections into toggles when tests share this process: a plain
// click after each test ends that.
class ModifierReset : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo&) override {
    QWidget plain;
    QTest::mouseClick(&plain, Qt::LeftButton);
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new ModifierReset);
  return RUN_ALL_TESTS();
}
