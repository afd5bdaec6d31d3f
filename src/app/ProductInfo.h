#pragma once
// What the splash and about windows say of the product: its name, version, credits, the two
// links and the citation, and the help page that Help > Quick Guide opens. The controls of
// both windows are built here, since the two windows show the same six controls.

#include <QPoint>
#include <QSize>
#include <QString>

class QWidget;

namespace ProductInfo {

// The version data of the application. The three numbers are the build's own (the project's
// version in CMake); the stage and the non-release number are the program's.
inline constexpr int majorVersion = VELLACOR_VERSION_MAJOR;
inline constexpr int minorVersion = VELLACOR_VERSION_MINOR;
inline constexpr int bugVersion = VELLACOR_VERSION_PATCH;
inline constexpr int stageCode = 2;  // 0 development, 1 alpha, 2 beta, 3 final
inline constexpr int nonReleaseVersion = 2;
inline constexpr const char* packageInfo = "";

// "3.1.1 b2": the three numbers, then the stage's letter and the non-release number (nothing
// after the numbers for a final release).
QString shortVersion();
// "Vellacor 3.1.1 b2": what the splash and about windows show.
QString longVersion();

// The credits: a by-line, the institution and two lines of postal address.
QString credits();
// The paragraph that cites the publication describing the program.
QString citation();
// The e-mail link: what the label shows and what it opens.
QString mailCaption();
QString mailAddress();
// The web link: what the label shows and what it opens.
QString webCaption();
QString webAddress();
// The help page of Help > Quick Guide.
QString quickGuideAddress();

// Builds the six controls of the splash and about windows on the window, each moved by the
// offset from its place in the about window; the citation is editable or read-only.
void buildControls(QWidget* window, QPoint offset, bool citationEditable);
// Lays the six controls out for the fonts they have now: each at its place where its text fits
// there, grown and moved down where the text measures larger. Returns the window's content
// size: the design size, grown by what the controls grew beyond their places.
QSize fitControls(QWidget* window, QPoint offset, QSize designSize);

}  // namespace ProductInfo
