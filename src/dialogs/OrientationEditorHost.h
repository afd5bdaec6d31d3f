#pragma once
// What the orientation editor needs of the window that opens it, a specimen's list window:
// the specimen to edit, the kind of its site, the window to centre on, and where the revised
// specimen goes when the user accepts it with "Change". The editor reads the specimen and
// never changes it; everything the window does with an accepted edit (the warning about its
// fits, relisting, marking itself changed) it does in adoptRevisedSample, and what it does
// after every edit that ran (reloading its dependent windows) after
// StrikeDipWindow::OpenEditWindow returns Left or Changed.

#include <QPointer>

class QWidget;
class Sample;
class StrikeDipWindow;

class OrientationEditorHost {
 public:
  virtual ~OrientationEditorHost() = default;

  // The specimen to edit (the window's thisSample), with its magdec set from the site.
  virtual const Sample& editedSample() const = 0;
  // The site type code of the specimen's site (Site::kCIT, kAPP, kJRA, k2G, kGIL).
  virtual long long editedSiteType() const = 0;
  // The window the editor is centred on; may be nullptr (the editor then goes where the
  // desktop puts it).
  virtual QWidget* editorAnchor() = 0;
  // "Change": the revised specimen, a complete copy of the edited one with its new
  // orientation and every step recalculated. Called once, after the editor has hidden and
  // before it is closed.
  virtual void adoptRevisedSample(Sample revised) = 0;

  // The open editor, none while no editor is open; kept by StrikeDipWindow::OpenEditWindow.
  QPointer<StrikeDipWindow> EditWind;
};
