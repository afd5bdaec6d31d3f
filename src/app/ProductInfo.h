#pragma once
// What the splash and about windows say of the product: its name, version, credits, the two
// links and the citation, and the help page that Help > Quick Guide opens. The controls of
// both windows are built here, since the two windows show the same six controls.

#include <QPoint>
#include <QString>

class QWidget;

namespace ProductInfo {

// The version data of the application.
inline constexpr int majorVersion = 3;
inline constexpr int minorVersion = 1;
inline constexpr int bugVersion = 1;
inline constexpr int stageCode = 2;  // beta
inline constexpr int nonReleaseVersion = 2;
inline constexpr const char* longVersion = "Vellacor 3.1.1 b2";
inline constexpr const char* shortVersion = "3.1.1 b2";
inline constexpr const char* packageInfo = "";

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

}  // namespace ProductInfo
