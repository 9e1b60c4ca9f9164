// TForm1: the language choice, the texts of the three languages and the
// first pages (language list, question, licence).
#include "CachedIni.h"
#include "Controls.h"
#include "Edit.h"
#include "Gauge.h"
#include "QtText.h"
#include "TempFiles.h"
#include "WindowsFiles.h"
#include "install_unpaker.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

// The maker's web address in the Slovak and Czech credit lines.
constexpr const char* kMakerAddress = "www.durnell.sk";

// The values index each row's texts array, so their order (Slovak 0, Czech 1, English 2) must
// match the column order of kTexts; LangFlags uses the same order, and LangCode is the value plus
// one ("1" to "3").
enum Language { kSlovak, kCzech, kEnglish };

// One row of the language table: the control (or field) and its three texts.
struct TextRow {
  // Either a control's objectName, found with findChild, or one of the names SetTexts stores in a
  // form field instead: MsgFailed, MsgDirFail, MsgTempFail, MsgDone and CreditText.
  const char* name;
  // UTF-8 texts, indexed by Language and converted with QString::fromUtf8.
  const char* texts[3];
};

// Every text a language routine sets, in the order it sets them. Labels and
// fields that take more than a fixed text are set beside the table.
constexpr TextRow kTexts[] = {
    {"GroupBox1", {"  Prehľad práce  ", "  Přehled práce  ", "  View work  "}},
    {"GroupBox2",
     {"  Vytvorenie nového adresára  ", "  Vytvoření nového adresáře  ", "  Create new directory  "}},
    {"GroupBox3",
     {"  Sprievodca inštaláciou softwaru  ", "  Průvodce instalací softwaru  ",
      "  Software installation guide  "}},
    {"GroupBox4", {"  Nastavenie adresára  ", "  Nastavení adresáře  ", "  Directory setting  "}},
    {"GroupBox5", {"  Výber adresára  ", "  Výběr adresáře  ", "  Select directory  "}},
    {"Label1", {"Inštalujem súbor:", "Instaluji soubor:", "Installing file:"}},
    {"Label13", {"Licencia k programu:", "Licence k programu:", "Program license:"}},
    {"Label6",
     {"Chcete nainštalovať software:", "Chcete nainstalovat software:", "Do you want to install software:"}},
    {"Label8",
     {"Aktuálne nastavený adresár pre tento software je:",
      "Aktuálne nastavený adresář pro tento software je:", "Set directory for this software is"}},
    {"Label14",
     {"Pre inštaláciu  je málo miesta. Vyžaduje sa:", "Pro instalaci je málo místa. Vyžaduje se:",
      "Not enough space for installation. Requested is:"}},
    {"Label17",
     {"Spracovávam inštalačný súbor - načítavam subory...",
      "Spracovávam instalační soubor - načítavají se subory...",
      "Loading installed file - reading files..."}},
    {"Label29",
     {"Rozbaľujem inštalačný súbor:", "Rozbaluji instalační soubor:", "Decompressing install file:"}},
    {"Label31",
     {"Spracovávam inštalačný súbor...", "Spracovávam instalační soubor...", "Loading installed files..."}},
    {"Button1", {"Vytvoriť", "Vytvořit", "Create"}},
    {"Button2", {"Zrušiť", "Zrušit", "Cancel"}},
    {"Button3", {"Áno", "Ano", "Yes"}},
    {"Button4", {"Nie", "Ne", "No"}},
    {"Button5", {"Súhlasím s umiestnením", "Souhlasím s cestou", "I agree with placement"}},
    {"Button6", {"Zmeniť umiestnenie", "Změnit cestu", "Change install path"}},
    {"Button7", {"Pokračovať", "Pokračovat", "Continue"}},
    {"Button8", {"Nový adresár", "Nový adresář", "New directory"}},
    {"Button9", {"Ukočiť inštaláciu", "Ukočit instalaci", "Cancel"}},
    {"Button10", {"Vytvor a nastav", "Vytvořit a nastavit", "Create and set"}},
    {"Button11", {"Ukončiť inštaláciu", "Ukončit instalaci", "Cancel"}},
    {"Button12", {"Súhlasím", "Souhlasím", "I agree"}},
    {"Button13", {"Nesúhlasím", "Nesouhlasím", "I disagree"}},
    {"Button14", {"Ok", "Ok", "Ok"}},
    {"Button15", {"Vrátiť späť", "Vrátit zpět", "Back"}},
    {"Button16", {"Ok", "Ok", "Ok"}},
    {"MsgFailed", {"Inštalácia sa nepodarila!", "Instalace se nezdařila!", "Instalation failed!"}},
    {"MsgDirFail",
     {"Nepodarilo sa vytvoriť adresár", "Nepodařilo se vytvořit adresář", "Failed to create directory"}},
    {"MsgTempFail",
     {"Neexistuje Temp adresár a nepodarilo sa ho ani vytvoriť",
      "Neexistuje Temp adresář a nepodařilo se ho ani vytvořit",
      "Temp directory doesnt exist and failed to create one"}},
    {"MsgDone", {"Inštalácia bola úspešná!", "Instalace byla úspěšná!", "Setup completed successfully"}},
    {"CreditText",
     {"Tento inštalačný balík bol vytvorený programom Durnell",
      "Tenhle instalační balík byl vytvořen programem Durnell",
      "This instalation package was created by program Durnell"}},
    {"BitBtn1", {"Zrušiť", "Zrušit", "Cancel"}},
};

