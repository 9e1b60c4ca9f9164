// Tarvisk: creates its windows, shows the main window and runs until the
// main window is closed (also with other windows still open).
#include "Application.h"
#include "main/Startup.h"
#include "main/Unit1.h"

int main(int argc, char** argv) {
  TApplication app(argc, argv);
  CreateApplicationWindows();
  QObject::connect(Form1, &QDialog::finished, &app, [&app] { app.exit(0); });
  Form1->show();
  const int result = app.exec();
  DestroyApplicationWindows();
  return result;
}
