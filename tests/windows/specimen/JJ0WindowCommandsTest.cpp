// The intensity-decay window's pointer, commands and pictures: the readout over panes and
// steps, the highlight mirrored across the panes, a click toggling a step through the list
// window, the menu commands and the zoom cursor, printing, copying with the J/J0 table, and
// saving the main pane.

#include "windows/specimen/SampleListTestSupport.h"

#include "app/AppPorts.h"
#include "app/AppResources.h"
#include "app/MainMenuBar.h"
#include "app/MenuItems.h"
#include "app/PdfPrintPort.h"
#include "app/WindowRegistry.h"
#include "canvas/CanvasPorts.h"
#include "canvas/CanvasTestSupport.h"
#include "canvas/J0Canvas.h"
#include "core/NumberText.h"
#include "support/ModifierKeysFake.h"
#include "support/VectorHelpers.h"
#include "windows/specimen/JJ0StepOverlay.h"
#include "windows/specimen/JJ0Window.h"
#include "windows/specimen/SplitterBar.h"

#include <QApplication>
#include <QClipboard>
#include <QEnterEvent>
#include <QFileDialog>
#include <QLabel>
#include <QMimeData>
#include <QPrinter>
#include <QTest>
#include <QTimer>

namespace specimentest {
namespace {

using canvastest::countColour;

const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);

class JJ0CommandsTest : public SampleListTest {
 protected:
  void SetUp() override {
    SampleListTest::SetUp();
    setCanvasPrompter(&events);
    JJ0Window::registerFactory();
  }
  void TearDown() override {
    setModifierKeys(nullptr);
    setPrintPort(nullptr);
    SampleListTest::TearDown();
    setCanvasPrompter(nullptr);
  }

  // A site of specimens ("S1" of count steps, and more), the list window of the first and its
  // J/J0 window.
  JJ0Window* openJJ0(const std::vector<std::pair<std::string, int>>& specimens) {
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& [name, count] : specimens)
      files.push_back({name, citSpecimen(name, errors(count))});
    site = open(citSite("Site", files));
    list = openSpecimen(site, QString::fromStdString(specimens.front().first));
    if (!list) return nullptr;
    list->OpenJJ0Window();
    return static_cast<JJ0Window*>(list->JJ0Wind());
  }
  JJ0Window* openJJ0(int count) { return openJJ0({{"S1", count}}); }

  // Puts one step's geographic direction and moment into the specimen.
  void setStep(int k, const std::string& id, double dec, double inc, double moment) {
    demagStep& s = *list->thisSample().measure[static_cast<std::size_t>(k)];
    s.id = id;
    s.geoDec = dec;
    s.geoInc = inc;
    s.moment = moment;
  }
  // The panes and splitters of a count of components with the component flow's shares, each
  // component pane labelled, and the specimen loaded again into the panes in use.
  // The directions lie along the geographic axes, so that a reload keeps the count.
  void useComponents(JJ0Window* j, int count) {
    j->numComponents = count;
    j->comp1 = j->comp1source = testsupport::vec(1, 0, 0);
    j->comp2 = j->comp2source = testsupport::vec(0, 1, 0);
    j->comp3 = j->comp3source = testsupport::vec(0, 0, 1);
    j->comp1Geo = j->comp2Geo = j->comp3Geo = true;
    j->Separator1Percent = count == 0 ? 0 : count == 1 ? 0.5 : 2.0 / 3;
    j->Separator2Percent = count >= 2 ? 1.0 / 3 : 0;
    j->Separator1()->setVisible(count >= 1);
    j->JJ0Panel1()->setVisible(count >= 1);
    j->Separator2()->setVisible(count >= 2);
    j->JJ0Panel2()->setVisible(count >= 2);
    j->RescalePanes();
    j->UpdateData(list->thisSample(), *list);
  }

  static J0Canvas* pane(JJ0Window* j, int k) {
    return k == 0 ? j->JJ0Plot() : k == 1 ? j->JJ0Panel1() : j->JJ0Panel2();
  }
  static JJ0StepOverlay* overlay(JJ0Window* j, int k, std::int64_t step) {
    return k == 0 ? j->PlotPointHere(step) : k == 1 ? j->Panel1Point(step) : j->Panel2Point(step);
  }
  static std::string readout(JJ0Window* j) { return j->IDtext()->text().toStdString(); }
  static QColor readoutColour(JJ0Window* j) {
    return j->IDtext()->palette().color(QPalette::WindowText);
  }
  static void setReadoutColour(JJ0Window* j, const QColor& c) {
    QPalette p = j->IDtext()->palette();
    p.setColor(QPalette::WindowText, c);
    j->IDtext()->setPalette(p);
  }
  // The pointer entering or leaving a pane as the desktop tells it.
  static void enterPane(QWidget* w) {
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(w, &enter);
  }
  static void leavePane(QWidget* w) {
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(w, &leave);
  }
  static std::string j0Text(double value) { return "J0 is " + NumberText::format(value, "#.00E+"); }

