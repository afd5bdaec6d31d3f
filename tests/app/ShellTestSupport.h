#pragma once
// Helpers of the shell's tests: an App made for one test, a fake system window, a scripted
// prompter and modal runs answered without an event loop.

#include "app/AlertDialog.h"
#include "app/App.h"
#include "app/AppPorts.h"
#include "app/GlobalPrefs.h"
#include "app/ModalRun.h"
#include "app/QtPrompter.h"
#include "app/VellWindow.h"
#include "app/WindowRegistry.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QWindow>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Readable Qt strings in test failures.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

namespace shelltest {

// Closes every system window and deletes what closing left for later, so that each test
// starts with an empty window list.
inline void closeAllWindows() {
  QList<QPointer<QWidget>> windows;
  for (QWidget* w : WindowRegistry::instance().windows()) windows.append(w);
  for (const QPointer<QWidget>& w : windows)
    if (w) w->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // Windows that refused to close, or that closing only hides, go as well.
  for (const QPointer<QWidget>& w : windows) delete w.data();
}

// Types the text one key at a time, each key carrying its character, as a keyboard layout that
// has the character sends it (QTest's key clicks take ASCII only).
inline void typeText(QWidget* field, const QString& text) {
  for (QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(field, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(field, &release);
  }
}

class RecordingPrompter : public Prompter {
 public:
  std::vector<std::string> messages;
  int beeps = 0;
  void message(const std::string& text) override { messages.push_back(text); }
  void beep() override { ++beeps; }
  Answer ask(const std::string&, const std::string&, const std::string&,
             const std::string&) override {
    return Answer::Cancel;
  }
  Bedding askBedding(const std::string&, const std::string&) override { return {}; }
};

// Installs a modal runner for the test's lifetime; by default any modal run is a failure of
// the test (answered as rejected), and so is any contextual menu (answered as dismissed).
class ScopedModalRunner {
 public:
  explicit ScopedModalRunner(Modal::Runner runner = {}) {
    if (!runner)
      runner = [](QDialog& dialog) {
        ADD_FAILURE() << "unexpected modal dialog: " << dialog.windowTitle().toStdString();
        return int(QDialog::Rejected);
      };
    Modal::setRunner(std::move(runner));
    Modal::setMenuRunner([](QMenu&, const QPoint&) -> QAction* {
      ADD_FAILURE() << "unexpected contextual menu";
      return nullptr;
    });
  }
  ~ScopedModalRunner() {
    Modal::setRunner({});
    Modal::setMenuRunner({});
  }
  void set(Modal::Runner runner) { Modal::setRunner(std::move(runner)); }
  void setMenu(Modal::MenuRunner runner) { Modal::setMenuRunner(std::move(runner)); }
};

// A message box, alert or question as the user meets it: its text, the window it belongs to,
// whether the window manager is told to keep it above that window (its transient parent once
// shown), and whether that window was on the screen when the box came.
struct BoxSeen {
  QString text;
  QPointer<QWidget> parent;
  QString parentClass;  // kept, for a parent that is gone by the time the test looks
  bool transientForParent = false;
  bool parentShown = false;
};

// A modal runner that shows each box of the prompter (a message box or the alert dialog), notes
// it and ends it with its default button.
inline Modal::Runner noteBoxes(std::vector<BoxSeen>& seen) {
  return [&seen](QDialog& dialog) {
    BoxSeen box;
    if (auto* message = qobject_cast<QMessageBox*>(&dialog)) box.text = message->text();
    auto* alert = qobject_cast<AlertDialog*>(&dialog);
    if (alert) box.text = alert->MessageText()->text();
    box.parent = dialog.parentWidget();
    if (box.parent) box.parentClass = box.parent->metaObject()->className();
    box.parentShown = box.parent && box.parent->isVisible();
    dialog.show();
    box.transientForParent = box.parent && dialog.windowHandle() &&
                             dialog.windowHandle()->transientParent() == box.parent->windowHandle();
    seen.push_back(box);
    if (alert) {
      alert->OKButton()->click();
    } else {
      dialog.hide();
      dialog.setResult(QDialog::Accepted);
    }
    return dialog.result();
  };
}

// The desktop's own prompter while it lives, its boxes going to the modal runner; the prompter
// installed before comes back after.
class ScopedDesktopPrompter {
 public:
  ScopedDesktopPrompter() : before_(&thePrompter()) { setPrompter(&desktop_); }
  ~ScopedDesktopPrompter() { setPrompter(before_); }
  ScopedDesktopPrompter(const ScopedDesktopPrompter&) = delete;
  ScopedDesktopPrompter& operator=(const ScopedDesktopPrompter&) = delete;

 private:
  QtPrompter desktop_;
  Prompter* before_;
};

// A system window whose kind, names, handlers and hooks a test chooses.
class FakeWindow : public VellWindow {
 public:
  explicit FakeWindow(WindowKind kind = WindowKind::Other, QString name = {})
      : kind_(kind), name_(std::move(name)) {
    setTitle(name_);
  }
  WindowKind windowKind() const override { return kind_; }
  QString localityName() const override { return kind_ == WindowKind::Site ? name_ : QString(); }
  QString lsqFileName() const override { return kind_ == WindowKind::LSQList ? name_ : QString(); }
  QString sampleFileName() const override {
    return kind_ == WindowKind::SampleList ? name_ : QString();
  }
  QString documentFile() const override { return file; }
  void Event_EnableMenuItems() override {
    if (onEnable) onEnable();
  }
  bool Event_CancelClose(bool appQuitting) override {
    quittingSeen = appQuitting;
    return keepOpen;
  }

  std::function<void()> onEnable;
  // The file of the window's document, with its folder; none unless a test gives one.
  QString file;
  bool keepOpen = false;
  bool quittingSeen = false;

 private:
  WindowKind kind_;
  QString name_;
};

// An App for one test, its preferences folder a fresh temporary folder.
class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    closeAllWindows();
    Utilities::globalPrefs.reset();
    setPrompter(&prompter);
    app = makeApp();
    app->setPreferencesFolder(prefsDir.path());
  }
  void TearDown() override {
    closeAllWindows();
    app.reset();
    setPrompter(nullptr);
    Utilities::globalPrefs.reset();
  }
  virtual std::unique_ptr<App> makeApp() { return std::make_unique<App>(); }

  RecordingPrompter prompter;
  ScopedModalRunner modal;
  testsupport::TempDir prefsDir;
  std::unique_ptr<App> app;
};

}  // namespace shelltest
