#include "app/ProductInfo.h"

#include "app/DesktopLinks.h"
#include "app/SystemFont.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <cmath>
#include <functional>

namespace ProductInfo {

QString shortVersion() {
  QString text = QStringLiteral("%1.%2.%3").arg(majorVersion).arg(minorVersion).arg(bugVersion);
  const char* stages[] = {"d", "a", "b"};
  if (stageCode >= 0 && stageCode < 3)
    text += QStringLiteral(" %1%2").arg(QLatin1String(stages[stageCode])).arg(nonReleaseVersion);
  return text;
}

QString longVersion() {
  return QStringLiteral("Vellacor ") + shortVersion();
}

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

// The controls' places in the about window, from the top of the window down: the order in
// which they are stacked when their texts need more room than these places give.
struct Place {
  const char* name;
  QRect rect;
};
const Place places[] = {
    {"StaticText1", QRect(26, 11, 435, 45)},  {"VersionText", QRect(53, 52, 385, 27)},
    {"StaticText2", QRect(95, 77, 249, 69)},  {"EditField1", QRect(26, 156, 438, 59)},
    {"StaticText3", QRect(90, 227, 241, 20)}, {"StaticText4", QRect(90, 247, 355, 25)},
};

QRect placeOf(const char* name, QPoint offset) {
  for (const Place& p : places)
    if (qstrcmp(p.name, name) == 0) return p.rect.translated(offset);
  return {};
}

// The size the control's text takes in its own font; a citation wraps within the width.
QSize textSize(QWidget* control, int width) {
  if (auto* l = qobject_cast<QLabel*>(control)) {
    const QSize text = QFontMetrics(l->font()).size(0, l->text());
    const QMargins m = l->contentsMargins();
    return text.grownBy(m);
  }
  if (auto* edit = qobject_cast<QTextEdit*>(control)) {
    QTextDocument* document = edit->document();
    const int frame = 2 * edit->frameWidth();
    document->setTextWidth(width - frame);
    return QSize(width, int(std::ceil(document->size().height())) + frame);
  }
  return control->size();
}

}  // namespace

void buildControls(QWidget* window, QPoint offset, bool citationEditable) {
  QFont times("Times", 36);
  times.setStyleHint(QFont::Serif);
  QLabel* name =
      label(window, "StaticText1", "Vellacor", placeOf("StaticText1", offset), times, Qt::black);
  name->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

  label(window, "StaticText2", credits(), placeOf("StaticText2", offset),
        systemFont12(FontUnit::Points), Qt::black);

  QFont underlined = systemFont12(FontUnit::Points);
  underlined.setUnderline(true);
  auto* mail = static_cast<PressLabel*>(label(window, "StaticText3", mailCaption(),
                                              placeOf("StaticText3", offset), underlined,
                                              QColor(2, 19, 255)));
  mail->onPress = [] { DesktopLinks::open(mailAddress()); };
  auto* web = static_cast<PressLabel*>(label(window, "StaticText4", webCaption(),
                                             placeOf("StaticText4", offset), underlined,
                                             QColor(5, 5, 255)));
  web->onPress = [] { DesktopLinks::open(webAddress()); };

  // The version label says the long version from the moment it exists.
  label(window, "VersionText", longVersion(), placeOf("VersionText", offset),
        systemFont12(FontUnit::Points), Qt::black);

  auto* cite = new QTextEdit(window);
  cite->setObjectName("EditField1");
  cite->setGeometry(placeOf("EditField1", offset));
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
  // Selectable by the mouse only: a read-only text that took the keyboard would show a cursor
  // as if it could be typed into.
  if (!citationEditable) cite->setTextInteractionFlags(Qt::TextSelectableByMouse);
}

QSize fitControls(QWidget* window, QPoint offset, QSize designSize) {
  // Each control keeps its place where its text fits there; a text that needs more room grows
  // its control, and pushes the controls below it down and the window's edges out, so that
  // no text is cut or drawn over another whatever the fonts measure on this machine.
  int floor = 0;
  int partRight = 0, partBottom = 0, right = 0, bottom = 0;
  for (const Place& p : places) {
    QWidget* control = window->findChild<QWidget*>(p.name, Qt::FindDirectChildrenOnly);
    if (!control) continue;
    const QRect part = p.rect.translated(offset);
    partRight = std::max(partRight, part.right() + 1);
    partBottom = std::max(partBottom, part.bottom() + 1);
    const QSize text = textSize(control, part.width());
    const int width = std::max(part.width(), text.width());
    int left = part.left();
    // A centred text stays centred on its place as it grows.
    if (auto* l = qobject_cast<QLabel*>(control); l && (l->alignment() & Qt::AlignHCenter))
      left = std::max(0, part.left() - (width - part.width()) / 2);
    const int top = std::max(part.top(), floor);
    const int height = std::max(part.height(), text.height());
    control->setGeometry(left, top, width, height);
    // The next text starts below this text, not below this box: the places overlap a little
    // where their texts do not.
    floor = top + text.height();
    right = std::max(right, left + width);
    bottom = std::max(bottom, top + height);
  }
  return QSize(designSize.width() + std::max(0, right - partRight),
               designSize.height() + std::max(0, bottom - partBottom));
}

}  // namespace ProductInfo