  // The lines of a table and the fields of each.
  static std::vector<std::vector<std::string>> fieldsOf(const std::string& table) {
    std::vector<std::vector<std::string>> out;
    std::size_t start = 0;
    while (start < table.size()) {
      const std::size_t end = table.find('\r', start);
      const std::string line = table.substr(start, end - start);
      std::vector<std::string> fields;
      std::size_t from = 0;
      for (;;) {
        const std::size_t tab = line.find('\t', from);
        fields.push_back(line.substr(from, tab - from));
        if (tab == std::string::npos) break;
        from = tab + 1;
      }
      out.push_back(fields);
      if (end == std::string::npos) break;
      start = end + 1;
    }
    return out;
  }

  // Closes a case's J/J0, list and site windows, so that the next case reads its specimen
  // afresh (a list window with a plot window open only hides).
  void closeAll(JJ0Window* j) {
    j->close();
    if (list) list->close();
    site->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Writes the picture beside the test's files, and into the folder VELLACOR_PICTURES names,
  // when it names one, for a person to look at.
  void keep(const QImage& image, const std::string& name) {
    EXPECT_TRUE(image.save(toQString(dir / name), "PNG"));
    const QString folder = qEnvironmentVariable("VELLACOR_PICTURES");
    if (!folder.isEmpty()) image.save(folder + "/" + QString::fromStdString(name), "PNG");
  }

  SiteWindow* site = nullptr;
  QPointer<SampleListWindow> list;
};

// ---- The readout over the panes ----

struct PaneEntryCase {
  const char* rule;
  int components;
  int pane;
  std::vector<int> hidden;  // steps hidden before
  int firstShown;           // the step whose value is read out; 0: the readout is kept
};

// Entering a pane reads out that pane's own value at its first shown step, in the colour the
// readout had; with no step shown the readout stays; leaving a pane leaves one blank.
TEST_F(JJ0CommandsTest, EnteringAPaneReadsOutItsJ0) {
  const PaneEntryCase cases[] = {
      {"the main pane with every step shown: step 1", 0, 0, {}, 1},
      {"steps 1 and 2 hidden: step 3's value", 0, 0, {1, 2}, 3},
      {"every step but the last hidden, on the top pane: the last step's", 2, 2, {1, 2, 3}, 4},
      {"a component pane reads its own values", 1, 1, {1}, 2},
      {"no step shown: the readout is kept", 1, 1, {1, 2, 3, 4}, 0},
  };
  for (const PaneEntryCase& c : cases) {
    SCOPED_TRACE(c.rule);
    JJ0Window* j = openJJ0(4);
    ASSERT_TRUE(j);
    for (int step : c.hidden) list->changeState(step, 0);
    useComponents(j, c.components);
    J0Canvas* p = pane(j, c.pane);
    // Each pane has its own values: make them differ from the main pane's.
    if (c.pane != 0)
      for (std::size_t k = 1; k < p->yd_Data.size(); ++k) p->yd_Data[k] = 1e-3 * double(k);
    j->IDtext()->setText("before");
    setReadoutColour(j, kRed);
    enterPane(p);
    EXPECT_EQ(readout(j), c.firstShown ? j0Text(p->yd_Data[c.firstShown]) : "before");
    EXPECT_EQ(readoutColour(j), kRed) << "entering a pane keeps the colour";
    leavePane(p);
    EXPECT_EQ(readout(j), " ");
    EXPECT_EQ(readoutColour(j), kRed);
    closeAll(j);
  }
}

// ---- Hovering a step ----

struct HoverCase {
  const char* rule;
  int components;
  int pane;       // the pane whose overlay of step 2 the pointer enters
  long long on;   // step 2's state
  QColor colour;  // of the readout
  bool mirrored[3];
};

// A step's overlay entered: its text, red when selected, black otherwise; its overlays on the
// other panes in use highlighted. Left: every highlight gone, the readout black with the J0
// of the overlay's own pane.
TEST_F(JJ0CommandsTest, HoveringAStepReadsItOutAndHighlightsItOnEveryPane) {
  const HoverCase cases[] = {
      {"a shown step on the main pane, two components", 2, 0, 1, kBlack, {true, true, true}},
      {"a selected step on the top pane: red", 2, 2, 2, kRed, {true, true, true}},
      {"a shown step on the middle pane, one component", 1, 1, 1, kBlack, {true, true, false}},
      {"without components nothing is mirrored", 0, 0, 2, kRed, {true, false, false}},
  };
  for (const HoverCase& c : cases) {
    SCOPED_TRACE(c.rule);
    JJ0Window* j = openJJ0(4);
    ASSERT_TRUE(j);
    list->changeState(2, c.on);
    useComponents(j, c.components);
    J0Canvas* own = pane(j, c.pane);
    for (std::size_t k = 1; k < own->yd_Data.size(); ++k) own->yd_Data[k] += 1e-3;
    JJ0StepOverlay* entered = overlay(j, c.pane, 2);
    entered->Event_MouseEnter();
    EXPECT_EQ(readout(j), list->thisSample().measure[2]->id);
    EXPECT_EQ(readoutColour(j), c.colour);
    for (int k = 0; k < 3; ++k)
      EXPECT_EQ(overlay(j, k, 2)->SelectState, c.mirrored[k] ? c.on + 2 : c.on) << k;

    entered->Event_MouseExit();
    for (int k = 0; k < 3; ++k) EXPECT_EQ(overlay(j, k, 2)->SelectState, c.on) << k;
    EXPECT_EQ(readoutColour(j), kBlack);
    EXPECT_EQ(readout(j), j0Text(own->yd_Data[1]));
    closeAll(j);
  }
}

// A hidden step's overlay does nothing when entered.
TEST_F(JJ0CommandsTest, AHiddenStepIsNotReadOut) {
  JJ0Window* j = openJJ0(4);
  ASSERT_TRUE(j);
  list->changeState(3, 0);
  j->IDtext()->setText("before");
  j->PlotPointHere(3)->Event_MouseEnter();
  EXPECT_EQ(readout(j), "before");
}

// ---- Clicking a step ----

// A press on a shown step asks the list window to select it: the readout turns red, the list
// and the other plot windows hear of it, and the step shows unhighlighted on every pane while
// the pointer is still on it. A second press returns it to shown. A hidden step takes no
// press.
TEST_F(JJ0CommandsTest, APressTogglesTheStepThroughTheList) {
  SampleDependentWindow::setFactory(SampleDependantKind::Ortho, [this] {
    auto* w = new RecordingDependant(SampleDependantKind::Ortho, log);
    made.push_back(w);
    return w;
  });
  JJ0Window* j = openJJ0(4);
  ASSERT_TRUE(j);
  list->OpenOrthoWindow();
  list->changeState(4, 0);
  useComponents(j, 2);
  log.clear();

  JJ0StepOverlay* o = j->Panel1Point(2);
  o->Event_MouseEnter();
  EXPECT_TRUE(o->Event_MouseDown(3, 3));
  EXPECT_EQ(readoutColour(j), kRed);
  EXPECT_EQ(readout(j), list->thisSample().measure[2]->id);
  EXPECT_EQ(on(list, 2), 2);
  EXPECT_EQ(selectedRows(list), std::vector<int>{1});
  EXPECT_EQ(log, std::vector<std::string>{"Ortho 2=2"});
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(overlay(j, k, 2)->SelectState, 2) << k;
    EXPECT_EQ(pane(j, k)->pt_vis[2], 2) << k;
  }

