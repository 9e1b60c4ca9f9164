// The customer picker "Výber odberateľa": the companies of adresar.cbi with
// their company numbers, read through TIniFile at each activation. A double
// click or a character key on a company row hands that company to
// CompanyPicked (the invoice editor sets it to fill its customer block, the
// received-invoice window to take the name as its supplier) and closes the
// picker. The company is taken from a fresh read of the section
// names by row number, not from the cell. "Ok" and Esc close without a pick.
// Each fill shows the list from its top with the first company current.
//
// Created at start-up, lives for the whole run; shown modally by the editor
// and the received-invoice window. GUI thread only.
#pragma once

#include "FormBase.h"
#include "StringList.h"

#include <functional>

class QPushButton;
class TStringGrid;
struct AddressBookEntry;

class TVyberOdberatel : public TFormBase {
  Q_OBJECT

 public:
  explicit TVyberOdberatel(QWidget* owner = nullptr);

  TStringGrid* StringGrid1;
  QPushButton* Button1;  // "Ok"

  TStringList CompanyNames;
  int PickedRow = 0;  // the grid row of the last pick

  // Set by the window that shows the picker, for that showing only (the
  // picker outlives it): takes the picked company.
  std::function<void(const AddressBookEntry& company)> CompanyPicked;

  void LoadSections();
  void FillGrid();
  void ReloadList();

  void StringGrid1DblClick() { PickCompany(); }
  void StringGrid1KeyPress(QChar) { PickCompany(); }
  void Button1Click() { Close(); }

 protected:
  void FormActivate() override;
  void FormPaint(QPainter& canvas) override;

 private:
  void PickCompany();
};

// Created at start-up, lives until the program ends.
extern TVyberOdberatel* VyberOdberatel;
