#pragma once
// The "Save As" question of the plot windows: where to save a picture and as what. The
// formats are those PictureFiles::savePicture writes (PNG, SVG, PDF), PNG first; a name typed
// without a suffix takes the suffix of the format chosen in the dialog, so that the file's
// suffix always says what it holds.

#include <QString>

#include <filesystem>
#include <optional>

class QWidget;

namespace PicturePathDialog {

// Asks through Modal::run, on the parent, starting in the folder given (where the window's
// site keeps its files; none: the dialog's own choice); the chosen path with its suffix, or
// nothing when the user cancels.
std::optional<QString> ask(QWidget* parent, const std::filesystem::path& folder = {});

}  // namespace PicturePathDialog
