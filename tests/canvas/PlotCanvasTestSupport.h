#pragma once
// Seams of the tests of the orthogonal, intensity and stratigraphic canvases: a canvas that
// records its drags instead of running them, and the folder in the build tree where renderings
// are written for people to look at.

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QString>

#include <string>

namespace plottest {

// The canvas C with its drag recorded.
template <class C>
class DragRecorder : public C {
 public:
  int drags = 0;
  QSize pictureSize;
  QString text;

 protected:
  void startPlotDrag(const QImage& picture, const QString& t) override {
    ++drags;
    pictureSize = picture.size();
    text = t;
  }
};

// Writes the rendering into <build>/tests/canvas for a person to look at; true when written.
inline bool writeForPeople(const QImage& picture, const QString& name) {
  const QString dir = QCoreApplication::applicationDirPath() + "/canvas";
  QDir().mkpath(dir);
  return picture.save(dir + "/" + name, "PNG");
}

}  // namespace plottest
