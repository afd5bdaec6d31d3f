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
  // The tests draw on a screen of their own, one device pixel to a logical pixel at the
  // platform's own resolution, and read their pictures at logical pixels: a desktop's scale
  // and font resolution settings, meant for its own screens, stay out of it.
  for (const char* setting :
       {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR",
        "QT_ENABLE_HIGHDPI_SCALING", "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_FONT_DPI",
        "QT_USE_PHYSICAL_DPI"})
    qunsetenv(setting);
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new ModifierReset);
  return RUN_ALL_TESTS();
}
