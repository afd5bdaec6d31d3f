#pragma once
// Helpers of the dialog tests: the prompter installed for a test, modal runs answered by the
// test (the dialog is shown, acted on, and hides itself), and the shared delimiter dialog made
// afresh for each test.

#include "app/AppPorts.h"
#include "app/ModalRun.h"
#include "app/ShellTestSupport.h"  // readable QStrings in failures
#include "dialogs/DelimiterWindow.h"
#include "support/PrompterFake.h"

#include <QDialog>
#include <QString>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace dialogtest {

// A recording prompter installed while it lives.
class ScopedPrompter : public PrompterFake {
 public:
  ScopedPrompter() { setPrompter(this); }
  ~ScopedPrompter() override { setPrompter(nullptr); }
};

// Answers each modal run with the next action of the script, for the dialog it is given; a
// run beyond the script fails the test and is answered as rejected. The dialog is shown
// first, as a modal run shows it. Restores the real runs when it goes.
class ScriptedRuns {
 public:
  using Action = std::function<void(QDialog&)>;

  explicit ScriptedRuns(std::vector<Action> script = {}) : script_(std::move(script)) {
    Modal::setRunner([this](QDialog& dialog) {
      titles.push_back(dialog.windowTitle());
      if (next_ >= script_.size()) {
        ADD_FAILURE() << "unexpected modal run of " << dialog.windowTitle().toStdString();
        return int(QDialog::Rejected);
      }
      dialog.show();
      EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
      script_[next_++](dialog);
      EXPECT_FALSE(dialog.isVisible()) << "the answer hides the dialog";
      if (dialog.isVisible()) dialog.hide();
      return dialog.result();
    });
  }
  ~ScriptedRuns() { Modal::setRunner({}); }
  ScriptedRuns(const ScriptedRuns&) = delete;
  ScriptedRuns& operator=(const ScriptedRuns&) = delete;

  std::size_t runs() const { return next_; }
  std::vector<QString> titles;  // of every modal run, in order

 private:
  std::vector<Action> script_;
  std::size_t next_ = 0;
};

// The run's delimiter dialog is dropped, so that the next request makes a fresh one.
inline void dropSharedDelimiterWindow() {
  delete DelimiterWindow::shared();
}

}  // namespace dialogtest
