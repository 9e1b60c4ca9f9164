// The received-invoice window: records a new received invoice or changes
// one chosen in the list of all received invoices (Unit29) or in the search
// results (Unit31). The opener hands the chosen record over in the module
// state below and raises its flag: with ReceivedEditFromSearch or
// ReceivedEditFromList raised it rewrites that record, with both down it
// records a new one under the next number.
//
// Created by its opener into PrijNovejFakt for one modal showing and freed
// after it, so PrijNovejFakt is set exactly while the window is open; the
// address-book windows read and fill Edit1 (the supplier) through it.
// Closing, however it happens, lowers both flags; the list and the search
// results refresh themselves when the showing returns. GUI thread only.
#pragma once

#include "FormBase.h"
#include "ReceivedInvoices.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class TEdit;

class TPrijNovejFakt : public TFormBase {
  Q_OBJECT

 public:
  explicit TPrijNovejFakt(QWidget* owner = nullptr);

  QGroupBox* GroupBox1;
  QComboBox* ComboBox1;  // kind: "Predfaktúra" or "Faktúra"
  TEdit* Edit9;          // the trader's own sequence number
  TEdit* Edit2;          // invoice number
  TEdit* Edit1;          // supplier
  QPushButton* Button3;  // "Vložiť do adresára"
  QPushButton* Button4;  // "Vybrať z aresára"
  TEdit* Edit3;          // amount without VAT
  TEdit* Edit4;          // VAT
  TEdit* Edit5;          // total
  TEdit* Edit6;          // issued
  TEdit* Edit7;          // due
  TEdit* Edit8;          // paid on
  TEdit* Edit10;         // note
  QPushButton* Button2;  // "Zrušiť"
  QPushButton* Button1;  // "Zaevidovať"

  // Puts the chosen record into the controls, or the default kind for a new one.
  void FillFromSelection();
  // Checks the required edits and writes the record.
  void SaveInvoice();
  // Leaving the VAT edit: proposes the total of the two amounts.
  void Edit4Exit();
  void Button2Click();
  void Button3Click();
  void Button4Click();

 protected:
  // Fills only on the activation that opens the window: a return from the
  // boxes and windows opened over it keeps what was typed, chosen or picked.
  void FormActivate() override;
  void FormClose() override;
  void FormPaint(QPainter& canvas) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLabel* AddRow(const char* labelName, const QString& caption, QWidget* control, int y);
  void ClearEdits();

  bool filled_ = false;
};

// Set exactly while the window is open (created by its opener for one
// modal showing), null otherwise.
extern TPrijNovejFakt* PrijNovejFakt;

// 1 while the window is open to change the record chosen in the list of
// all received invoices, which raises it before showing the window.
extern int ReceivedEditFromList;
// The record chosen for that change: its section and eleven values.
extern received::ReceivedInvoice ListSelectedReceived;
// 1 while the window is open to change the record chosen in the search
// results, which raise it before showing the window.
extern int ReceivedEditFromSearch;
// The record chosen for that change: its section and eleven values.
extern received::ReceivedInvoice FoundReceived;
