// The search results "Vyhľadanie všetkých firiem": up to 19 companies whose
// name holds THladajFirmu::SearchText in any letter case, taken from the
// company list's names (TForm9::LoadSections). Double click or Enter on a
// company reads it through TIniFile into FoundCompany, raises
// FoundCompanyPending and shows the entry window TForm5 modally.
//
// Created by THladajFirmu for one modal showing and freed after it; the
// instance is set exactly while it exists. GUI thread only.
#pragma once

#include "AddressBook.h"
#include "FormBase.h"

class QPushButton;
class TStringGrid;

class THladajAdresu : public TFormBase {
  Q_OBJECT

 public:
  static constexpr int kResultRows = 19;

  explicit THladajAdresu(QWidget* owner = nullptr);

  TStringGrid* StringGrid1;
  QPushButton* Button1;  // "Zrušiť"

  void FillGrid();

  void StringGrid1DblClick() { PickCompany(); }
  void StringGrid1KeyPress(QChar key);
  void Button1Click() { Close(); }

 protected:
  void FormActivate() override { FillGrid(); }
  void FormPaint(QPainter& canvas) override;

 private:
  void PickCompany();
};

// Set exactly while the window exists (created by its opener for one modal
// showing), null otherwise.
extern THladajAdresu* HladajAdresu;

// The company picked among the results, for TForm5; the flag is 1 while it
// waits.
extern AddressBookEntry FoundCompany;
extern int FoundCompanyPending;
