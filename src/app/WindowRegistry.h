#pragma once
// The application's windows in front-to-back order, hidden windows included, as the window
// finders and "the window behind" read them. A window is put in front when it is added, shown
// or activated, and leaves the list when it is closed or destroyed.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

class WindowRegistry : public QObject {
  Q_OBJECT

 public:
  static WindowRegistry& instance();

  // Adds a top-level window at the front; adding it again only brings it to the front.
  void add(QWidget* window);
  void remove(QWidget* window);
  void bringToFront(QWidget* window);
  bool contains(const QWidget* window) const;

  // The number of windows and the window at an index, 0 being the frontmost; nullptr out of
  // range.
  int WindowCount() const;
  QWidget* Window(int index) const;
  QList<QWidget*> windows() const;

  // The frontmost visible window, or nullptr.
  QWidget* frontWindow() const;
  // The window right behind the given one (hidden windows included), or nullptr.
  QWidget* windowBehind(const QWidget* window) const;

 signals:
  // A window came, went, moved to the front, was shown or was hidden.
  void changed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit WindowRegistry(QObject* parent);
  void prune();

  QList<QPointer<QWidget>> windows_;
};