  EXPECT_TRUE(o->Event_MouseDown(3, 3));
  EXPECT_EQ(readoutColour(j), kBlack);
  EXPECT_EQ(on(list, 2), 1);
  EXPECT_TRUE(selectedRows(list).empty());
  EXPECT_EQ(log, (std::vector<std::string>{"Ortho 2=2", "Ortho 2=1"}));

  EXPECT_FALSE(j->PlotPointHere(4)->Event_MouseDown(3, 3));
  EXPECT_EQ(on(list, 4), 0);
  EXPECT_EQ(log.size(), 2u);
}

// A real press of the mouse on a step's overlay reaches the same handler.
TEST_F(JJ0CommandsTest, AMousePressOnAnOverlaySelectsTheStep) {
  JJ0Window* j = openJJ0(4);
  ASSERT_TRUE(j);
  QTest::mouseClick(j->PlotPointHere(3), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
  EXPECT_EQ(on(list, 3), 2);
  EXPECT_EQ(j->PlotPointHere(3)->SelectState, 2);
}

// ---- Menus ----

// The window answers fifteen items and enables all of them but Quit (always enabled); it
// offers neither itself, nor new fits, nor the current fit.
TEST_F(JJ0CommandsTest, FifteenItemsAnsweredAndEnabled) {
  JJ0Window* j = openJJ0(4);
  ASSERT_TRUE(j);
  const char* answered[] = {"FilePrint",
                            "FileQuit",
                            "SampleNextSample",
                            "SamplePreviousSample",
                            "WindowEQarea",
                            "WindowOrtho",
                            "WindowList",
                            "WindowLSQList",
                            "EditCopy",
                            "FileSaveAs",
                            "SampleHideUnselected",
                            "SampleShowAll",
                            "FileClose",
                            "WindowLocalityEqualArea",
                            "WindowLocalityList"};
  for (const char* name : answered) EXPECT_TRUE(j->menuHandlers().has(name)) << name;
  for (const char* name : {"WindowJJ0", "SampleLSQFit", "WindowCurrentFit"})
    EXPECT_FALSE(j->menuHandlers().has(name)) << name;

  WindowRegistry::instance().bringToFront(j);
  ASSERT_EQ(app->frontWindow(), j);
  app->EnableMenuItems();
  for (const char* name : answered)
    EXPECT_TRUE(MainMenuBar::instance().find(name)->isEnabled()) << name;
  EXPECT_TRUE(MenuItems::FileQuit()->isEnabled());
  EXPECT_FALSE(MenuItems::WindowJJ0()->isEnabled());
  EXPECT_FALSE(MenuItems::SampleLSQFit()->isEnabled());
  EXPECT_FALSE(MenuItems::WindowCurrentFit()->isEnabled());
}

// Quit hides the list window and leaves the command to the application; List and Locality
// List bring hidden windows back; Close closes this window only.
TEST_F(JJ0CommandsTest, QuitListsAndClose) {
  QPointer<JJ0Window> j = openJJ0(4);
  ASSERT_TRUE(j);
  EXPECT_FALSE(j->_FileQuit_Action());
  EXPECT_FALSE(list->isVisible());
  EXPECT_FALSE(j->_WindowList_Action());
  EXPECT_TRUE(list->isVisible());
  site->hide();
  EXPECT_TRUE(j->_WindowLocalityList_Action());
  EXPECT_TRUE(site->isVisible());

  EXPECT_FALSE(j->_FileClose_Action());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(j.isNull());
  ASSERT_TRUE(list);
  EXPECT_TRUE(list->isVisible());
  EXPECT_FALSE(list->JJ0Wind());
}

// Hide Unselected and Show All are the list window's: with no step selected it refuses with
// its message and changes nothing.
TEST_F(JJ0CommandsTest, StepCommandsAreTheListWindows) {
  JJ0Window* j = openJJ0(4);
  ASSERT_TRUE(j);
  EXPECT_FALSE(j->_SampleHideUnselected_Action());
  EXPECT_EQ(events.messages, std::vector<std::string>{"Must keep at least one point visible"});
  EXPECT_EQ(states(list), (std::vector<long long>{1, 1, 1, 1, 1}));
  list->changeState(2, 2);
  j->_SampleHideUnselected_Action();
  EXPECT_EQ(states(list), (std::vector<long long>{0, 2, 0, 0, 0}));
  EXPECT_TRUE(j->PlotPointHere(1)->isHidden());
  EXPECT_FALSE(j->_SampleShowAll_Action());
  EXPECT_EQ(states(list), (std::vector<long long>{1, 2, 1, 1, 1}));
  EXPECT_FALSE(j->PlotPointHere(1)->isHidden());
}

// Next and Previous Sample ask about unsaved changes first, as the list window's own command
// does: Cancel stays on the specimen, No moves on and the window shows the next specimen.
TEST_F(JJ0CommandsTest, NextSampleAsksAboutUnsavedChanges) {
  JJ0Window* j = openJJ0({{"S1", 4}, {"S2", 6}});
  ASSERT_TRUE(j);
  list->isChanged = true;
  events.answers = {Prompter::Answer::Cancel};
  EXPECT_TRUE(j->_SampleNextSample_Action());
  ASSERT_EQ(events.questions.size(), 1u);
  EXPECT_EQ(events.questions[0], "Save changes to S1?");
  EXPECT_EQ(list->thisSample().fullname, "S1");
  EXPECT_EQ(j->numPoints, 4);

  events.answers = {Prompter::Answer::No};
  EXPECT_TRUE(j->_SampleNextSample_Action());
  EXPECT_EQ(events.questions.size(), 2u);
  EXPECT_EQ(list->thisSample().fullname, "S2");
  EXPECT_EQ(list->JJ0Wind(), j);
  EXPECT_EQ(j->numPoints, 6);

  // Without changes nothing is asked.
  EXPECT_TRUE(j->_SamplePreviousSample_Action());
  EXPECT_EQ(events.questions.size(), 2u);
  EXPECT_EQ(list->thisSample().fullname, "S1");
  EXPECT_EQ(j->numPoints, 4);
}

// The other windows of the specimen and of the site open through the list and site windows.
TEST_F(JJ0CommandsTest, WindowsOpenThroughTheListAndTheSite) {
  registerRecordingDependants();
  JJ0Window::registerFactory();
  JJ0Window* j = openJJ0(4);
  ASSERT_TRUE(j);
  EXPECT_TRUE(j->_WindowEQarea_Action());
  EXPECT_TRUE(list->EQareaWind());
  EXPECT_TRUE(j->_WindowOrtho_Action()) << "the recording window's first load answers true";
  EXPECT_TRUE(list->OrthoWind());
  EXPECT_TRUE(j->_WindowLSQList_Action());
  ASSERT_TRUE(site->LSQwindow);
  EXPECT_EQ(site->LSQwindow->windowKind(), WindowKind::LSQList);
  EXPECT_TRUE(j->_WindowLocalityEqualArea_Action());
  ASSERT_TRUE(site->myLocalityEQWindow);
  EXPECT_EQ(site->myLocalityEQWindow->windowKind(), WindowKind::SiteEQArea);
}

// ---- The zoom cursor ----

struct CursorCase {
  const char* rule;
  const char* zoomKey;
  Qt::KeyboardModifiers held;
  bool glass;
};

// The magnifying glass over the main pane while the zoom key it names is down, in any letter
// case; the arrow otherwise, and always for a name that is no key. The component panes keep
// their cursors.
TEST_F(JJ0CommandsTest, TheZoomCursorFollowsTheZoomKey) {
  const CursorCase cases[] = {
      {"Option is Alt", "Option", Qt::AltModifier, true},
      {"lower case", "option", Qt::AltModifier, true},
      {"upper case", "OPTION", Qt::AltModifier, true},
      {"released", "Option", Qt::NoModifier, false},
      {"another key than the zoom key", "Option", Qt::ControlModifier, false},
      {"Command is Control", "Command", Qt::ControlModifier, true},
      {"Shift", "shift", Qt::ShiftModifier | Qt::AltModifier, true},
      {"no key of that name", "Hyper",
       Qt::AltModifier | Qt::ControlModifier | Qt::ShiftModifier | Qt::MetaModifier, false},
  };
  ModifierKeysFake keys;
  setModifierKeys(&keys);
  JJ0Window* j = openJJ0(4);
  ASSERT_TRUE(j);
  useComponents(j, 2);
  const qint64 glass = AppResources::MagGlasscursor().pixmap().cacheKey();
  for (const CursorCase& c : cases) {
    SCOPED_TRACE(c.rule);
    j->JJ0Plot()->ZoomKey = c.zoomKey;
    keys.held = c.held;
    j->Timer1_Action();
    const QCursor cursor = j->JJ0Plot()->cursor();
    if (c.glass) {
      EXPECT_EQ(cursor.pixmap().cacheKey(), glass);
    } else {
      EXPECT_EQ(cursor.shape(), Qt::ArrowCursor);
    }
    for (J0Canvas* p : {j->JJ0Panel1(), j->JJ0Panel2()})
      EXPECT_EQ(p->cursor().shape(), Qt::ArrowCursor);
  }
}

// Timer1 polls every 50 ms from the window's creation: the glass comes a tick after the key
// goes down, whether or not the window is in front.
TEST_F(JJ0CommandsTest, TheTimerPollsTheKeys) {
  ModifierKeysFake keys;
  setModifierKeys(&keys);
  JJ0Window* j = openJJ0(4);
  ASSERT_TRUE(j);
  EXPECT_EQ(j->Timer1()->interval(), 50);
  EXPECT_TRUE(j->Timer1()->isActive());
  EXPECT_FALSE(j->Timer1()->isSingleShot());
  site->raise();
  keys.held = Qt::AltModifier;
  const qint64 glass = AppResources::MagGlasscursor().pixmap().cacheKey();
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return j->JJ0Plot()->cursor().pixmap().cacheKey() == glass; }, 5000));
  keys.held = Qt::NoModifier;
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return j->JJ0Plot()->cursor().shape() == Qt::ArrowCursor; }, 5000));
}

