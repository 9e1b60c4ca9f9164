// The issued documents found by customer name: number, customer and IČO of
// the first 19 documents, in file order, whose customer name holds the search
// text (upper-cased, accents kept), which the search window hands over when it
// opens this one. A double click opens the document in the
// editor (SelectedIssuedInvoice) over this window. Created by the search
// window for one modal showing, refilled at every activation (also when the
// editor returns). GUI thread only.
#pragma once

#include "FormBase.h"

#include <QString>

class QPushButton;
class TStringGrid;

class TVyhFakt : public TFormBase {
  Q_OBJECT

 public:
  explicit TVyhFakt(QWidget* owner = nullptr, QString searchText = {});

  // The text the names are searched for, as typed.
  const QString SearchText;

  TStringGrid* StringGrid1;
  QPushButton* Button1;  // "Zrušiť"

  void FillGrid();
  // Reads the current row's document into SelectedIssuedInvoice; false when
  // the row holds no document.
  bool LoadSelectedInvoice();
  void StringGrid1DblClick();
  void Button1Click() { Close(); }

 protected:
  void FormActivate() override { FillGrid(); }
  void FormPaint(QPainter& canvas) override;
};

// Set exactly while the window is open (created by its opener for one
// modal showing), null otherwise.
extern TVyhFakt* VyhFakt;
