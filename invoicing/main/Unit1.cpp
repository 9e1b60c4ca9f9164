/*
 * Builds and drives the main window. The constructor sets the font and palette, builds the menu
 * bar and the tool bar, sizes and places the window, and records the program folder as both the
 * current and the home data folder. Every menu action and tool button calls a member handler
 * through Guarded, and the handlers mostly open other global windows, modally or not. Showing the
 * window loads the profile, invoice texts, numbering, VAT rate texts, accounts and print font from
 * the data files. The backup handlers switch the indicator button and the backup menu items, and
 * closing a backup reloads from the home folder.
 */
#include "main/Unit1.h"

#include "Application.h"
#include "DataFiles.h"
#include "FormatSettings.h"
#include "IniFile.h"
#include "QtText.h"
#include "SettingsFields.h"
#include "ShowOnDemand.h"
#include "TraderProfileFields.h"
#include "addressbook/HladajFirmu.h"
#include "addressbook/Unit5.h"
#include "addressbook/Unit9.h"
#include "backup/Unit38.h"
#include "backup/Unit39.h"
#include "backup/Unit40.h"
#include "backup/Unit41.h"
#include "bank/Unit21.h"
#include "bank/Unit42.h"
#include "editor/Unit3.h"
#include "export/Unit33.h"
#include "lists/Unit17.h"
#include "lists/Unit26.h"
#include "received/Unit28.h"
#include "received/Unit29.h"
#include "received/Unit30.h"
#include "settings/NastavFakt.h"
#include "settings/Unit37.h"
#include "settings/Unit4.h"
#include "small/Unit10.h"
#include "small/Unit19.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

TForm1* Form1 = nullptr;

namespace {

// Appends '/' only when it is missing: "/opt/tarvisk" becomes "/opt/tarvisk/", and "/opt/tarvisk/"
// stays as it is.
QString WithSeparator(QString folder) {
  if (!folder.endsWith('/')) folder += '/';
  return folder;
}

}  // namespace

TForm1::TForm1(const QString& programFolder) : TFormBase(nullptr) {
  setObjectName(QStringLiteral("Form1"));
  SetCaption(QStringLiteral("Bravik Tarvisk v 1.3"));
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPixelSize(11);
  setFont(font);
  QPalette pal = palette();
  // The window background takes the colour the platform gives to menus.
  pal.setColor(QPalette::Window, QApplication::palette("QMenu").color(QPalette::Window));
  setPalette(pal);
  // BuildMenu must run before BuildToolBar. It creates the window's QVBoxLayout, which
  // BuildToolBar casts layout() to and adds the tool bar to.
  BuildMenu();
  BuildToolBar();
  SetClientSize(429, 62);
  SetBorderStyle(TBorderStyle::Single, true);
  PlaceAt(139, 114);
  // The executable's folder from Qt has no trailing separator, so one is added. A folder given by
  // the caller is used as passed and must already end with one.
  FormCreate(programFolder.isEmpty() ? WithSeparator(QCoreApplication::applicationDirPath()) : programFolder);
}

TForm1::~TForm1() = default;

void TForm1::FormCreate(const QString& programFolder) {
  LoadBackground(programFolder);
  // DataFolder is the folder in use now. HomeDataFolder keeps the start-up folder, so closing a
  // backup can return to it and start-up can finish interrupted restores there.
  DataFolder = programFolder;
  HomeDataFolder = programFolder;
}

QString TForm1::BackgroundPath(const QString& programFolder) {
  // A root ("/" here, "C:\" on the original system) already ends with its
  // separator; any other folder gets one more, which the file system accepts.
  return programFolder + (programFolder.size() < 4 ? "poz/form2.bmp" : "/poz/form2.bmp");
}

void TForm1::LoadBackground(const QString& programFolder) {
  // A fresh pixmap replaces any earlier one, so BackgroundBitmap is non-null after this call even
  // when loading fails.
  BackgroundBitmap = std::make_unique<QPixmap>();
  // A missing or unreadable picture leaves it empty.
  BackgroundBitmap->load(BackgroundPath(programFolder));
}