// ---- Print ----

// The first print of the run asks for the page setup, then the print dialog; the next goes
// straight to the print dialog with the stored setup.
TEST_F(JJ0CommandsTest, PageSetupOnceThenThePrintDialog) {
  JJ0Window* j = openJJ0(4);
  ASSERT_TRUE(j);
  useComponents(j, 2);
  PdfPrintPort port(toQString(dir / "print.pdf"));
  setPrintPort(&port);
  EXPECT_TRUE(j->_FilePrint_Action());
  EXPECT_EQ(port.pageSetups, 1);
  EXPECT_EQ(port.printDialogs, 1);
  EXPECT_TRUE(app->PageSettings.isValid());
  EXPECT_GT(fs::file_size(dir / "print.pdf"), 0u);
  EXPECT_TRUE(j->_FilePrint_Action());
  EXPECT_EQ(port.pageSetups, 1);
  EXPECT_EQ(port.printDialogs, 2);
}

// Either dialog cancelled: false, nothing printed; a page setup made before a cancelled print
// dialog stays.
TEST_F(JJ0CommandsTest, ACancelledDialogPrintsNothing) {
  class Refusing : public PdfPrintPort {
   public:
    using PdfPrintPort::PdfPrintPort;
    bool printDialog(QPrinter& printer, QWidget* parent) override {
      PdfPrintPort::printDialog(printer, parent);
      return false;
    }
  };
  JJ0Window* j = openJJ0(4);
  ASSERT_TRUE(j);
  PdfPrintPort cancelling(toQString(dir / "a.pdf"));
  cancelling.setConfirm(false);
  setPrintPort(&cancelling);
  EXPECT_FALSE(j->_FilePrint_Action());
  EXPECT_EQ(cancelling.printDialogs, 0);
  EXPECT_FALSE(app->PageSettings.isValid());

  Refusing refusing(toQString(dir / "b.pdf"));
  setPrintPort(&refusing);
  EXPECT_FALSE(j->_FilePrint_Action());
  EXPECT_TRUE(app->PageSettings.isValid());
  EXPECT_FALSE(fs::exists(dir / "a.pdf"));
  EXPECT_FALSE(fs::exists(dir / "b.pdf"));
}

