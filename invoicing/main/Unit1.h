// The main window of Tarvisk: menu and tool bar that reach every other
// window. It owns the record the windows share (SharedRecord: the document
// being worked on, the trader profile, invoice texts, numbering, VAT rate
// texts, bank accounts, data folders, print font, background picture) by
// being it, so Form1->DodavatelMeno is the shared field.
//
// One instance, Form1, created first at start-up; closing it ends the
// program. The other windows reach the shared fields through Shared()
// (shared/SharedRecord.h), not through this header. GUI thread only.
#pragma once

#include "FormBase.h"
#include "shared/SharedRecord.h"

#include <QString>

class QAction;
class QFrame;
class QMenu;
class QMenuBar;
class QToolButton;

class TForm1 : public TFormBase, public SharedRecord {
  Q_OBJECT

 public:
  // programFolder: the folder the program runs from, ending with a path
  // separator; empty means the folder of the executable.
  explicit TForm1(const QString& programFolder = {});
  ~TForm1() override;

  // ---- operations ----
  void LoadProfile() override;
  void LoadPrintFont() override;
  void FillBankTable();
  void ShowBackupWindow();
  void ShowBackupOpen(const QString& hint) override;
  QWidget* MainWindow() override { return this; }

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
