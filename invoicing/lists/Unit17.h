// The list of all issued documents: ten columns per document in file order,
// the totals of invoices (F + D) and of pro-formas (P) below, and a bar to
// close, print, get help and delete. Enter or a double click on a row opens
// that document in the editor (ListSelectedInvoice); "Zmazať faktúru" asks in
// Panel1 and "Ańo" erases the number asked about.
//
// Created at start-up, lives for the whole run; refilled at every showing and
// after a deletion, not when the editor returns. The fill lets the window
// repaint while a long list fills, but holds user input back until it has
// ended, so no delete, editor or reload starts inside it. GUI thread only.
#pragma once

#include "FormBase.h"
#include "StringList.h"
#include "ValueLabel.h"

#include <string>

class QLabel;
class TCachedIniFile;
class QPushButton;
class QToolButton;
class QWidget;
class TStringGrid;

class TForm17 : public TFormBase {
  Q_OBJECT

 public:
  explicit TForm17(QWidget* owner = nullptr);

  TStringGrid* StringGrid1;
  QLabel* Label3;             // "Faktúry (F + D):"
  QLabel* Label5;             // its total
  QLabel* Label4;             // "Predfaktúry (P):"
  QLabel* Label6;             // its total
  QToolButton* SpeedButton5;  // "Zatvoriť okno"
  QToolButton* SpeedButton4;  // "Tlačiť"
  QToolButton* SpeedButton2;  // "Pomoc"
  QToolButton* SpeedButton3;  // "Zmazať faktúru"
  QWidget* Panel1;            // the delete confirmation
  QLabel* Label1;
  QLabel* Label8;
  TValueLabel* Label7;   // the number to delete
  QPushButton* Button3;  // "Nie"
  QPushButton* Button2;  // "Ańo"

  // The document numbers in file order, refilled by LoadSections.
  TStringList InvoiceNumbers;

  void LoadSections();
  void FillGrid();
  void ReloadList();
  // Reads the current row's document into ListSelectedInvoice; false when
  // the row holds no document.
  bool LoadSelectedInvoice();
  void AskDelete();
  void DeleteSelected();

  void StringGrid1KeyPress(QChar key);
  void StringGrid1DblClick();
  void StringGrid1KeyUp(int key);
  void SpeedButton3Click() { AskDelete(); }
  void Button2Click();
  void Button3Click();
  void SpeedButton4Click();
  void SpeedButton2Click();
  void SpeedButton5Click() { Close(); }

 protected:
  void FormShow() override;
  void FormPaint(QPainter& canvas) override;

 private:
  // The same on a file already loaded: a reload loads it once for both.
  void LoadSections(TCachedIniFile& ini);
  void FillGrid(TCachedIniFile& ini);
  void BuildBar();
  void BuildPanel();
  // Algorithm of Enter and double click: load the row, then open the editor.
  void OpenSelected();
  // Lets the window repaint, at most every ~100 ms, holding user input back.
  void RepaintWhileFilling();

  std::string numberToDelete_;
  bool filling_ = false;
  bool reloadAfterFill_ = false;
  qint64 lastRepaint_ = 0;
};

// Created at start-up, lives until the program ends.
extern TForm17* Form17;
