// The menu commands of the specimen plot windows: which items each answers and enables, the
// commands passed on to the list and site windows, Quit and Close, and copying, printing and
// saving the plots.
#include "windows/specimen/SpecimenPlotTestSupport.h"

#include "app/MenuItems.h"
#include "app/PdfPrintPort.h"
#include "app/WindowRegistry.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QMimeData>
#include <QPrinter>

namespace plottest {
namespace {

class PlotWindowMenusTest : public SpecimenPlotTest {
 protected:
  void SetUp() override {
    SpecimenPlotTest::SetUp();
    list = openMade({{"A", specimen("A", evenSteps(4))}, {"B", specimen("B", evenSteps(6))}});
    ASSERT_TRUE(list);
    e = eqOf(list);
    z = zijOf(list);
    ASSERT_TRUE(e && z);
  }
  void TearDown() override {
    setPrintPort(nullptr);
    SpecimenPlotTest::TearDown();
  }
  // The enabling pass with the window in front.
  void enableWith(VellWindow* w) {
    WindowRegistry::instance().bringToFront(w);
    ASSERT_EQ(app->frontWindow(), w);
    app->EnableMenuItems();
  }
  // Saves through the file dialog, answered with the path (or cancelled without one).
  void saveAs(SpecimenPlotWindow* w, const QString& path) {
    modal.set([path](QDialog& dialog) {
      auto* files = qobject_cast<QFileDialog*>(&dialog);
      if (!files || path.isEmpty()) return int(QDialog::Rejected);
      files->selectFile(path);
      return int(QDialog::Accepted);
    });
    w->_FileSaveAs_Action();
  }