// The caption of a control, whatever kind it is; a label fits its text.
void SetControlText(QWidget* control, const QString& text) {
  // The casts are tried from the most specific kind. A null control, such as a name findChild did
  // not find, fails every cast, so it is left alone with no text set.
  if (auto* box = qobject_cast<QGroupBox*>(control)) {
    box->setTitle(text);
  } else if (auto* label = qobject_cast<QLabel*>(control)) {
    SetLabelText(*label, text);
  } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    button->setText(text);
  }
}

// Each row takes the language's column, gets its extra text, and then goes either to a form field
// (as CP1250) or to the control of that name. Because each run rebuilds every text from the table,
// running it again for another language does not append Meno or the maker's address twice.
void SetTexts(TForm1& form, Language language) {
  for (const TextRow& row : kTexts) {
    QString text = QString::fromUtf8(row.texts[language]);
    const std::string name = row.name;
    // The table text ends with a colon and the name in Meno follows it directly, as in "Installing
    // file:" followed by the name.
    if (name == "Label29") text += ToQString(form.Meno);
    if (name == "CreditText" && language != kEnglish) text += QStringLiteral(" [%1]").arg(kMakerAddress);
    if (name == "MsgFailed") {
      // The message fields hold CP1250 text, the form ShowText takes and converts back with
      // ToQString.
      form.MsgFailed = ToCp1250(text);
    } else if (name == "MsgDirFail") {
      form.MsgDirFail = ToCp1250(text);
    } else if (name == "MsgTempFail") {
      form.MsgTempFail = ToCp1250(text);
    } else if (name == "MsgDone") {
      form.MsgDone = ToCp1250(text);
    } else if (name == "CreditText") {
      // The credit is kept as CP1250 and also shown on Label11, which has no row of its own.
      form.CreditText = ToCp1250(text);
      SetControlText(form.Label11, text);
    } else {
      SetControlText(form.findChild<QWidget*>(QString::fromLatin1(row.name)), text);
    }
  }
}

// Keeps the first length bytes. A shorter or empty text comes back whole, because substr stops at
// the end of the string.
std::string Cut(const std::string& text, size_t length) { return text.substr(0, length); }

}  // namespace

// Hides every page but Panel3 and recentres five pages for the current size. For example, on a 562
// by 520 window Panel10 lands at (281 - 89, 260 - 93) = (192, 167).
void TForm1::ResetWizard() {
  Image1->setGeometry(rect());
  for (QWidget* widget :
       std::initializer_list<QWidget*>{Label11, Panel1, Panel2, Panel4, Panel5, Panel6, Panel7, Panel8,
                                       Panel9, Panel10, Edit1, Button10, Label31, Label1})
    widget->hide();
  PlacePage(Panel10, 89, 93);
  PlacePage(Panel3, 224, 75);
  PlacePage(Panel9, 200, 30);
  PlacePage(Panel1, 180, 57);
  PlacePage(Panel4, 216, 60);
  // StartDir records the current directory as it is at this reset.
  StartDir = win::GetCurrentDirectory();
  Gauge1->SetForeColor(Qt::blue);
  // Panel6 is placed 30 pixels from the left and 270 pixels above the bottom of the current
  // height.
  Panel6->move(30, height() - 270);
}

void TForm1::ReadLanguages() {
  ResetWizard();
  {
    // In the second layout the script lies beside setup. Otherwise it is install.dat in TempDir,
    // so TempDir must already be chosen, which FormShow and ExtractInstallScript do first.
    const std::string path = SecondLayout ? ScriptBesideSetup() : TempDir + "install.dat";
    TCachedIniFile script(win::HostPath(path));
    // The default "0" is used for a missing key, so ScriptFlagOn decides that case as for "0".
    LangFlags[0] = ScriptFlagOn(script.ReadString("LG", "SK", "0"));
    LangFlags[1] = ScriptFlagOn(script.ReadString("LG", "CZ", "0"));
    LangFlags[2] = ScriptFlagOn(script.ReadString("LG", "EN", "0"));
    // The title is cut to 30 bytes and shown on both Label3 and Label7. The description is cut to
    // 60 bytes for Label19.
    const std::string title = Cut(script.ReadString("InstalSub", "MenoTitul", ""), 30);
    SetLabelText(*Label3, ToQString(title));
    SetLabelText(*Label19, ToQString(Cut(script.ReadString("InstalSub", "NText", ""), 60)));
    SetLabelText(*Label7, ToQString(title));
  }
  int offered = 0;
  for (const bool flag : LangFlags) offered += flag ? 1 : 0;
  Language language = kEnglish;
  // With two or more languages the list is shown and the method returns before any text is set or
  // the question page is shown. ApplyChosenLanguage does both later. For example, with SK and EN
  // flagged, the list reads "English", then "Slovensky".
  if (offered >= 2) {
    ListBox1->clear();
    if (LangFlags[2]) ListBox1->addItem(QStringLiteral("English"));
    if (LangFlags[0]) ListBox1->addItem(QStringLiteral("Slovensky"));
    if (LangFlags[1]) ListBox1->addItem(QStringLiteral("Česky"));
    PlacePage(Panel10, 89, 93);
    Panel10->show();
    return;
  }
  // With exactly one flag the chain picks it: with only CZ set, LangFlags[0] is false and
  // LangFlags[1] is true, giving kCzech. With no flag, English stays.
  if (offered == 1) language = LangFlags[0] ? kSlovak : LangFlags[1] ? kCzech : kEnglish;
  switch (language) {
    case kSlovak:
      LangCode = "1";
      SetSlovakTexts();
      break;
    case kCzech:
      LangCode = "2";
      SetCzechTexts();
      break;
    case kEnglish:
      LangCode = "3";
      SetEnglishTexts();
      break;
  }
  ShowCreditAndQuestion();
}

