// The search results "Vyhľadanie všetkých firiem": up to 19 companies whose
// name holds SearchText in any letter case, taken from the section names of
// adresar.cbi at each activation. Double click or Enter on a company reads
// it through TIniFile into FoundCompany, raises FoundCompanyPending (the
// entry window's hand-over, Unit5.h) and shows the entry window TForm5
// modally.
//
// Created by THladajFirmu, which hands it the typed text, for one modal
// showing and freed after it; the instance is set exactly while it exists.
// GUI thread only.
#pragma once

#include "FormBase.h"

#include <QString>

class QPushButton;
class TStringGrid;

class THladajAdresu : public TFormBase {
  Q_OBJECT

 public:
  static constexpr int kResultRows = 19;

  explicit THladajAdresu(QWidget* owner = nullptr);

  TStringGrid* StringGrid1;
  QPushButton* Button1;  // "Zrušiť"

  // The text the results look for, set by the opener before showing.
  QString SearchText;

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
