// The account picker "Prehľad účtov": the trader's three accounts as the
// main window holds them, rebuilt at each activation. A double click or a
// character key on a row hands its bank and account to AccountPicked (the
// invoice editor puts them into its supplier bank and account, kept whole
// beyond the edits' typing limits) and closes. "Ok" and Esc close without a
// pick.
//
// Created at start-up, lives for the whole run; shown modally by the
// editor. GUI thread only.
#pragma once

#include "FormBase.h"

#include <QString>

#include <functional>

class QPushButton;
class TStringGrid;

class TUctyPrehlad : public TFormBase {
  Q_OBJECT

 public:
  explicit TUctyPrehlad(QWidget* owner = nullptr);

  TStringGrid* StringGrid1;
  QPushButton* Button1;  // "Ok"

  // Set by the editor for the time it shows the picker (the picker outlives
  // it): takes the bank and the account of the picked row.
  std::function<void(const QString& bank, const QString& account)> AccountPicked;

  void StringGrid1DblClick() { PickAccount(); }
  void StringGrid1KeyPress(QChar) { PickAccount(); }
  void Button1Click() { Close(); }

 protected:
  void FormActivate() override;
  void FormPaint(QPainter& canvas) override;

 private:
  void PickAccount();
};

// Created at start-up, lives until the program ends.
extern TUctyPrehlad* UctyPrehlad;
