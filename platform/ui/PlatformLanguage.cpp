#include "PlatformLanguage.h"

#include "FileListColumns.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace {

void InstallCatalogue(const QString& name, const QString& folder) {
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (!translator->load(name, folder) || !QCoreApplication::installTranslator(translator)) delete translator;
}

}  // namespace

QString PlatformTranslationsFolder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

void InstallSlovakPlatformTexts() {
  // Every start-up of the windows calls this; the catalogues must not pile
  // up, and the program's own must stay the last one installed.
  static QPointer<QCoreApplication> installedIn;
  if (installedIn == QCoreApplication::instance()) return;
  installedIn = QCoreApplication::instance();
  // Qt's dialogs write numbers, sizes, dates and file type names in the
  // default locale: Slovak, whatever the system's locale.
  QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
  GiveFileDialogsLocalColumns();
  // qtbase holds the texts of the file, font, message and print dialogs.
  InstallCatalogue(QStringLiteral("qtbase_sk"), PlatformTranslationsFolder());
  InstallCatalogue(QStringLiteral("PlatformLanguage_sk"), QStringLiteral(":/platform"));
}
