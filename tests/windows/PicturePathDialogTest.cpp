// Where the plot windows' Save As puts a picture: the formats offered and the suffix a name
// typed without one takes.

#include "windows/PicturePathDialog.h"

#include "app/ModalRun.h"
#include "app/QtPaths.h"
#include "support/SaveDialogProbe.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>
#include <string>
#include <vector>

namespace {

const QString kPng = "PNG picture (*.png)";
const QString kSvg = "SVG drawing (*.svg)";
const QString kPdf = "PDF document (*.pdf)";

class PicturePathDialogTest : public ::testing::Test {
 protected:
  void TearDown() override { Modal::setRunner({}); }

  // Runs the question with a user who picks the formats in turn (as the dialog's format list
  // reports a pick), then types the name in the folder and saves.
  std::optional<QString> answer(const std::vector<QString>& picks, const QString& name) {
    Modal::setRunner([&](QDialog& d) {
      auto* f = qobject_cast<QFileDialog*>(&d);
      if (!f) {
        ADD_FAILURE() << "not a file dialog";
        return int(QDialog::Rejected);
      }
      for (const QString& pick : picks) {
        f->selectNameFilter(pick);
        emit f->filterSelected(pick);
      }
      f->selectFile(dir.filePath(name));
      return int(QDialog::Accepted);
    });
    return PicturePathDialog::ask(nullptr);
  }

  QTemporaryDir dir;
};

TEST_F(PicturePathDialogTest, OffersTheThreePictureFormatsWithPngFirstInASaveDialog) {
  QString title;
  QStringList filters;
  bool saving = false;
  Modal::setRunner([&](QDialog& d) {
    auto* f = qobject_cast<QFileDialog*>(&d);
    if (!f) return int(QDialog::Rejected);
    title = f->windowTitle();
    filters = f->nameFilters();
    saving = f->acceptMode() == QFileDialog::AcceptSave;
    return int(QDialog::Rejected);
  });
  PicturePathDialog::ask(nullptr);
  EXPECT_EQ(title, "Save As");
  EXPECT_TRUE(saving);
  EXPECT_EQ(filters, QStringList({kPng, kSvg, kPdf}));
}

TEST_F(PicturePathDialogTest, ANameWithoutSuffixTakesThatOfTheFormatChosen) {
  ASSERT_TRUE(dir.isValid());
  struct Case {
    const char* rule;
    std::vector<QString> picks;  // the formats picked, in order
    QString typed;
    QString expected;  // the file name returned
  } cases[] = {
      {"no format picked: a PNG picture", {}, "a", "a.png"},
      {"SVG picked: an SVG drawing", {kSvg}, "b", "b.svg"},
      {"PDF picked: a PDF document", {kPdf}, "c", "c.pdf"},
      {"the last pick counts", {kPdf, kSvg, kPng}, "d", "d.png"},
      {"a typed suffix stays whatever the format", {kSvg}, "e.png", "e.png"},
  };
  for (const Case& c : cases) {
    const std::optional<QString> path = answer(c.picks, c.typed);
    ASSERT_TRUE(path.has_value()) << c.rule;
    EXPECT_EQ(QFileInfo(*path).fileName().toStdString(), c.expected.toStdString()) << c.rule;
    EXPECT_EQ(QFileInfo(*path).absolutePath(), QFileInfo(dir.path()).absoluteFilePath()) << c.rule;
  }
}

// A window of a site hands over the folder of the site's files; the dialog starts there.
TEST_F(PicturePathDialogTest, StartsInTheFolderItIsGiven) {
  ASSERT_TRUE(dir.isValid());
  SaveDialogProbe probe;
  EXPECT_FALSE(PicturePathDialog::ask(nullptr, toPath(dir.path())).has_value());
  EXPECT_EQ(probe.lastFolder(), QDir::cleanPath(dir.path()));
}

TEST_F(PicturePathDialogTest, ACancelGivesNoPath) {
  Modal::setRunner([](QDialog&) { return int(QDialog::Rejected); });
  EXPECT_FALSE(PicturePathDialog::ask(nullptr).has_value());
}

}  // namespace
