// Vellacor: analysis of palaeomagnetic demagnetisation data.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Vellacor");
  QWidget window;
  window.setWindowTitle("Vellacor");
  window.resize(480, 320);
  window.show();
  return app.exec();
}
