// The invoice editor: writes one issued document and computes its totals.
//
// TForm3 holds the kind and number, the supplier and customer blocks, payment
// and delivery terms, ten item rows in StringGrid1 and the totals; it starts
// recording, printing and the cash receipt. It is created by its opener into
// Form3 for one modal showing and freed after it. Opened with a pending
// hand-over (IssuedInvoiceHandOver.h) it edits a recorded document, else it
// starts a new one from the trader profile.
//
// The windows it opens do not include this header: it hands them what they
// need when it calls them (the reports, the recording confirmation) or sets
// their callbacks for the time they are shown (the pickers, the cash
// receipt dialog). The address-book entry window, which other windows open
// too, reads it as an EditorDocument.
//
// The calculation itself lives in InvoiceCalculation.h; RecalcInvoice runs it
// over the open editor's grid and copies the header into the main window's
// CurrentInvoice fields. GUI thread only.
#pragma once

#include "FormBase.h"
#include "InvoiceCalculation.h"
#include "shared/EditorDocument.h"
#include "shared/IssuedInvoiceHandOver.h"

#include <QString>

class ItemGrid;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;
class TEdit;

class TForm3 : public TFormBase, public EditorDocument {
  Q_OBJECT

 public:
  explicit TForm3(QWidget* owner = nullptr);

  // ---- controls ----
  QGroupBox* GroupBox4;
  QLabel* Label7;
  QComboBox* ComboBox1;  // document kind
  QLabel* Label1;
  TEdit* Edit1;  // document number
  QToolButton* SpeedButton4;

  QGroupBox* GroupBox2;  // supplier
  TEdit* Edit10;
  TEdit* Edit14;
  TEdit* Edit15;
  TEdit* Edit16;
  TEdit* Edit17;
  TEdit* Edit19;
  TEdit* Edit23;
  TEdit* Edit18;
  TEdit* Edit20;
  QToolButton* SpeedButton3;

  QGroupBox* GroupBox1;  // customer
  TEdit* Edit2;
  TEdit* Edit3;
  TEdit* Edit5;
  TEdit* Edit4;
  TEdit* Edit6;
  TEdit* Edit7;
  TEdit* Edit24;
  TEdit* Edit21;
  TEdit* Edit22;
  QPushButton* Button3;
  QPushButton* Button4;

  QGroupBox* GroupBox3;  // delivery and payment terms
  QLabel* Label6;
  QComboBox* ComboBox3;  // payment form
  QLabel* Label3;
  TEdit* Edit11;
  QLabel* Label4;
  TEdit* Edit12;
  QLabel* Label5;
  TEdit* Edit13;

  QGroupBox* GroupBox7;
  QLabel* Label2;
  QComboBox* ComboBox2;  // constant symbol, editable
  QLabel* Label8;
  TEdit* Edit8;
  QLabel* Label9;
  TEdit* Edit9;

  ItemGrid* StringGrid1;

  QLabel* Label12;
  QLabel* Label13;  // total without VAT
  QLabel* Label14;
  QLabel* Label15;  // VAT amount
  QLabel* Label10;
  QLabel* Label11;  // total with VAT, rounded
  QLabel* Label16;  // rounding note
  QToolButton* SpeedButton5;

  QGroupBox* GroupBox5;
  QToolButton* SpeedButton1;
  QToolButton* SpeedButton2;
  QToolButton* SpeedButton6;

  QPushButton* Button7;
  QPushButton* Button5;
  QPushButton* Button1;
  QPushButton* Button2;

  // ---- the totals of the last recalculation ----
  Currency TotalWithoutVat;
  Currency VatAmount;
  Currency TotalWithVat;

  // ---- the calculation steps the other windows use ----
  static Currency TruncateToCents(Currency value);
  static Currency RoundToTenths(Currency value);
  // The rounded total; fraction receives what it was rounded from.
  static Currency RoundTotal(Currency value, Currency& fraction);

  // ---- steps of the window ----
  void SetGridHeader();
  void InitNewInvoice();
  void ClearItems();
  // Warns of each recorded document of the typed number and the chosen kind;
  // true when there is one.
  bool CheckDuplicateNumber();

  // ---- handlers ----
  void StringGrid1SelectCell(int col, int row, bool& canSelect);
  void SpeedButton5Click();
  void StringGrid1SetEditText(int col, int row, const QString& value);
  void ComboBox1Change();
  void Button1Click();
  void Button2Click();
  void Button7Click();
  void Button3Click();
  void Button4Click();
  void SpeedButton3Click();
  void SpeedButton4Click();
  void SpeedButton1Click();
  void SpeedButton2Click();
  void SpeedButton6Click();
  void Button5Click();

  // ---- EditorDocument ----
  AddressBookEntry Customer() const override;

 protected:
  void FormShow() override;
  void FormPaint(QPainter& canvas) override;

 private:
  void BuildTopBar();
  void BuildSupplier();
  void BuildCustomer();
  void BuildTerms();
  void BuildGrid();
  void BuildTotalsAndButtons();
  void ConnectHandlers();

  // Fills the controls from a handed-over record and lowers its flag.
  void LoadHandedOver(const IssuedInvoiceHandOver& record, bool& pending);
  // The document buttons' first step: the cell being edited counts as if
  // the user had left it (the recalculation of a cell selection).
  void TakeEditedCell();
  // The checks the three document buttons share: false (and TForm7 shown,
  // modally or not) when the number is empty or the total is zero.
  bool CheckNumberAndTotal(bool modalErrorBox);
  // Puts a company picked from the address book into the customer block,
  // each value kept whole beyond the edit's typing limit.
  void FillCustomer(const AddressBookEntry& company);

  // The number of the recorded document opened for editing; empty for a new
  // one. The recording confirmation tells replacing it from replacing
  // another document by it.
  QString editedNumber_;
};

// Set exactly while the window is open (created by its opener for one
// modal showing), null otherwise.
extern TForm3* Form3;

// Recalculates the open editor (Form3): rebuilds InvoiceItems and the totals
// and copies the header into the main window's CurrentInvoice fields. Returns
// 0, or 1 when the message for a bad row could not be shown.
int RecalcInvoice();