// ---- Copy ----

// The rows of the image where the colour appears: the first and the last, or -1.
std::pair<int, int> rowsOf(const QImage& img, const QColor& c) {
  int first = -1, last = -1;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (canvastest::sameRgb(img.pixel(x, y), c)) {
        if (first < 0) first = y;
        last = y;
        break;
      }
  return {first, last};
}

struct CopyCase {
  const char* rule;
  int components;
  // The bands of the panes (main, pane 1, pane 2) in a picture of the window's 324 rows.
  int bands[3][2];
};

// Copy puts a picture as large as the window on the clipboard, each pane in use drawn within
// its band, together with the J/J0 table in line feeds. The panes are told apart by the
// colours of their lines through the steps and of their grounds; a pane's ground starts in
// its band (below the top band it reaches on past the band's bottom, as the canvas fills it,
// until the pane below covers it).
TEST_F(JJ0CommandsTest, CopyDrawsThePanesInTheirBandsWithTheTable) {
  const CopyCase cases[] = {
      {"no component: the main pane fills the picture", 0, {{0, 324}, {0, 0}, {0, 0}}},
      {"one component at a half", 1, {{167, 324}, {0, 157}, {0, 0}}},
      {"two components at thirds", 2, {{221, 324}, {103, 211}, {0, 103}}},
  };
  const QColor grounds[] = {QColor(250, 250, 210), QColor(210, 250, 250), QColor(250, 210, 250)};
  const QColor lines[] = {QColor(0, 120, 0), QColor(0, 0, 160), QColor(120, 0, 120)};
  for (const CopyCase& c : cases) {
    SCOPED_TRACE(c.rule);
    JJ0Window* j = openJJ0(5);
    ASSERT_TRUE(j);
    useComponents(j, c.components);
    for (int k = 0; k < 3; ++k) {
      pane(j, k)->ColorFill = grounds[k];
      pane(j, k)->ColorLine = lines[k];
    }
    ASSERT_EQ(j->content()->size(), QSize(494, 324));
    EXPECT_TRUE(j->_EditCopy_Action());
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(copied && copied->hasImage() && copied->hasText());
    const QImage img = qvariant_cast<QImage>(copied->imageData());
    EXPECT_EQ(img.size(), QSize(494, 324));
    keep(img, "jj0-copy-" + std::to_string(c.components) + ".png");
    for (int k = 0; k < 3; ++k) {
      SCOPED_TRACE(k);
      const auto [lineTop, lineBottom] = rowsOf(img, lines[k]);
      const int groundTop = rowsOf(img, grounds[k]).first;
      if (k > c.components) {
        EXPECT_EQ(lineTop, -1) << "a pane not in use is not drawn";
        EXPECT_EQ(groundTop, -1);
        continue;
      }
      ASSERT_GE(lineTop, 0);
      EXPECT_GE(lineTop, c.bands[k][0]);
      EXPECT_LT(lineBottom, c.bands[k][1]);
      EXPECT_GE(groundTop, c.bands[k][0]);
      EXPECT_LT(groundTop, c.bands[k][0] + 10);
    }
    QString table = QString::fromStdString(j->makeDataTable());
    table.replace('\r', '\n');
    EXPECT_EQ(copied->text(), table);
    EXPECT_FALSE(copied->text().contains('\r'));
    closeAll(j);
  }
}

