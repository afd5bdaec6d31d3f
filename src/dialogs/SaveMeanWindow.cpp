/*
 * A modal dialog that saves a mean direction into one of the open means lists, with a user comment
 * and an ID of up to three characters. The constructor lays out the controls and fills the list
 * pop-up at once. The caller then passes the mean to loadMean and runs showModal. When no means
 * list is open, the refused flag set during construction turns both of those calls into no-ops,
 * and showModal returns Rejected. Save writes the comment and ID into the dialog's copy of the
 * mean and hands it to the chosen list.
 */
#include "dialogs/SaveMeanWindow.h"

#include "app/App.h"
#include "app/AppPorts.h"
#include "app/ModalRun.h"
#include "app/SystemFont.h"
#include "formats/MeanText.h"
#include "windows/Latin1Text.h"
#include "windows/means/MeansListWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

SaveMeanWindow::SaveMeanWindow(QWidget* parent) : QDialog(parent) {
  setObjectName("SaveMeanWindow");
  setWindowTitle("Untitled");
  setModal(true);
  resize(kWidth, kHeight);
  setMinimumSize(64, 64);

  meanText_ = placeControl(new QLabel("Info for mean:", this), "MeanText", QRect(13, 13, 388, 66),
                           FontUnit::Pixels);
  meanText_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  meanText_->setTextFormat(Qt::PlainText);
  meanText_->setTextInteractionFlags(Qt::NoTextInteraction);
  comment_ = placeControl(new QLineEdit(this), "CommentEditField", QRect(13, 112, 396, 22),
                          FontUnit::Pixels);
  placeControl(new QLabel("Comment:", this), "StaticText2", QRect(13, 88, 100, 20),
               FontUnit::Pixels);
  placeControl(new QLabel("ID:", this), "StaticText3", QRect(13, 149, 33, 20), FontUnit::Pixels);
  id_ = placeControl(new QLineEdit(this), "IDEditField", QRect(56, 148, 52, 22), FontUnit::Pixels);
  id_->setMaxLength(3);
  // The comment and the ID go into the means file.
  Latin1Text::refuseOthersIn(comment_);
  Latin1Text::refuseOthersIn(id_);
  ok_ = placeControl(new QPushButton("Save", this), "OKButton", QRect(314, 192, 69, 20),
                     FontUnit::Pixels);
  // Save is the default button and Cancel never takes that role, so Enter saves even while Cancel
  // has focus.
  ok_->setDefault(true);
  ok_->setAutoDefault(true);
  cancel_ = placeControl(new QPushButton("Cancel", this), "CancelButton", QRect(189, 192, 69, 20),
                         FontUnit::Pixels);
  cancel_->setAutoDefault(false);
  popup_ = placeControl(new QComboBox(this), "MeansFilePopupMenu", QRect(193, 150, 215, 19),
                        FontUnit::Pixels);
  placeControl(new QLabel("Save to:", this), "StaticText4", QRect(126, 149, 55, 20),
               FontUnit::Pixels);

  // The comment first, then the ID, the two buttons and the pop-up.
  setTabOrder(comment_, id_);
  setTabOrder(id_, ok_);
  setTabOrder(ok_, cancel_);
  setTabOrder(cancel_, popup_);
  comment_->setFocus();

  connect(ok_, &QPushButton::clicked, this, [this] { OKButton_Action(); });
  // QDialog answers Escape with reject(), which is "Cancel" here.
  connect(cancel_, &QPushButton::clicked, this, [this] { CancelButton_Action(); });

  MeansFilePopupMenu_Open();
}

SaveMeanWindow::~SaveMeanWindow() = default;

void SaveMeanWindow::MeansFilePopupMenu_Open() {
  const QList<VellWindow*> lists = App::instance()->FindMeansWindows();
  if (lists.isEmpty()) {
    thePrompter().message("No Means Files open; cannot save");
    refused_ = true;
    // refused_ is what keeps loadMean and showModal from running the dialog.
    close();
    return;
  }
  popup_->clear();
  // Slot 0 stays empty so that pop-up item i maps to meanWindows[i + 1]; item 0 is the first list
  // found. qobject_cast leaves nullptr for a window that is not a MeansListWindow.
  meanWindows.assign(1, nullptr);
  for (VellWindow* window : lists) {
    popup_->addItem(window->title());
    meanWindows.emplace_back(qobject_cast<MeansListWindow*>(window));
  }
  popup_->setCurrentIndex(0);
}

void SaveMeanWindow::loadMean(const meanDirection& mean) {
  if (refused_) return;
  // One label line per line of the text form.
  QStringList lines;
  for (const std::string& line : MeanText::lines(mean)) lines.append(Latin1Text::fromBytes(line));
  meanText_->setText(lines.join('\n'));
  // The dialog keeps its own copy; Save writes comment and ID into thisMean, never into the
  // caller's mean.
  thisMean = meanDirection();
  thisMean.copy(mean);
}

int SaveMeanWindow::showModal() {
  if (refused_) return QDialog::Rejected;
  return Modal::run(*this);
}

void SaveMeanWindow::OKButton_Action() {
  thisMean.userComment = Latin1Text::toBytes(comment_->text());
  thisMean.userAbbrev = Latin1Text::toBytes(id_->text());
  // A current index of -1 (an empty pop-up) gives slot 0, whose nullptr adds nothing; the dialog
  // still closes as accepted.
  const std::size_t chosen = std::size_t(popup_->currentIndex() + 1);
  if (chosen < meanWindows.size() && meanWindows[chosen])
    meanWindows[chosen]->UserAddNewMean(&thisMean);
  accept();
}

void SaveMeanWindow::CancelButton_Action() {
  reject();
}
