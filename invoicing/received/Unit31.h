// The received invoices whose supplier holds the text of TVyhlPrij: one row
// per hit, file order. "Vybrať", a double click or Enter opens the record in
// TPrijNovejFakt; nothing here prints or deletes.
//
// Created by TVyhlPrij into VyhPrijFakt for one modal showing and freed
// after it, so VyhPrijFakt is set exactly while the window is open;
// TPrijNovejFakt refreshes it on closing (ClearGrid, ReloadList). The
// hand-over to TPrijNovejFakt is the module state below. GUI thread only.
#pragma once

#include "FormBase.h"
#include "ReceivedInvoices.h"
#include "StringList.h"

#include <memory>

class QPushButton;
class TStringGrid;

class TVyhPrijFakt : public TFormBase {
  Q_OBJECT

 public:
  explicit TVyhPrijFakt(QWidget* owner = nullptr);

  TStringGrid* StringGrid1;
  QPushButton* Button1;  // "Zrušiť"
  QPushButton* Button2;  // "Vybrať"
  // Row r of the grid shows the hit of section ListBox1[r - 1].
  TStringList ListBox1;
  // Section names of the file while the grid fills; null otherwise.
  std::unique_ptr<TStringList> SectionNames;

  void ClearGrid();
  void LoadSections();
  void FillGrid();
  void ReloadList();
  // Reads the hit of the current row into FoundReceived; false for a row
  // without a hit.
  bool LoadSelected();
  void StringGrid1DblClick();
  void StringGrid1KeyPress(QChar key);
  void Button1Click();
  void Button2Click();

 protected:
  void FormActivate() override;
  void FormPaint(QPainter& canvas) override;

 private:
  void OpenSelected();
};

// Set exactly while the window is open (created by its opener for one
// modal showing), null otherwise.
extern TVyhPrijFakt* VyhPrijFakt;

// 1 while TPrijNovejFakt is open to change the record chosen here.
extern int ReceivedEditFromSearch;
// The record chosen for that change: its section and eleven values.
extern received::ReceivedInvoice FoundReceived;
