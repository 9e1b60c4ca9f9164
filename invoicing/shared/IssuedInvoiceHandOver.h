// The hand-over of a recorded document from a list or search window to the
// invoice editor. The list window copies the chosen record into one of the two
// variables below, raises its pending flag and opens the editor; the editor's
// show handler takes the values into its controls and lowers the flag.
// SelectedIssuedInvoice serves the search result window, ListSelectedInvoice
// the list of all issued documents. Both hold every stored value of the
// document; an item row stored as three "0" amounts is handed over empty
// (IssuedInvoiceReader.h). GUI thread only.
#pragma once

#include "InvoiceCalculation.h"
#include "IssuedInvoiceFields.h"

#include <QString>

#include <array>

// The header values (OdberatelDruhFaktury to DatumZdanPln) are the members
// of the IssuedInvoiceHeader base; datafiles::issued::kHeaderFields<QString>
// names their keys.
struct IssuedInvoiceHandOver : IssuedInvoiceHeader<QString> {
  QString SectionName;  // the document number
  // Rows[i - 1] holds RiadokiKod, RiadokiText, RiadokiCenaBezDPH, RiadokiDPH, RiadokiMnozstvo.
  std::array<std::array<QString, kInvoiceItemColumns>, kInvoiceItemRows> Rows;
  // The stored totals; the editor recomputes its own from the rows.
  QString SpoluZaFakt, BezDPH, DPH, Zaokruhlenie;
};

class QWidget;

// The editor opened for one modal showing over owner, when no editor is
// open; used after a load that raised a pending flag. The editor defines it
// (Unit3.cpp), so a list opens the editor without including it.
void OpenIssuedInvoiceEditor(QWidget* owner);

extern IssuedInvoiceHandOver SelectedIssuedInvoice;
extern bool IssuedInvoiceEditPending;
extern IssuedInvoiceHandOver ListSelectedInvoice;
extern bool ListInvoiceEditPending;