// ---- Save As ----

// Save As writes the main pane's picture alone, also with three components; a cancelled
// dialog writes nothing and answers false; a place that cannot be written is told.
TEST_F(JJ0CommandsTest, SaveAsWritesTheMainPane) {
  JJ0Window* j = openJJ0(5);
  ASSERT_TRUE(j);
  useComponents(j, 3);
  j->JJ0Panel1()->ColorFill = QColor(210, 250, 250);
  auto answer = [this](const QString& path) {
    modal.set([path](QDialog& dialog) {
      auto* files = qobject_cast<QFileDialog*>(&dialog);
      if (!files || path.isEmpty()) return int(QDialog::Rejected);
      files->selectFile(path);
      return int(QDialog::Accepted);
    });
  };
  answer(toQString(dir / "main.png"));
  EXPECT_TRUE(j->_FileSaveAs_Action());
  const QImage saved = QImage(toQString(dir / "main.png")).convertToFormat(QImage::Format_ARGB32);
  const QImage main = j->JJ0Plot()->MakePicture();
  EXPECT_EQ(saved.size(), main.size());
  EXPECT_EQ(saved.size().width(), j->JJ0Plot()->width());
  EXPECT_GT(saved.height(), j->JJ0Plot()->height());
  EXPECT_TRUE(saved == main);
  EXPECT_EQ(countColour(saved, QColor(210, 250, 250)), 0);

  answer(toQString(dir / "main.svg"));
  EXPECT_TRUE(j->_FileSaveAs_Action());
  EXPECT_NE(testsupport::readFile(dir / "main.svg").find("<svg"), std::string::npos);

  // A name typed without a suffix takes the format chosen in the dialog.
  modal.set([this](QDialog& dialog) {
    auto* files = qobject_cast<QFileDialog*>(&dialog);
    if (!files) return int(QDialog::Rejected);
    files->selectNameFilter("SVG drawing (*.svg)");
    emit files->filterSelected("SVG drawing (*.svg)");
    files->selectFile(toQString(dir / "chosen"));
    return int(QDialog::Accepted);
  });
  EXPECT_TRUE(j->_FileSaveAs_Action());
  EXPECT_NE(testsupport::readFile(dir / "chosen.svg").find("<svg"), std::string::npos);

  const auto before = std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator());
  answer(QString());
  EXPECT_FALSE(j->_FileSaveAs_Action());
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), before);
  EXPECT_TRUE(events.messages.empty());

  answer(toQString(dir / "no such folder" / "main.png"));
  EXPECT_FALSE(j->_FileSaveAs_Action());
  ASSERT_EQ(events.messages.size(), 1u);
  EXPECT_EQ(events.messages[0].rfind("Could not save main.png: ", 0), 0u) << events.messages[0];
}

