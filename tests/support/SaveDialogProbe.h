#pragma once
// Notes where each save-file dialog run through Modal::run starts and the name it proposes,
// then cancels it; installed while it lives.

#include "app/ModalRun.h"

#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

class SaveDialogProbe {
 public:
  SaveDialogProbe() {
    Modal::setRunner([this](QDialog& d) {
      if (auto* f = qobject_cast<QFileDialog*>(&d);
          f && f->acceptMode() == QFileDialog::AcceptSave) {
        folders.append(QDir::cleanPath(f->directory().absolutePath()));
        names.append(QFileInfo(f->selectedFiles().value(0)).fileName());
      }
      return int(QDialog::Rejected);
    });
  }
  ~SaveDialogProbe() { Modal::setRunner({}); }
  SaveDialogProbe(const SaveDialogProbe&) = delete;
  SaveDialogProbe& operator=(const SaveDialogProbe&) = delete;

  // The folder of the last dialog, or "" when none ran.
  QString lastFolder() const { return folders.isEmpty() ? QString() : folders.last(); }

  QStringList folders;
  QStringList names;
};
