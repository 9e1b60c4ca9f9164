#include "PlatformLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

QString PlatformTranslationsFolder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

QTranslator* InstallSlovakPlatformTexts() {
  auto* translator = new QTranslator(QCoreApplication::instance());
  // qtbase holds the texts of the file, font, message and print dialogs.
  if (!translator->load(QStringLiteral("qtbase_sk"), PlatformTranslationsFolder()) ||
      !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return nullptr;
  }
  return translator;
}