// ---- The J/J0 table ----

// The table of the window's panes: the header, then one line per shown or selected step with
// its type, level, J/J0 and derivative; carriage returns only.
TEST_F(JJ0CommandsTest, TheTableOfTwoSteps) {
  JJ0Window* j = openJJ0(2);
  ASSERT_TRUE(j);
  setStep(1, "NRM", 0, 0, 3e-5);
  setStep(2, "AF 10", 90, 0, 4e-5);
  list->changeState(2, 2);
  list->updateDependentWindows();
  const std::string table = j->makeDataTable();
  EXPECT_EQ(table.find('\n'), std::string::npos);
  EXPECT_EQ(table.back(), '\r');
  const auto lines = fieldsOf(table);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], (std::vector<std::string>{"Demag type", "Level", "J/J0", "d(J/J0)"}));
  // J sums the vector differences back from the last step: 5e-5 + 4e-5 at NRM, falling by
  // 5e-5 over 10 units of level.
  const double expected[2][3] = {{0, 9e-5, 5e-6}, {10, 4e-5, 0}};
  const char* types[] = {"NRM", "AF"};
  for (int r = 0; r < 2; ++r) {
    SCOPED_TRACE(r);
    ASSERT_EQ(lines[r + 1].size(), 4u);
    EXPECT_EQ(lines[r + 1][0], types[r]);
    for (int f = 0; f < 3; ++f)
      EXPECT_NEAR(NumberText::val(lines[r + 1][f + 1]), expected[r][f], 1e-12);
  }

  list->changeState(1, 0);
  list->changeState(2, 0);
  EXPECT_EQ(j->makeDataTable(), "Demag type\tLevel\tJ/J0\td(J/J0)\r");
}