// Leaves BackgroundBitmap null.
void TForm1::FreeBackground() { BackgroundBitmap.reset(); }

void TForm1::BuildMenu() {
  MainMenu1 = new QMenuBar(this);
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
  // Kept inside the window instead of a platform-wide menu bar. setMenuBar then places it above
  // the layout's contents, where MenuHeight measures it.
  MainMenu1->setNativeMenuBar(false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->setMenuBar(MainMenu1);

  auto menu = [this](const char* name, const QString& caption) {
    QMenu* m = MainMenu1->addMenu(caption);
    m->setObjectName(QString::fromLatin1(name));
    return m;
  };
  // Icons are looked up at the resource path ":/main/menu/<picture>.png", and a missing one gives
  // an empty icon. The handler is a member pointer called on this window, wrapped by Guarded.
  auto item = [this](QMenu* m, const char* name, const QString& caption, const char* picture,
                     void (TForm1::*handler)()) {
    QAction* a =
        m->addAction(QIcon(QStringLiteral(":/main/menu/%1.png").arg(QString::fromLatin1(picture))), caption);
    a->setObjectName(QString::fromLatin1(name));
    connect(a, &QAction::triggered, this, Guarded([this, handler] { (this->*handler)(); }));
    return a;
  };

  QMenu* invoices = menu("InvoicesMenu", QStringLiteral("Faktúry"));
  Vystavi1 =
      item(invoices, "Vystavi1", QStringLiteral("Vystaviť novú"), "new_invoice", &TForm1::Vystavi1Click);
  Vetkyvydan2 = item(invoices, "Vetkyvydan2", QStringLiteral("Všetky vydané"), "issued_list",
                     &TForm1::Vetkyvydan2Click);
  Vyhadavydan1 =
      item(invoices, "Vyhadavydan1", QStringLiteral("Vyhľadať vydanú"), "search", &TForm1::Vyhadavydan1Click);
  invoices->addSeparator();
  Prijanov2 = item(invoices, "Prijanov2", QStringLiteral("Prijať novú došlú"), "received_new",
                   &TForm1::Prijanov2Click);
  Vetkyprijat1 = item(invoices, "Vetkyprijat1", QStringLiteral("Všetky prijaté"), "received_list",
                      &TForm1::Vetkyprijat1Click);
  VyhadaprijatFA1 = item(invoices, "VyhadaprijatFA1", QStringLiteral("Vyhľadať prijatú "), "search",
                         &TForm1::VyhadaprijatFA1Click);
  invoices->addSeparator();
  Exportpreemail1 = item(invoices, "Exportpreemail1", QStringLiteral("Export pre email"), "export",
                         &TForm1::Exportpreemail1Click);
  invoices->addSeparator();
  Vymazadatabzy1 = item(invoices, "Vymazadatabzy1", QStringLiteral("Vymazať databázy"), "erase",
                        &TForm1::Vymazadatabzy1Click);
  invoices->addSeparator();
  Koniec1 = item(invoices, "Koniec1", QStringLiteral("Koniec"), "exit", &TForm1::Koniec1Click);

  QMenu* accounts = menu("BankAccountsMenu", QStringLiteral("Bankové účty"));
  Vetkyty1 = item(accounts, "Vetkyty1", QStringLiteral("Prehľad účtov"), "accounts", &TForm1::Vetkyty1Click);
  Banky1 = item(accounts, "Banky1", QStringLiteral("Banky"), "banks", &TForm1::Banky1Click);

  QMenu* addresses = menu("AddressBookMenu", QStringLiteral("Adresár"));
  Pridajnovadresu1 = item(addresses, "Pridajnovadresu1", QStringLiteral("Nový záznam"), "address_new",
                          &TForm1::Pridajnovadresu1Click);
  Vetkyzaznamy1 = item(addresses, "Vetkyzaznamy1", QStringLiteral("Zobraziť všetko"), "address_list",
                       &TForm1::Vetkyzaznamy1Click);
  Vyhadajfirmu1 = item(addresses, "Vyhadajfirmu1", QStringLiteral("Vyhľadať firmu"), "search",
                       &TForm1::Vyhadajfirmu1Click);

  QMenu* backups = menu("BackupMenu", QStringLiteral("Zálohovanie"));
  Vytvorizlohu1 = item(backups, "Vytvorizlohu1", QStringLiteral("Vytvoriť zálohu"), "backup_create",
                       &TForm1::Vytvorizlohu1Click);
  Obnovizozlohy1 = item(backups, "Obnovizozlohy1", QStringLiteral("Otvoriť zálohu"), "backup_open",
                        &TForm1::Obnovizozlohy1Click);
  Zatvorizlohu1 = item(backups, "Zatvorizlohu1", QStringLiteral("Zatvoriť zálohu"), "backup_close",
                       &TForm1::Zatvorizlohu1Click);
  backups->addSeparator();
  Otvorirok1 = item(backups, "Otvorirok1", QStringLiteral("Obnoviť zo zálohy"), "backup_restore",
                    &TForm1::Otvorirok1Click);

  QMenu* settings = menu("SettingsMenu", QStringLiteral("Nastavenia"));
  Faktry2 = item(settings, "Faktry2", QStringLiteral("Faktúry"), "texts", &TForm1::Faktry2Click);
  Tvojet1 = item(settings, "Tvojet1", QStringLiteral("Váš profil"), "profile", &TForm1::Tvojet1Click);
  Prostredie1 =
      item(settings, "Prostredie1", QStringLiteral("Tlačové prostredie"), "font", &TForm1::Prostredie1Click);

  QMenu* service = menu("ServiceMenu", QStringLiteral("Servis"));
  Manul1 = item(service, "Manul1", QStringLiteral("Manuál"), "manual", &TForm1::Manul1Click);
  Licencia2 = item(service, "Licencia2", QStringLiteral("Licencia"), "licence", &TForm1::Licencia2Click);
}

void TForm1::BuildToolBar() {
  ToolBar1 = new QFrame(this);
  ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
  ToolBar1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  ToolBar1->setFixedHeight(49);
  // Relies on the layout BuildMenu installed. The stretch after the tool bar keeps it at the top
  // when the window is taller than its contents.
  static_cast<QVBoxLayout*>(layout())->addWidget(ToolBar1);
  static_cast<QVBoxLayout*>(layout())->addStretch(1);
  auto* row = new QHBoxLayout(ToolBar1);
  row->setContentsMargins(2, 2, 2, 2);
  row->setSpacing(0);

  // Tool bar icons are the numbered resources ":/main/toolbar/0.png" to "5.png". Buttons appear in
  // creation order, so ToolButton4 sits between ToolButton2 and ToolButton3.
  auto button = [this, row](const char* name, const QString& hint, int picture, void (TForm1::*handler)()) {
    auto* b = new QToolButton(ToolBar1);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(hint);
    b->setFixedSize(40, 38);
    b->setIconSize(QSize(32, 32));
    b->setAutoRaise(true);
    b->setIcon(QIcon(QStringLiteral(":/main/toolbar/%1.png").arg(picture)));
    connect(b, &QToolButton::clicked, this, Guarded([this, handler] { (this->*handler)(); }));
    row->addWidget(b);
    return b;
  };
  ToolButton1 = button("ToolButton1", QStringLiteral("Vystaviť faktúru"), 0, &TForm1::ToolButton1Click);
  ToolButton2 =
      button("ToolButton2", QStringLiteral("Všetky vystavené faktúry"), 1, &TForm1::ToolButton2Click);
  ToolButton4 = button("ToolButton4", QStringLiteral("Nastavenia"), 2, &TForm1::ToolButton4Click);
  ToolButton3 =
      button("ToolButton3", QStringLiteral("Vložiť adresu do adresára"), 3, &TForm1::ToolButton3Click);
  ToolButton5 = button("ToolButton5", QStringLiteral("Celý adresár"), 4, &TForm1::ToolButton5Click);
  // Created visible here, but FormShow hides it. ShowBackupOpen shows it again while a backup is
  // open.
  ToolButton6 = button("ToolButton6", QStringLiteral("Otvorená záloha"), 5, &TForm1::ToolButton6Click);
  row->addStretch(1);
}

// Zero when there is no menu bar.
int TForm1::MenuHeight() const { return MainMenu1 ? MainMenu1->sizeHint().height() : 0; }

void TForm1::FormShow() {
  // Each showing starts as if no backup were open: the indicator is hidden and the close-backup
  // item disabled before the data is loaded.
  ToolButton6->setVisible(false);
  Zatvorizlohu1->setEnabled(false);
  LoadProfile();
  LoadPrintFont();
  // Needs Form37 and Form42, so the window may be shown only after the start-up windows exist, as
  // main does.
  FillBankTable();
}

void TForm1::FormPaint(QPainter& canvas) { PaintFormBackground(canvas); }

bool TForm1::FormCloseQuery() {
  // The picture is dropped on every close request, and the request is never refused.
  FreeBackground();
  return true;
}

void TForm1::LoadProfile() {
  namespace df = datafiles;
  {
    // Each ini object lives only in its own block. Every profile field goes into the current
    // document, with its own default when the key is absent.
    const TIniFile ini(DataFilePath(df::kNastav));
    auto read = [&ini](const char* key, const std::string& def) {
      return ToQString(ini.ReadString(df::nastav::kS1, key, def));
    };
    for (const auto& field : df::nastav::kProfileFields<QString>)
      CurrentInvoice().*field.value = read(field.key, *field.defaultValue);
  }
  {
    namespace ns = df::nastavsys;
    const TIniFile ini(DataFilePath(df::kNastavSys));
    for (const auto& text : ns::kInvoiceTexts<TForm1>)
      this->*text.value = ToQString(ini.ReadString(text.section, text.key, *text.defaultValue));
    const QString lastNumber = ToQString(ini.ReadString(ns::kCisloFakt, ns::kCislo, ""));
    Cislovanie = ToQString(ini.ReadString(ns::kCislovanie, ns::kCislo, ""));
    FirstBox = ToQString(ini.ReadString(ns::kFirst, ns::kFirstBox, ""));

    // Unless numbering is switched on, there is no proposed next number.
    if (Cislovanie != QLatin1String(ns::kNumberingOn)) {
      NextInvoiceNumber.clear();
    } else {
      // A number the platform's 32-bit conversion takes is counted on (in 64
      // bits, so the largest one does not wrap); any other text stays.
      int32_t last = 0;
      // Worked: "41" gives "42", "2147483647" gives "2147483648" without wrapping, and "FA-07"
      // stays "FA-07".
      NextInvoiceNumber = TryStrToInt(ToCp1250(lastNumber), last)
                              ? ToQString(IntToStr(static_cast<int64_t>(last) + 1))
                              : lastNumber;
    }

    // VAT rate texts, each read from its own section and key with its own default.
    for (const auto& rate : ns::kVatRates<TForm1>)
      this->*rate.value = ToQString(ini.ReadString(rate.section, rate.key, *rate.defaultValue));
  }
  {
    namespace u = df::ucty;
    const TIniFile ini(DataFilePath(df::kUcty));
    // Every account field comes from the single section kUcetRead and is empty when absent.
    for (const auto& account : u::kAccountFields<TForm1>)
      this->*account.value = ToQString(ini.ReadString(u::kUcetRead, account.key, ""));
  }
}

void TForm1::LoadPrintFont() {
  // On the first call, PrintFont is pointed at the print-font window's dialog font itself, so this
  // and every later family change alter that font. Form37 must already exist. A saved face
  // replaces the family only if the settings file exists and names one; an empty name keeps the
  // dialog's face.
  if (PrintFont == nullptr) {
    PrintFont = &Form37->FontDialog1->Font;
    const std::string path = DataFilePath(datafiles::kNastav);
    if (QFile::exists(QFile::decodeName(path.c_str()))) {
      const TIniFile ini(path);
      const std::string name = ini.ReadString(datafiles::nastav::kTlac, datafiles::nastav::kFont, "");
      if (!name.empty()) PrintFont->setFamily(ToQString(name));
    }
    return;
  }
  // After the data folder changed: the dialog component's own name, which
  // the print-font window shows as its default.
  PrintFont->setFamily(Form37->FontDialog1->objectName());
}

// Writes into the grid of Form42, the window the Banky item opens.
void TForm1::FillBankTable() { WriteBankTable(*Form42->StringGrid1); }

void TForm1::ShowBackupWindow() { Form38->ShowModal(); }

// Marks a backup as open. The indicator button shows the hint as its tool tip, closing is enabled,
// and opening another backup stays disabled until Zatvorizlohu1Click.
void TForm1::ShowBackupOpen(const QString& hint) {
  ToolButton6->setToolTip(hint);
  ToolButton6->setVisible(true);
  Zatvorizlohu1->setEnabled(true);
  Obnovizozlohy1->setEnabled(false);
}

// ---- menu ----
void TForm1::Vystavi1Click() { ShowOnDemand(Form3, this); }
void TForm1::Vetkyvydan2Click() { Form17->ShowModal(); }
// VyhladajFakturu, ExportRTF and Form37 open without blocking the main window; the other existing
// windows open modally.
void TForm1::Vyhadavydan1Click() { VyhladajFakturu->Show(); }
// PrijNovejFakt and Form3 are created on demand with this window as owner; the rest exist from
// start-up.
void TForm1::Prijanov2Click() { ShowOnDemand(PrijNovejFakt, this); }
void TForm1::Vetkyprijat1Click() { VsetkyPrijate->ShowModal(); }
void TForm1::VyhadaprijatFA1Click() { VyhlPrij->ShowModal(); }
void TForm1::Exportpreemail1Click() { ExportRTF->Show(); }
void TForm1::Vymazadatabzy1Click() { Form41->ShowModal(); }
// Closing the main window ends the program.
void TForm1::Koniec1Click() { Close(); }
void TForm1::Vetkyty1Click() { FaktUcty->ShowModal(); }
void TForm1::Banky1Click() { Form42->ShowModal(); }
void TForm1::Pridajnovadresu1Click() { Form5->ShowModal(); }
void TForm1::Vetkyzaznamy1Click() { Form9->ShowModal(); }
void TForm1::Vyhadajfirmu1Click() { HladajFirmu->ShowModal(); }
void TForm1::Vytvorizlohu1Click() { ShowBackupWindow(); }
void TForm1::Obnovizozlohy1Click() { Form39->ShowModal(); }

// Reverses ShowBackupOpen, goes back to the home data folder and rereads the profile and print
// font. Once the window has been shown, PrintFont is set, so LoadPrintFont takes its second
// branch.
void TForm1::Zatvorizlohu1Click() {
  Zatvorizlohu1->setEnabled(false);
  ToolButton6->setVisible(false);
  Obnovizozlohy1->setEnabled(true);
  DataFolder = HomeDataFolder;
  LoadProfile();
  LoadPrintFont();
}

void TForm1::Otvorirok1Click() { Form40->ShowModal(); }
void TForm1::Faktry2Click() { NastavFakt->ShowModal(); }
void TForm1::Tvojet1Click() { Form4->ShowModal(); }
void TForm1::Prostredie1Click() { Form37->Show(); }
void TForm1::Manul1Click() { Form19->ShowModal(); }
void TForm1::Licencia2Click() { Form10->ShowModal(); }

// ---- tool bar ----
void TForm1::ToolButton1Click() { Vystavi1Click(); }
void TForm1::ToolButton2Click() { Vetkyvydan2Click(); }
void TForm1::ToolButton4Click() { Tvojet1Click(); }
void TForm1::ToolButton3Click() { Pridajnovadresu1Click(); }
void TForm1::ToolButton5Click() { Vetkyzaznamy1Click(); }
void TForm1::ToolButton6Click() { Zatvorizlohu1Click(); }
