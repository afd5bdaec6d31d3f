#include "app/ProductInfo.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QMouseEvent>
#include <QTextEdit>
#include <QUrl>

#include <functional>

namespace ProductInfo {

// The project's contacts and pages, kept here and nowhere else; example.org stands in until
// they are published.
QString credits() {
  return QStringLiteral(
      "by the Vellacor authors\n"
      "Palaeomagnetism Laboratory\n"
      "Department of Earth Sciences\n"
      "University address");
}

QString citation() {
  return QStringLiteral(
      "When you publish results obtained with Vellacor, please cite the article that "
      "describes the program (authors, title, journal, volume and issue, pages, year), as "
      "given on the program's web page.");
}

QString mailCaption() {
  return QStringLiteral("vellacor@example.org");
}
QString mailAddress() {
  return QStringLiteral("mailto:vellacor@example.org");
}
QString webCaption() {
  return QStringLiteral("https://example.org/vellacor");
}
QString webAddress() {
  return QStringLiteral("https://example.org/vellacor");
}
QString quickGuideAddress() {
  return QStringLiteral("https://example.org/vellacor/quickguide");
}

namespace {

// A label that takes the mouse press itself, so that it does not reach the window; a link
// label opens its address on the press.
class PressLabel : public QLabel {
 public:
  PressLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}
  std::function<void()> onPress;

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    event->accept();
    if (onPress) onPress();
  }
};

QFont systemFont12() {
  QFont font = QApplication::font();
  font.setPointSize(12);
  return font;
}

QLabel* label(QWidget* window, const QString& name, const QString& text, QRect place,
              const QFont& font, QColor colour) {
  auto* l = new PressLabel(text, window);
  l->setObjectName(name);
  l->setGeometry(place);
  l->setFont(font);
  l->setTextFormat(Qt::PlainText);
  l->setTextInteractionFlags(Qt::NoTextInteraction);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QPalette palette = l->palette();
  palette.setColor(QPalette::WindowText, colour);
  l->setPalette(palette);
  return l;
}

}  // namespace

void buildControls(QWidget* window, QPoint offset, bool citationEditable) {
  auto at = [offset](int left, int top, int width, int height) {
    return QRect(left + offset.x(), top + offset.y(), width, height);
  };
  QFont times("Times", 36);
  times.setStyleHint(QFont::Serif);
  QLabel* name = label(window, "StaticText1", "Vellacor", at(26, 11, 435, 45), times, Qt::black);
  name->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

  QLabel* creditsLabel =
      label(window, "StaticText2", credits(), at(95, 77, 249, 69), systemFont12(), Qt::black);
  creditsLabel->setWordWrap(true);

  QFont underlined = systemFont12();
  underlined.setUnderline(true);
  auto* mail = static_cast<PressLabel*>(label(
      window, "StaticText3", mailCaption(), at(90, 227, 241, 20), underlined, QColor(2, 19, 255)));
  mail->onPress = [] { QDesktopServices::openUrl(QUrl(mailAddress())); };
  auto* web = static_cast<PressLabel*>(label(window, "StaticText4", webCaption(),
                                             at(90, 247, 355, 25), underlined, QColor(5, 5, 255)));
  web->onPress = [] { QDesktopServices::openUrl(QUrl(webAddress())); };

  // The version label says the long version from the moment it exists.
  label(window, "VersionText", QString::fromLatin1(longVersion), at(53, 52, 385, 27),
        systemFont12(), Qt::black);

  auto* cite = new QTextEdit(window);
  cite->setObjectName("EditField1");
  cite->setGeometry(at(26, 156, 438, 59));
  QFont arial("Arial", 12);
  arial.setStyleHint(QFont::SansSerif);
  arial.setItalic(true);
  cite->setFont(arial);
  cite->setPlainText(citation());
  cite->setFrameShape(QFrame::NoFrame);
  cite->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  cite->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  cite->setAcceptRichText(true);
  cite->viewport()->setAutoFillBackground(false);
  cite->setStyleSheet("QTextEdit { background: transparent; color: black; }");
  cite->setReadOnly(!citationEditable);
  if (!citationEditable)
    cite->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

}  // namespace ProductInfo
