#pragma once
// Answers to the export dialog's modal runs for tests: tick boxes by their captions, pick the
// delimiter, press Export or Cancel, and answer the save-file dialog that Export opens. The
// run's one export dialog is dropped between tests, so that each starts from a fresh one.

#include "DialogTestSupport.h"
#include "app/QtPaths.h"
#include "canvas/FieldCheckBox.h"
#include "dialogs/ExportSample.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace exporttest {

using dialogtest::ScriptedRuns;

inline void dropSharedExportDialog() {
  delete ExportSample::shared();
}

inline ExportSample& exportDialog(QDialog& d) {
  auto* w = qobject_cast<ExportSample*>(&d);
  EXPECT_NE(w, nullptr) << "the export dialog runs, not " << d.windowTitle().toStdString();
  return *w;
}

inline FieldCheckBox* boxCaptioned(const ExportSample& d, const QString& caption) {
  for (int i = 0; i < ExportSample::kFieldBoxes; ++i)
    if (d.fieldBox(i)->text() == caption) return d.fieldBox(i);
  ADD_FAILURE() << "no box " << caption.toStdString();
  return nullptr;
}

// Clicks the box on its square, as the user ticks or unticks it.
inline void click(const ExportSample& d, const QString& caption) {
  FieldCheckBox* box = boxCaptioned(d, caption);
  if (box) QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
}

// Ticks the boxes in order, picks the delimiter row (none: leaves it) and presses Export.
inline ScriptedRuns::Action tickAndExport(std::vector<QString> captions, int delimiterRow = -1) {
  return [captions, delimiterRow](QDialog& d) {
    ExportSample& w = exportDialog(d);
    for (const QString& c : captions) click(w, c);
    if (delimiterRow >= 0) w.PopupMenu1()->setCurrentIndex(delimiterRow);
    QTest::mouseClick(w.ExportButton(), Qt::LeftButton);
  };
}

inline ScriptedRuns::Action pressCancel() {
  return [](QDialog& d) { QTest::mouseClick(exportDialog(d).CancelButton(), Qt::LeftButton); };
}

// The save-file dialog that Export opens: the file is typed over the proposed name and taken.
inline ScriptedRuns::Action saveAs(const std::filesystem::path& file) {
  return [file](QDialog& d) {
    auto* save = qobject_cast<QFileDialog*>(&d);
    ASSERT_NE(save, nullptr) << "the save-file dialog runs";
    save->setDirectory(toQString(file.parent_path()));
    // Typed over the proposed name, as the user does.
    auto* name = save->findChild<QLineEdit*>("fileNameEdit");
    if (name)
      name->setText(toQString(file.filename()));
    else
      save->selectFile(toQString(file.filename()));
    d.done(QDialog::Accepted);  // as the dialog's Save button ends it
  };
}

inline ScriptedRuns::Action cancelSave() {
  return [](QDialog& d) { d.done(QDialog::Rejected); };
}

}  // namespace exporttest
