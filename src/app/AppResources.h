#pragma once
// The application's cursors and pictures, each made on first use and the same object on every
// later use: the magnifying glass that plot canvases show while their zoom key is held, the
// pane-splitter cursor, and the play and pause pictures of the locality window's play button.

#include <QCursor>
#include <QPixmap>

namespace AppResources {

const QCursor& MagGlasscursor();
const QCursor& SeperatorCursor();
const QPixmap& PauseIcon();
const QPixmap& playIcon();

}  // namespace AppResources