void TForm1::ShowCreditAndQuestion() {
  Label11->move(30, height() - 80);
  Label11->show();
  Panel3->show();
}

void TForm1::ApplyChosenLanguage() {
  const QListWidgetItem* item = ListBox1->currentItem();
  // With no current or no selected item the list stays open, so Enter or Ok with nothing chosen
  // does nothing.
  if (!item || !item->isSelected()) return;
  Panel10->hide();
  const QString chosen = item->text();
  // These strings must match the ones ReadLanguages adds to the list, or no branch runs and the
  // question page appears with no language texts set.
  if (chosen == QStringLiteral("Slovensky")) {
    SetSlovakTexts();
    // The flags are reduced to the chosen language, as if the script had offered only that one.
    LangFlags[0] = true, LangFlags[1] = false, LangFlags[2] = false;
    LangCode = "1";
  } else if (chosen == QStringLiteral("Česky")) {
    SetCzechTexts();
    LangFlags[0] = false, LangFlags[1] = true, LangFlags[2] = false;
    LangCode = "2";
  } else if (chosen == QStringLiteral("English")) {
    SetEnglishTexts();
    LangFlags[0] = false, LangFlags[1] = false, LangFlags[2] = true;
    LangCode = "3";
  }
  ShowCreditAndQuestion();
}

void TForm1::SetSlovakTexts() { SetTexts(*this, kSlovak); }
void TForm1::SetCzechTexts() { SetTexts(*this, kCzech); }
void TForm1::SetEnglishTexts() { SetTexts(*this, kEnglish); }

void TForm1::Button16Click() { ApplyChosenLanguage(); }

void TForm1::ListBox1KeyPress(int key) {
  // eventFilter passes Return and Enter as '\r' and other keys as their first character, and only
  // '\r' acts here.
  if (key == '\r') ApplyChosenLanguage();
}

// "Áno": the script, the payload copied or unpacked by layout and mode, the
// licence text, then the licence or the directory page. Each step that ends
// the installer stops the rest.
void TForm1::Button3Click() {
  ReadInstallScript();
  if (Ended()) return;
  // Lz12 and PlugArc are unpacked. The second layout unpacks from the data file. The first layout
  // copies the packed block out of the executable, then unpacks it.
  if (Mode == PackMode::kLz12 || Mode == PackMode::kPlugArc) {
    if (SecondLayout) {
      UnpackFromDataFile();
    } else {
      CopyPackedBlock();
      if (Ended()) return;
      UnpackFromExecutable();
    }
  } else {
    PrepareStoredData();
  }
  if (Ended()) return;
  LoadLicenceText();
  if (Ended()) return;
  // LicPage chooses between the licence page, where Button12 later leads to the directory page,
  // and the directory page at once.
  if (LicPage) {
    Panel3->hide();
    PlacePage(Panel7, 218, 150);
    Panel7->show();
  } else {
    ShowDirectoryPage();
  }
}

void TForm1::DeleteTempFilesAndEnd() {
  // EndInstaller closes the window later from the event loop. By then ended_ is true, so
  // FormCloseQuery allows the close without deleting the files a second time.
  DeleteTempFiles();
  EndInstaller();
}

// Button4, Button13, Button2 and Panel12 all end the installer through DeleteTempFilesAndEnd.
void TForm1::Button4Click() { DeleteTempFilesAndEnd(); }

void TForm1::Button12Click() {
  Panel7->hide();
  ShowDirectoryPage();
}

void TForm1::Button13Click() { DeleteTempFilesAndEnd(); }
void TForm1::Button2Click() { DeleteTempFilesAndEnd(); }
void TForm1::Panel12Click() { DeleteTempFilesAndEnd(); }
// Only records the press; nothing else runs here.
void TForm1::BitBtn1Click() { BitBtn1Pressed = true; }
