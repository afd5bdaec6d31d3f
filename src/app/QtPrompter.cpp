#include "app/QtPrompter.h"

#include "app/AlertDialog.h"
#include "app/AskingWindow.h"
#include "app/ModalRun.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace {

QString text(const std::string& utf8) {
  QString s = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return s;
}

}  // namespace

void QtPrompter::message(const std::string& message) {
  // A child of its window, which takes the box with it if it goes while the box is up.
  QPointer<QMessageBox> box = new QMessageBox(QMessageBox::NoIcon, QString(), text(message),
                                              QMessageBox::Ok, AskingWindow::current());
  box->setTextFormat(Qt::PlainText);
  // A message may carry an address or a file name that the user wants to copy.
  box->setTextInteractionFlags(Qt::TextSelectableByMouse);
  Modal::run(*box);
  delete box.data();
}

void QtPrompter::beep() {
  QApplication::beep();
}

Prompter::Answer QtPrompter::ask(const std::string& question, const std::string& okCaption,
                                 const std::string& cancelCaption, const std::string& noCaption) {
  // A child of its window, as a message is; a question whose window went is cancelled.
  QPointer<AlertDialog> dialog = new AlertDialog(AskingWindow::current());
  dialog->setMessage(text(question));
  dialog->OKButton()->setText(text(okCaption));
  dialog->PushButton1()->setText(text(cancelCaption));
  if (!noCaption.empty()) {
    dialog->PushButton2()->setText(text(noCaption));
    dialog->PushButton2()->show();
  }
  Modal::run(*dialog);
  if (!dialog) return Answer::Cancel;
  const Answer answer = dialog->hitOK         ? Answer::OK
                        : dialog->hitNoButton ? Answer::No
                                              : Answer::Cancel;
  dialog->close();
  delete dialog.data();
  return answer;
}

Prompter::Bedding QtPrompter::askBedding(const std::string& specimenName,
                                         const std::string& sourceFile) {
  if (!beddingAsker_) return {};
  return beddingAsker_(specimenName, sourceFile);
}
