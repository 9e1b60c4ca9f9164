// The main window of Tarvisk: menu and tool bar that reach every other
// window, and the fields all windows share (the document being worked on,
// the trader profile, invoice texts, numbering, VAT rate texts, bank
// accounts, data folders, print font, background picture).
//
// One instance, Form1, created first at start-up; closing it ends the
// program. The shared fields are read and written directly by the other
// windows. Texts are QString; DataFilePath gives a data file's path in the
// current data folder for the INI classes. GUI thread only.
#pragma once

#include "FormBase.h"
#include "IssuedInvoiceFields.h"

#include <QFont>
#include <QPixmap>
#include <QString>

#include <cstdint>
#include <memory>
#include <string>

class QAction;
class QFrame;
class QMenu;
class QMenuBar;
class QToolButton;

// The CurrentInvoice header fields (OdberatelDruhFaktury to DatumZdanPln)
// are the members of the IssuedInvoiceHeader base, so the table of an issued
// document's values reaches them as it reaches any other header record.
class TForm1 : public TFormBase, public IssuedInvoiceHeader<QString> {
  Q_OBJECT

 public:
  // programFolder: the folder the program runs from, ending with a path
  // separator; empty means the folder of the executable.
  explicit TForm1(const QString& programFolder = {});
  ~TForm1() override;

  // The header of the document being worked on.
  IssuedInvoiceHeader<QString>& CurrentInvoice() { return *this; }
  const IssuedInvoiceHeader<QString>& CurrentInvoice() const { return *this; }

  // ---- shared fields, in declaration order ----
  QString InvoiceNumber;
  QString NextInvoiceNumber;
  QString Cislovanie;
  QString FirstBox;
  // OdberatelDruhFaktury to DatumZdanPln: the base IssuedInvoiceHeader.
  QString HlavText;
  QString PatText;
  QString banka1;
  QString ucet1;
  QString banka2;
  QString ucet2;
  QString banka3;
  QString ucet3;
  QString DPH1;
  QString DPH2;
  QString DPH3;
  // Null before start-up loads it and after the main window closed.
  std::unique_ptr<QPixmap> BackgroundBitmap;
  // The font object of Form37->FontDialog1 itself, not a copy; null until
  // the first LoadPrintFont.
  QFont* PrintFont = nullptr;
  std::uint8_t PrintFontChosen = 0;
  QString DataFolder;
  QString HomeDataFolder;

  // ---- operations used by other windows ----
  void LoadProfile();
  void LoadPrintFont();
  void FillBankTable();
  void ShowBackupWindow();
  // Empties the received- and issued-invoice files of the home data folder,
  // also while a backup is open; nothing else changes.
  void ClearInvoiceDatabases();
  // Host path of a data file in the current data folder (or in folder).
  std::string DataFilePath(const char* fileName) const;
  static std::string HostPath(const QString& folder, const char* fileName);

  // ---- menu, tool bar ----
  QMenuBar* MainMenu1;
  QAction* Vystavi1;
  QAction* Vetkyvydan2;
  QAction* Vyhadavydan1;
  QAction* Prijanov2;
  QAction* Vetkyprijat1;
  QAction* VyhadaprijatFA1;
  QAction* Exportpreemail1;
  QAction* Vymazadatabzy1;
  QAction* Koniec1;
  QAction* Vetkyty1;
  QAction* Banky1;
  QAction* Pridajnovadresu1;
  QAction* Vetkyzaznamy1;
  QAction* Vyhadajfirmu1;
  QAction* Vytvorizlohu1;
  QAction* Obnovizozlohy1;
  QAction* Zatvorizlohu1;
  QAction* Otvorirok1;
  QAction* Faktry2;
  QAction* Tvojet1;
  QAction* Prostredie1;
  QAction* Manul1;
  QAction* Licencia2;
  QFrame* ToolBar1;
  QToolButton* ToolButton1;
  QToolButton* ToolButton2;
  QToolButton* ToolButton4;
  QToolButton* ToolButton3;
  QToolButton* ToolButton5;
  QToolButton* ToolButton6;

  // ---- handlers ----
  void Vystavi1Click();
  void Vetkyvydan2Click();
  void Vyhadavydan1Click();
  void Prijanov2Click();
  void Vetkyprijat1Click();
  void VyhadaprijatFA1Click();
  void Exportpreemail1Click();
  void Vymazadatabzy1Click();
  void Koniec1Click();
  void Vetkyty1Click();
  void Banky1Click();
  void Pridajnovadresu1Click();
  void Vetkyzaznamy1Click();
  void Vyhadajfirmu1Click();
  void Vytvorizlohu1Click();
  void Obnovizozlohy1Click();
  void Zatvorizlohu1Click();
  void Otvorirok1Click();
  void Faktry2Click();
  void Tvojet1Click();
  void Prostredie1Click();
  void Manul1Click();
  void Licencia2Click();
  void ToolButton1Click();
  void ToolButton2Click();
  void ToolButton4Click();
  void ToolButton3Click();
  void ToolButton5Click();
  void ToolButton6Click();

  // The background picture's path for a program folder (ending with a
  // separator): a folder text shorter than 4 characters (a root) is followed
  // by "poz/form2.bmp", any other by "/poz/form2.bmp".
  static QString BackgroundPath(const QString& programFolder);

 protected:
  void FormShow() override;
  void FormPaint(QPainter& canvas) override;
  bool FormCloseQuery() override;
  int MenuHeight() const override;

 private:
  void FormCreate(const QString& programFolder);
  void LoadBackground(const QString& programFolder);
  void FreeBackground();
  void BuildMenu();
  void BuildToolBar();
};

extern TForm1* Form1;

// Tiles the background picture over (0, 0)-(800, 600) of a window's canvas;
// the paint handlers of the windows call it.
void PaintFormBackground(QPainter& canvas);
// Gives a group box the background picture as its brush.
void SetBackgroundBrush(QWidget& groupBox);