  QPointer<SampleListWindow> list;
  QPointer<EQ_Plot_Window> e;
  QPointer<Zij_Plot_Window> z;
};

// Each window answers the shared sixteen items and its own: the equal-area window also the
// orthogonal window and the dipole (18), the orthogonal window also the equal-area window
// (17); neither answers its own kind.
TEST_F(PlotWindowMenusTest, EachWindowAnswersItsItems) {
  const char* shared[] = {"EditCopy",
                          "FileSaveAs",
                          "FileQuit",
                          "FilePrint",
                          "SampleHideUnselected",
                          "SampleShowAll",
                          "SampleLSQFit",
                          "WindowLSQList",
                          "WindowList",
                          "WindowCurrentFit",
                          "SampleNextSample",
                          "SamplePreviousSample",
                          "WindowJJ0",
                          "FileClose",
                          "WindowLocalityEqualArea",
                          "WindowLocalityList"};
  for (const char* name : shared) {
    EXPECT_TRUE(e->menuHandlers().has(name)) << name;
    EXPECT_TRUE(z->menuHandlers().has(name)) << name;
  }
  EXPECT_TRUE(e->menuHandlers().has("WindowOrtho"));
  EXPECT_TRUE(e->menuHandlers().has("PDF"));
  EXPECT_FALSE(e->menuHandlers().has("WindowEQarea"));
  EXPECT_TRUE(z->menuHandlers().has("WindowEQarea"));
  EXPECT_FALSE(z->menuHandlers().has("WindowOrtho"));
  EXPECT_FALSE(z->menuHandlers().has("PDF"));
}

// In front, each window enables what it answers: the other plot's Window item, never its own;
// the dipole only in the equal-area window and only where the site has a latitude, its caption
// telling what a choice will do; a new fit of the specimen through its site.
TEST_F(PlotWindowMenusTest, EnablingAndTheDipoleCaption) {
  enableWith(z);
  EXPECT_FALSE(MenuItems::PDF()->isEnabled());
  EXPECT_FALSE(MenuItems::WindowOrtho()->isEnabled());
  EXPECT_TRUE(MenuItems::WindowEQarea()->isEnabled());
  for (QAction* item :
       {MenuItems::EditCopy(), MenuItems::FileSaveAs(), MenuItems::FilePrint(),
        MenuItems::FileClose(), MenuItems::SampleShowAll(), MenuItems::SampleHideUnselected(),
        MenuItems::WindowList(), MenuItems::WindowLocalityList(), MenuItems::FileQuit(),
        MenuItems::WindowLSQList(), MenuItems::WindowLocalityEqualArea()})
    EXPECT_TRUE(item->isEnabled()) << item->text().toStdString();
  EXPECT_TRUE(MenuItems::SampleLSQFit()->isEnabled()) << "a new fit of the site's specimen";

  enableWith(e);
  EXPECT_TRUE(MenuItems::WindowOrtho()->isEnabled());
  EXPECT_FALSE(MenuItems::WindowEQarea()->isEnabled());
  EXPECT_TRUE(MenuItems::PDF()->isEnabled());
  EXPECT_EQ(MenuItems::PDF()->text(), "Show Axial Dipole");
  app->routeCommand("PDF");
  EXPECT_TRUE(e->pdfshown);
  EXPECT_EQ(MenuItems::PDF()->text(), "Hide Axial Dipole");
  app->routeCommand("PDF");
  EXPECT_FALSE(e->pdfshown);

  site->site().latitude = -999;
  enableWith(e);
  EXPECT_FALSE(MenuItems::PDF()->isEnabled());
  EXPECT_EQ(MenuItems::PDF()->text(), "Show Modern Dipole");
}

// Next and Previous Sample go to the list window's own command, which asks about unsaved
// changes first.
TEST_F(PlotWindowMenusTest, NextSampleAsksThroughTheListWindow) {
  enableWith(z);
  EXPECT_TRUE(MenuItems::SampleNextSample()->isEnabled());
  EXPECT_TRUE(MenuItems::SamplePreviousSample()->isEnabled());

  list->isChanged = true;
  events.answers = {Prompter::Answer::Cancel};
  EXPECT_TRUE(z->_SampleNextSample_Action());
  ASSERT_EQ(events.questions.size(), 1u);
  EXPECT_EQ(events.questions[0], "Save changes to A?");
  EXPECT_EQ(list->thisSample().fullname, "A");
  EXPECT_EQ(z->numPoints(), 5);

  events.answers = {Prompter::Answer::No};
  EXPECT_TRUE(e->_SamplePreviousSample_Action());
  EXPECT_EQ(events.questions.size(), 2u);
  EXPECT_EQ(list->thisSample().fullname, "B");
  EXPECT_EQ(z->numPoints(), 7);
  EXPECT_EQ(e->numPoints(), 6);
}

// A plot window whose list window is gone has no specimen list to move along or act on: every
// item that goes through the list window is disabled, in either plot window, while the items
// the plot answers itself stay enabled.
TEST_F(PlotWindowMenusTest, WithoutItsListWindowTheListsItemsAreDisabled) {
  delete list.data();
  ASSERT_TRUE(e && z) << "the plot windows outlive their list window";
  const struct {
    QAction* item;
    bool enabled;
    const char* rule;
  } cases[] = {
      {MenuItems::SampleNextSample(), false, "Next Sample moves along the list"},
      {MenuItems::SamplePreviousSample(), false, "Previous Sample moves along the list"},
      {MenuItems::SampleShowAll(), false, "Show All sets the list's step states"},
      {MenuItems::SampleHideUnselected(), false, "Hide Unselected sets the list's step states"},
      {MenuItems::WindowList(), false, "the list window itself"},
      {MenuItems::SampleLSQFit(), false, "a new fit of the list's specimen"},
      {MenuItems::EditCopy(), true, "Copy is the plot's own"},
      {MenuItems::FileClose(), true, "Close is the plot's own"},
  };
  for (VellWindow* w : {static_cast<VellWindow*>(z.data()), static_cast<VellWindow*>(e.data())}) {
    enableWith(w);
    for (const auto& c : cases)
      EXPECT_EQ(c.item->isEnabled(), c.enabled)
          << c.rule << " (" << w->metaObject()->className() << ")";
  }
}

// Commands passed on: the list window's states and windows, the site window.
TEST_F(PlotWindowMenusTest, CommandsReachTheListAndTheSite) {
  list->changeState(2, 2);
  e->_SampleHideUnselected_Action();
  EXPECT_EQ(states(list), (std::vector<long long>{0, 2, 0, 0, 0}));
  EXPECT_FALSE(e->pointControl(1)->isVisibleTo(e->EQareaPlot()));
  z->_SampleShowAll_Action();
  EXPECT_EQ(states(list), (std::vector<long long>{1, 2, 1, 1, 1}));
  list->hide();
  EXPECT_FALSE(z->_WindowList_Action());
  EXPECT_TRUE(list->isVisible());
  site->hide();
  EXPECT_TRUE(e->_WindowLocalityList_Action());
  EXPECT_TRUE(site->isVisible());
  // The site's fit list and locality window open through the site window, from either plot
  // window and from the list window.
  EXPECT_TRUE(e->_WindowLocalityEqualArea_Action());
  ASSERT_TRUE(site->myLocalityEQWindow);
  EXPECT_EQ(site->myLocalityEQWindow->windowKind(), WindowKind::SiteEQArea);
  EXPECT_TRUE(z->_WindowLSQList_Action());
  ASSERT_TRUE(site->LSQwindow);
  EXPECT_EQ(site->LSQwindow->windowKind(), WindowKind::LSQList);
  site->LSQwindow->close();
  site->myLocalityEQWindow->close();
  EXPECT_EQ(list->menuHandlers().call("WindowLSQList"), true);
  EXPECT_TRUE(site->LSQwindow);
  EXPECT_EQ(list->menuHandlers().call("WindowLocalityEqualArea"), true);
  EXPECT_TRUE(site->myLocalityEQWindow);
  // Export... shows the export field dialog over the list; cancelled, nothing is exported.
  QStringList shown;
  modal.set([&shown](QDialog& dialog) {
    shown << dialog.metaObject()->className();
    return int(QDialog::Rejected);
  });
  EXPECT_EQ(list->menuHandlers().call("FileExport"), false);
  EXPECT_EQ(shown, QStringList{"ExportSample"});
  z->close();
  EXPECT_FALSE(list->OrthoWind());
  // The orthogonal window's first load answers false, and so does the command.
  EXPECT_FALSE(e->_WindowOrtho_Action());
  EXPECT_TRUE(list->OrthoWind());
}

// Quit hides the list window and leaves the command to the application; Close on the only
// dependant of a hidden list window closes both.
TEST_F(PlotWindowMenusTest, QuitHidesTheListAndCloseTakesAHiddenListAlong) {
  EXPECT_FALSE(e->_FileQuit_Action());
  EXPECT_FALSE(list->isVisible());
  EXPECT_TRUE(list);
  EXPECT_FALSE(z->_FileClose_Action());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(z.isNull());
  EXPECT_TRUE(list) << "the equal-area window still holds it";
  EXPECT_FALSE(e->_FileClose_Action());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(e.isNull());
  EXPECT_TRUE(list.isNull());
}

// A copy is a picture of the plot, no text, drawn with the copy sizes (an equal-area 4.99 draws
// as 4, an orthogonal 11 as it stands); afterwards the canvas holds the site's screen set,
// not what it held before.
TEST_F(PlotWindowMenusTest, CopyDrawsWithTheCopySizesThenTheScreenSet) {
  VellPrefs& prefs = site->sitePrefs();
  prefs.PointEQCopySize = 4.99;
  prefs.LabelEQCopy = 3;
  prefs.OrthoCopyPointSize = 11;
  e->EQareaPlot()->StandardSymbolSize = 12;
  e->EQareaPlot()->drawLabel = 5;
  e->_EditCopy_Action();
  const QMimeData* copied = QApplication::clipboard()->mimeData();
  ASSERT_TRUE(copied && copied->hasImage());
  EXPECT_FALSE(copied->hasText());
  EXPECT_EQ(qvariant_cast<QImage>(copied->imageData()).size(), e->EQareaPlot()->pictureSize());
  EXPECT_EQ(e->EQareaPlot()->SymbolSize, 1) << "the copy drew with a point size of 4";
  EXPECT_EQ(e->EQareaPlot()->StandardSymbolSize, 7);
  EXPECT_EQ(e->EQareaPlot()->drawLabel, prefs.LabelEQScreen);

  z->ZijderPlot()->StandardSymbolSize = 3;
  z->_EditCopy_Action();
  const QMimeData* plot = QApplication::clipboard()->mimeData();
  ASSERT_TRUE(plot && plot->hasImage());
  EXPECT_FALSE(plot->hasText());
  EXPECT_EQ(qvariant_cast<QImage>(plot->imageData()).size(), z->ZijderPlot()->pictureSize());
  EXPECT_EQ(z->ZijderPlot()->symbolSize, 5) << "the copy drew with a point size of 11";
  EXPECT_EQ(z->ZijderPlot()->StandardSymbolSize, prefs.OrthoScreenPointSize);
}

// The first print of the run asks for the page setup and then prints; later prints, from
// either window, only ask the print dialog. Each leaves the screen set.
TEST_F(PlotWindowMenusTest, PageSetupOnceThenPrintsFromEitherWindow) {
  PdfPrintPort port(toQString(dir / "print.pdf"));
  setPrintPort(&port);
  site->sitePrefs().PointEQPrintSize = 3;
  EXPECT_TRUE(e->_FilePrint_Action());
  EXPECT_EQ(port.pageSetups, 1);
  EXPECT_EQ(port.printDialogs, 1);
  EXPECT_TRUE(app->PageSettings.isValid());
  EXPECT_GT(fs::file_size(dir / "print.pdf"), 0u);
  EXPECT_EQ(e->EQareaPlot()->StandardSymbolSize, 7);
  EXPECT_TRUE(z->_FilePrint_Action());
  EXPECT_TRUE(e->_FilePrint_Action());
  EXPECT_EQ(port.pageSetups, 1);
  EXPECT_EQ(port.printDialogs, 3);
}

// A cancelled page setup prints nothing and keeps no page setup; a cancelled print dialog
// prints nothing but keeps the page setup. Either way the answer is false.
TEST_F(PlotWindowMenusTest, ACancelledDialogPrintsNothing) {
  class Refusing : public PdfPrintPort {
   public:
    using PdfPrintPort::PdfPrintPort;
    bool printDialog(QPrinter& printer, QWidget* parent) override {
      PdfPrintPort::printDialog(printer, parent);
      return false;
    }
  };
  PdfPrintPort cancelling(toQString(dir / "a.pdf"));
  cancelling.setConfirm(false);
  setPrintPort(&cancelling);
  EXPECT_FALSE(e->_FilePrint_Action());
  EXPECT_EQ(cancelling.printDialogs, 0);
  EXPECT_FALSE(app->PageSettings.isValid());

  Refusing refusing(toQString(dir / "b.pdf"));
  setPrintPort(&refusing);
  EXPECT_FALSE(z->_FilePrint_Action());
  EXPECT_TRUE(app->PageSettings.isValid());
  EXPECT_FALSE(fs::exists(dir / "a.pdf"));
  EXPECT_FALSE(fs::exists(dir / "b.pdf"));
}

// The equal-area print is laid out at the printer's resolution: at 300 dots per inch a print
// point size of 7 draws its symbols, the dipole marker's too, with a half-size of 12.
TEST_F(PlotWindowMenusTest, AnEqualAreaPrintUsesThePrintersResolution) {
  class At300 : public PdfPrintPort {
   public:
    using PdfPrintPort::PdfPrintPort;
    bool printDialog(QPrinter& printer, QWidget* parent) override {
      PdfPrintPort::printDialog(printer, parent);
      printer.setResolution(300);
      return true;
    }
  };
  At300 port(toQString(dir / "300.pdf"));
  setPrintPort(&port);
  site->sitePrefs().PointEQPrintSize = 7;
  site->sitePrefs().PointEQScreenSize = 9;
  e->resetColors();
  e->_PDF_Action();
  std::vector<std::int64_t> drawn;
  e->EQareaPlot()->eqOn.DrawExtra = [&](QPainter& g) {
    drawn.push_back(e->EQareaPlot()->SymbolSize);
    e->EQareaPlot_DrawExtra(g);
  };
  EXPECT_TRUE(e->_FilePrint_Action());
  EXPECT_EQ(drawn, std::vector<std::int64_t>{12});
  EXPECT_EQ(e->EQareaPlot()->StandardSymbolSize, 9);
}

// Save As writes the plot at the canvas's size as the name's kind of file: a PNG picture, an
// SVG drawing or a PDF of one page; a cancelled dialog writes nothing.
TEST_F(PlotWindowMenusTest, SaveAsWritesTheChosenKindOfFile) {
  saveAs(e, toQString(dir / "net.png"));
  const QImage net(toQString(dir / "net.png"));
  EXPECT_EQ(net.size(), e->EQareaPlot()->pictureSize());
  saveAs(z, toQString(dir / "plot.png"));
  EXPECT_EQ(QImage(toQString(dir / "plot.png")).size(), z->ZijderPlot()->pictureSize());

  saveAs(z, toQString(dir / "plot.svg"));
  EXPECT_NE(testsupport::readFile(dir / "plot.svg").find("<svg"), std::string::npos);
  saveAs(e, toQString(dir / "net.pdf"));
  const std::string pdf = testsupport::readFile(dir / "net.pdf");
  EXPECT_EQ(pdf.rfind("%PDF", 0), 0u);
  EXPECT_NE(pdf.find("/Count 1"), std::string::npos);

  const auto before = std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator());
  saveAs(e, QString());
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), before);
  EXPECT_TRUE(events.messages.empty());
}

// A place that cannot be written is told, not taken for a saved picture.
TEST_F(PlotWindowMenusTest, SaveAsToAnUnwritablePlaceIsTold) {
  saveAs(e, toQString(dir / "no such folder" / "net.png"));
  ASSERT_EQ(events.messages.size(), 1u);
  EXPECT_EQ(events.messages[0].rfind("Could not save net.png: ", 0), 0u) << events.messages[0];
}

}  // namespace
}  // namespace plottest
