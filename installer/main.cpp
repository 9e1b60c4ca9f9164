// setup: starts the compression modules, creates its one window and runs
// until the window closes. A start-up check in the window's creation that
// ends the installer leaves the window unshown.
#include "Application.h"
#include "DialogService.h"
#include "Lz12.h"
#include "PlugArc.h"
#include "install_unpaker.h"

#include <QString>

int main(int argc, char** argv) {
  TApplication app(argc, argv);
  TApplication::SetTitle(QStringLiteral("Durnell Setup"));
  try {
    Lz12Startup();
  } catch (const ELz12Compressor& error) {
    ShowMessage(QString::fromLatin1(error.what()));
    return 1;
  }
  PlugArc::RegisterStartupModules();
  int result = 0;
  {
    TForm1 form;
    if (!form.Ended()) {
      QObject::connect(&form, &QDialog::finished, &app, [&app] { app.exit(0); });
      form.show();
      result = app.exec();
    }
  }
  PlugArc::UnloadModules();
  Lz12Shutdown();
  return result;
}