struct TableCase {
  const char* rule;
  int components;
  std::vector<std::string> header;
};

// With components every pane in use brings its two columns, top pane first and the main pane
// last, headed by its label.
TEST_F(JJ0CommandsTest, TheTableColumnsOfTheComponentPanes) {
  const TableCase cases[] = {
      {"one component", 1, {"Demag type", "Level", "J/J0 A", "d(J/J0)A", "J/J0 B", "d(J/J0)B"}},
      {"two components",
       2,
       {"Demag type", "Level", "J/J0 C", "d(J/J0)C", "J/J0 A", "d(J/J0)A", "J/J0 B", "d(J/J0)B"}},
      {"three components as two",
       3,
       {"Demag type", "Level", "J/J0 C", "d(J/J0)C", "J/J0 A", "d(J/J0)A", "J/J0 B", "d(J/J0)B"}},
  };
  for (const TableCase& c : cases) {
    SCOPED_TRACE(c.rule);
    JJ0Window* j = openJJ0(3);
    ASSERT_TRUE(j);
    useComponents(j, c.components);
    j->JJ0Panel1()->compLabel = "A";
    j->JJ0Plot()->compLabel = "B";
    j->JJ0Panel2()->compLabel = "C";
    const auto lines = fieldsOf(j->makeDataTable());
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], c.header);
    for (std::size_t r = 1; r < lines.size(); ++r) EXPECT_EQ(lines[r].size(), c.header.size());
    closeAll(j);
  }
}

// ---- A real specimen ----

// PI47: hovering, selecting and copying on a specimen of the laboratory.
TEST_F(JJ0CommandsTest, ARealSpecimen) {
  VELLACOR_REQUIRE_TESTDATA();
  const fs::path folder = copyTestSite("PI47");
  site = open(folder / "PI47-.sam");
  ASSERT_TRUE(site);
  list = openSpecimen(site, "PI47-1a");
  ASSERT_TRUE(list);
  list->OpenJJ0Window();
  auto* j = static_cast<JJ0Window*>(list->JJ0Wind());
  ASSERT_TRUE(j);
  ASSERT_GT(j->numPoints, 3);
  JJ0StepOverlay* o = j->PlotPointHere(3);
  o->Event_MouseEnter();
  EXPECT_EQ(readout(j), list->thisSample().measure[3]->id);
  keep(j->grab().toImage(), "jj0-hover.png");
  EXPECT_TRUE(o->Event_MouseDown(3, 3));
  EXPECT_EQ(on(list, 3), 2);
  EXPECT_EQ(readoutColour(j), kRed);
  o->Event_MouseExit();
  EXPECT_EQ(readout(j), j0Text(j->JJ0Plot()->yd_Data[1]));

  EXPECT_TRUE(j->_EditCopy_Action());
  const QString text = QApplication::clipboard()->mimeData()->text();
  // The header and one line per step, all shown.
  EXPECT_EQ(text.count('\n'), j->numPoints + 1);
  keep(qvariant_cast<QImage>(QApplication::clipboard()->mimeData()->imageData()), "jj0-copy.png");
}

}  // namespace
}  // namespace specimentest
