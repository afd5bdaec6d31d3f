#pragma once
// Notes, for every native window of the application while the log lives, each time it is shown
// and hidden, in order. On X11 each is a map or a withdrawal that the window manager takes in
// later: a window withdrawn and mapped again while the manager is still taking in its first
// map can stay off the screen while Qt takes it for shown.

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <map>
#include <string>
#include <vector>

namespace testsupport {

class NativeShowLog : public QObject {
 public:
  NativeShowLog() { QCoreApplication::instance()->installEventFilter(this); }
  ~NativeShowLog() override { QCoreApplication::instance()->removeEventFilter(this); }
  NativeShowLog(const NativeShowLog&) = delete;
  NativeShowLog& operator=(const NativeShowLog&) = delete;

  // "shown" and "hidden" as the native window of the widget's window went; empty while it has
  // none.
  std::vector<std::string> of(const QWidget& widget) const {
    const QWindow* native = widget.window()->windowHandle();
    const auto found = log_.find(native);
    return found == log_.end() ? std::vector<std::string>{} : found->second;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const bool shown = event->type() == QEvent::Show;
    if (!shown && event->type() != QEvent::Hide) return false;
    auto* native = qobject_cast<QWindow*>(watched);
    if (!native) return false;
    if (!log_.count(native)) {
      // A window made later at the same address is another window.
      connect(native, &QObject::destroyed, this, [this, native] { log_.erase(native); });
    }
    log_[native].push_back(shown ? "shown" : "hidden");
    return false;
  }

 private:
  std::map<const QWindow*, std::vector<std::string>> log_;
};

}  // namespace testsupport
