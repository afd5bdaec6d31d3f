/*
 * Tests page setup and printing through a PdfPrintPort that the fixture installs before each test
 * and removes after, writing its output into a temporary folder. The port stands in for the
 * dialogs. It answers with a confirm flag and an optional page layout, counts page setups and
 * print dialogs, and records the layout it was offered. The tests check four things: the app keeps
 * the last confirmed layout in PageSettings, it offers that layout to the next page setup, a
 * cancelled page setup changes nothing, and only the first print asks for a page setup.
 */
#include "ShellTestSupport.h"

#include "app/PdfPrintPort.h"

#include <QPainter>
#include <QPrinter>

using namespace shelltest;

namespace {

class Printing : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // Installed after the base set-up so the test's app meets this port; TearDown clears it before
    // the base tear-down.
    setPrintPort(&port);
  }
  void TearDown() override {
    setPrintPort(nullptr);
    ShellTest::TearDown();
  }
  QPageLayout landscapeA5() const {
    // Four different margins, so a layout that is mixed up on any one side compares unequal.
    return QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Landscape, QMarginsF(5, 6, 7, 8));
  }

  testsupport::TempDir dir;
  // Declared after dir, so members are built in that order and the folder exists before the port
  // gets its path.
  PdfPrintPort port{QString::fromStdString((dir / "out.pdf").string())};
};

TEST_F(Printing, PageSetupStartsFromTheLastConfirmedOne) {
  port.setPageLayout(landscapeA5());
  EXPECT_TRUE(app->FilePageSetup_Action());
  EXPECT_EQ(app->PageSettings, landscapeA5());
  // The port now offers no layout of its own, so the layout it records next can only come from the
  // app's kept PageSettings.
  port.setPageLayout(std::nullopt);
  EXPECT_TRUE(app->FilePageSetup_Action());
  EXPECT_EQ(port.pageSetups, 2);
  EXPECT_EQ(port.layoutOffered, landscapeA5());
}

TEST_F(Printing, CancelledPageSetupKeepsTheSettings) {
  port.setConfirm(false);
  EXPECT_TRUE(app->FilePageSetup_Action());
  // A cancelled first page setup still returns true, but PageSettings stays invalid.
  EXPECT_FALSE(app->PageSettings.isValid());
  port.setConfirm(true);
  port.setPageLayout(landscapeA5());
  app->FilePageSetup_Action();
  port.setConfirm(false);
  port.setPageLayout(std::nullopt);
  EXPECT_TRUE(app->FilePageSetup_Action());
  EXPECT_EQ(app->PageSettings, landscapeA5());
}

TEST_F(Printing, TheFirstPrintAsksForAPageSetupAndCancelPrintsNothing) {
  port.setConfirm(false);
  QPrinter printer(QPrinter::HighResolution);
  // With no kept page setup, setUpPrinter asks for one first; cancelling it returns false before
  // any print dialog is opened.
  EXPECT_FALSE(app->setUpPrinter(printer, nullptr));
  EXPECT_EQ(port.pageSetups, 1);
  EXPECT_EQ(port.printDialogs, 0);
  EXPECT_FALSE(app->PageSettings.isValid());
}

TEST_F(Printing, PrintsToPdfWithTheKeptPageSetup) {
  port.setPageLayout(landscapeA5());
  {
    QPrinter printer(QPrinter::HighResolution);
    ASSERT_TRUE(app->setUpPrinter(printer, nullptr));
    EXPECT_EQ(port.pageSetups, 1);
    QPainter painter(&printer);
    painter.drawText(100, 100, "Vellacor");
  }
  // The block has ended, so the painter and printer have been destroyed and the file is complete
  // before it is read.
  std::string pdf = testsupport::readFile(dir / "out.pdf");
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");

  // Later prints reuse the page setup without asking again.
  QPrinter again(QPrinter::HighResolution);
  ASSERT_TRUE(app->setUpPrinter(again, nullptr));
  EXPECT_EQ(port.pageSetups, 1);
  // Two print dialogs, one for each print, while page setups stay at one.
  EXPECT_EQ(port.printDialogs, 2);
  EXPECT_EQ(again.pageLayout().orientation(), QPageLayout::Landscape);
}

}  // namespace
