// The Slovak catalogues of the platform's texts: Qt's own and the program's
// catalogue of the texts Qt's lacks, looked up as Qt 6 looks them up. The
// catalogues stay installed for the rest of this executable, as in the
// program.
#include "PlatformLanguage.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

struct Lookup {
  const char* context;
  const char* source;
  const char* disambiguation;
  const char* slovak;
};

// Texts from Qt's catalogue, and from the program's where Qt's has none
// (standard buttons, the print options, the job options, the conflicts
// boxes, page sizes), some of them looked up with a disambiguation.
const Lookup kLookups[] = {
    {"QFileDialog", "Save As", nullptr, "Uložiť ako"},
    {"QPrintPreviewDialog", "Print Preview", nullptr, "Ukážka pred tlačou"},
    {"QPlatformTheme", "Cancel", nullptr, "Zrušiť"},
    {"QPlatformTheme", "&Yes", nullptr, "Án&o"},
    {"QGnomeTheme", "&Cancel", nullptr, "&Zrušiť"},
    {"QAbstractFileIconProvider", "Folder", "All other platforms", "Priečinok"},
    {"QPrintSettingsOutput", "Page Set:", nullptr, "Sada strán:"},
    {"QPrintDialog", "Invalid Pages Definition", nullptr, "Neplatné zadanie strán"},
    {"QCupsJobWidget", "None", "CUPS Banner page", "Žiadna"},
    {"QCupsJobWidget", "End:", "Banner page at end", "Na konci:"},
    {"QPrintPropertiesDialog", "Job Options", nullptr, "Možnosti úlohy"},
    {"QPageSize", "Envelope DL", nullptr, "Obálka DL"},
    {"QPageSize", "Custom (%1mm x %2mm)", nullptr, "Vlastná (%1mm x %2mm)"},
};

TEST(PlatformLanguageTest, QtsTextsAndTheMissingOnesAreSlovak) {
  InstallSlovakPlatformTexts();
  for (const Lookup& each : kLookups) {
    SCOPED_TRACE(each.source);
    EXPECT_EQ(QCoreApplication::translate(each.context, each.source, each.disambiguation),
              QString::fromUtf8(each.slovak));
  }
}

TEST(PlatformLanguageTest, EachStartUpKeepsOneCatalogueOfEachKind) {
  InstallSlovakPlatformTexts();
  InstallSlovakPlatformTexts();
  InstallSlovakPlatformTexts();
  EXPECT_EQ(QCoreApplication::instance()->findChildren<QTranslator*>().size(), 2);
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString::fromUtf8("Zrušiť"));
}

}  // namespace
