/*
 * Both export commands run the same path. choose asks the shared ExportSample dialog for fields,
 * delimiter and output file. DelimitedExport writes the file, and reported shows any error text in
 * a message box. A site's export also reports, after a good write, the text naming specimens that
 * were left out.
 */
#include "dialogs/SpecimenDataExport.h"

#include "app/AppPorts.h"
#include "core/Site.h"
#include "dialogs/ExportSample.h"
#include "formats/DelimitedExport.h"

#include <string>

namespace SpecimenDataExport {

namespace {

// The dialog's answer; false when it gave no file.
bool choose(QWidget* over, const std::filesystem::path& folder, DelimitedExport::Choice& choice,
            std::filesystem::path& file) {
  ExportSample* dialog = ExportSample::shared();
  // A cancelled dialog leaves choice and file untouched and the caller returns false with no
  // message.
  if (!dialog->ask(over, folder)) return false;
  // The field collection, delimiter and output file are read from the shared dialog right after
  // ask returns.
  choice = {dialog->fieldColl, dialog->delimiter()};
  file = dialog->outputFile;
  return true;
}

// A failure with an empty error text shows nothing; the caller still gets false.
bool reported(bool written, const std::string& error) {
  if (!written && !error.empty()) thePrompter().message(error);
  return written;
}

}  // namespace

bool exportSite(const Site& site, QWidget* over) {
  DelimitedExport::Choice choice;
  std::filesystem::path file;
  if (!choose(over, site.siteFolder, choice, file)) return false;
  std::string error;
  std::string leftOut;
  const bool written =
      DelimitedExport::exportSite(site, choice, file, theIoPorts(), error, leftOut);
  // A file written without every specimen is no plain success: the user learns which are
  // missing and why.
  if (written && !leftOut.empty()) thePrompter().message(leftOut);
  return reported(written, error);
}

bool exportSpecimen(const Sample& sample, const SiteValues& site, QWidget* over,
                    const std::filesystem::path& folder) {
  DelimitedExport::Choice choice;
  std::filesystem::path file;
  if (!choose(over, folder, choice, file)) return false;
  std::string error;
  return reported(DelimitedExport::exportSample(sample, site, choice, file, theFileOps(), error),
                  error);
}

}  // namespace SpecimenDataExport
