/*
 * Asks the user, through a modal save dialog, where to save a picture and in which format. The
 * filters come from one table whose first row gives the starting suffix, and choosing another
 * filter swaps the suffix the dialog adds to a name typed without one.
 */
#include "windows/PicturePathDialog.h"

#include "app/ModalRun.h"
#include "app/QtPaths.h"

#include <QFileDialog>
#include <QStringList>

namespace PicturePathDialog {
namespace {

// The picture formats offered, each with the suffix a name without one takes.
struct PictureFormat {
  const char* filter;
  const char* suffix;
};
constexpr PictureFormat kPictureFormats[] = {
    {"PNG picture (*.png)", "png"},
    {"SVG drawing (*.svg)", "svg"},
    {"PDF document (*.pdf)", "pdf"},
};

}  // namespace

std::optional<QString> ask(QWidget* parent, const std::filesystem::path& folder) {
  QFileDialog dialog(parent, "Save As");
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  if (!folder.empty()) dialog.setDirectory(toQString(folder));
  QStringList filters;
  for (const PictureFormat& f : kPictureFormats) filters << f.filter;
  dialog.setNameFilters(filters);
  dialog.setDefaultSuffix(kPictureFormats[0].suffix);
  // Keeps the added suffix in step with the chosen filter: without it, a bare name saved under the
  // SVG filter would still get ".png".
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                   [&dialog](const QString& filter) {
                     for (const PictureFormat& f : kPictureFormats)
                       if (filter == f.filter) dialog.setDefaultSuffix(f.suffix);
                   });
  // An accepted dialog that selected no file is answered as a cancel.
  if (Modal::run(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return std::nullopt;
  return dialog.selectedFiles().first();
}

}  // namespace PicturePathDialog
