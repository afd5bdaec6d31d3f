#include "dialogs/StatisticsTextWindow.h"

#include "app/App.h"
#include "app/SystemFont.h"
#include "canvas/PixelDrawing.h"
#include "dialogs/SaveMeanWindow.h"
#include "stats/StatisticsReport.h"
#include "windows/fits/LSQListWindow.h"
#include "windows/means/MeansListWindow.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

StatisticsTextWindow::StatisticsTextWindow(QWidget* parent) : QDialog(parent) {
  setObjectName("StatisticsTextWindow");
  setWindowTitle("Untitled");
  setModal(true);
  resize(kWidth, kHeight);
  setMinimumSize(360, 100);
  setMaximumSize(32000, 32000);
  setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);

  text_ = new QTextEdit(this);
  text_->setObjectName("EditField1");
  text_->setReadOnly(true);
  text_->setAcceptRichText(true);
  text_->setTabChangesFocus(true);
  text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  text_->setFont(QFont(StatisticsReport::kTextFont, 12));
  QPalette colours = text_->palette();
  colours.setColor(QPalette::Base, Qt::white);
  colours.setColor(QPalette::Text, Qt::black);
  text_->setPalette(colours);

  // 12 in the layout's pixels, so that the captions fit their buttons on any screen.
  const QFont buttonFont = systemFont12(FontUnit::Pixels);
  auto button = [&](const char* name, const char* caption) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    b->setFont(buttonFont);
    b->setAutoDefault(false);
    return b;
  };
  ok_ = button("PushButton1", "OK");
  ok_->setDefault(true);
  save_ = button("SaveButton", "Save Means...");
  save_->setEnabled(false);
  savePoints_ = button("savePointsButton", "Save Points to LSQ");
  savePoints_->setEnabled(false);
  savePoints_->setToolTip("Save Fisher Line+Plane points to .LSQ");

  setTabOrder(text_, ok_);
  setTabOrder(ok_, save_);
  setTabOrder(save_, savePoints_);

  connect(ok_, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
  connect(save_, &QPushButton::clicked, this, [this] { SaveButton_Action(); });
  connect(savePoints_, &QPushButton::clicked, this, [this] { savePointsButton_Action(); });

  Event_Activate();
}

StatisticsTextWindow::~StatisticsTextWindow() = default;

bool StatisticsTextWindow::event(QEvent* e) {
  switch (e->type()) {
    case QEvent::WindowActivate:
      Event_Activate();
      break;
    case QEvent::Resize: {
      // The text fills the window above the buttons; the buttons keep their distance to the
      // bottom edge (OK to the right, the other two to the left).
      const int w = width(), h = height();
      text_->setGeometry(0, 0, w + 1, h - 38);
      ok_->setGeometry(w - 89, h - 29, 69, 20);
      save_->setGeometry(13, h - 29, 100, 20);
      savePoints_->setGeometry(125, h - 29, 134, 20);
      break;
    }
    case QEvent::KeyPress:
      // No button answers Escape; the close box still ends the report.
      if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) return true;
      break;
    default:
      break;
  }
  return QDialog::event(e);
}

void StatisticsTextWindow::Event_Activate() {
  save_->setEnabled(!App::instance()->FindMeansWindows().isEmpty());
}

void StatisticsTextWindow::AddStatistic(const std::shared_ptr<meanDirection>& mean,
                                        LSQListWindow* list) {
  if (!mean) return;
  QTextCursor cursor(text_->document());
  cursor.movePosition(QTextCursor::End);
  for (const StatisticsReport::Run& run : StatisticsReport::AddStatistic(*mean)) {
    // The report's fixed-width lines in the system's fixed font, as the plots show them; sizes
    // in the layout's pixels, as the window's own size is, so that a line fits its width.
    QFont font = PixelDrawing::typeFace(QString::fromStdString(run.font));
    font.setPixelSize(run.size);
    QTextCharFormat format;
    format.setFont(font);
    format.setForeground(Qt::black);
    QString text = QString::fromStdString(run.text);
    text.replace('\r', QChar::ParagraphSeparator);
    cursor.insertText(text, format);
  }
  text_->moveCursor(QTextCursor::Start);  // the report is read from its top
  directions.push_back(mean);
  myLSQWindow = list;
  if (StatisticsReport::hasPointsToSave(*mean)) savePoints_->setEnabled(true);
}

void StatisticsTextWindow::PushButton1_Action() {
  hide();
  done(QDialog::Accepted);
}

void StatisticsTextWindow::SaveButton_Action() {
  hide();
  done(QDialog::Accepted);
  for (std::size_t i = 1; i < directions.size(); ++i) {
    SaveMeanWindow dialog;
    dialog.loadMean(*directions[i]);
    dialog.showModal();
    dialog.close();
  }
}

void StatisticsTextWindow::savePointsButton_Action() {
  for (std::size_t i = 1; i < directions.size(); ++i) {
    const meanDirection& mean = *directions[i];
    if (!StatisticsReport::hasPointsToSave(mean) || !myLSQWindow) continue;
    // The list appends a copy of each point: a second report of the same mean gives rows of
    // their own, which hide, select and take symbols apart from the first ones.
    for (const LSQStep& point : mean.fishPlaneFitPoints) myLSQWindow->addRow(point);
  }
  savePoints_->setEnabled(false);
}
