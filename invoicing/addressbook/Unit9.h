// The company list "Adresár firiem": every company of adresar.cbi with its
// street, town and company number, rebuilt at each activation through the
// INI engine (TCachedIniFile, read only). Double click or Enter on a company
// hands it to the entry window TForm5 (ListSelectedCompany, raised
// ListCompanyEditPending, Unit5.h) and shows that window modally; on return
// the list is rebuilt, so a saved change shows at once.
//
// Created at start-up, lives for the whole run; shown modally from the
// menu. GUI thread only.
#pragma once

#include "FormBase.h"
#include "StringList.h"

class QToolButton;
class TStringGrid;

class TForm9 : public TFormBase {
  Q_OBJECT

 public:
  explicit TForm9(QWidget* owner = nullptr);

  TStringGrid* StringGrid1;
  QToolButton* SpeedButton1;  // "Tlačiť zoznam"
  QToolButton* SpeedButton2;  // "Zrušiť"

  // The section names of adresar.cbi in file order, as last loaded.
  TStringList CompanyNames;

  void ClearGrid();
  void LoadSections();
  void FillGrid();
  void ReloadList();

  void StringGrid1DblClick() { PickCompany(); }
  void StringGrid1KeyPress(QChar key);
  void SpeedButton1Click();
  void SpeedButton2Click() { Close(); }

 protected:
  void FormActivate() override;
  void FormPaint(QPainter& canvas) override;

 private:
  void PickCompany();
};

// Created at start-up, lives until the program ends.
extern TForm9* Form9;
