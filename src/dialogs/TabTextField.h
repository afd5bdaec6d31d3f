#pragma once
// A single-line text field in which a typed Tab is text: the key inserts a tab character
// instead of moving the focus on, so that a tab can be typed as a delimiter. Shift+Tab and the
// Tab key with Ctrl or Alt keep their usual meaning. It takes only what Latin-1 holds.

#include <QLineEdit>

class TabTextField : public QLineEdit {
 public:
  explicit TabTextField(QWidget* parent = nullptr);

 protected:
  bool event(QEvent* event) override;
};
