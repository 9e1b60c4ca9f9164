// The account picker "Prehľad účtov": the trader's three accounts as the
// main window holds them, rebuilt at each activation. A double click or a
// character key on a row puts its bank and account into the open invoice
// editor's supplier bank (Edit18) and account (Edit20), kept whole beyond the
// edits' typing limits, and closes. "Ok" and Esc close without a pick.
//
// Created at start-up, lives for the whole run; shown modally by the
// editor. GUI thread only.
#pragma once

#include "FormBase.h"

class QPushButton;
class TStringGrid;

class TUctyPrehlad : public TFormBase {
  Q_OBJECT

 public:
  explicit TUctyPrehlad(QWidget* owner = nullptr);

  TStringGrid* StringGrid1;
  QPushButton* Button1;  // "Ok"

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
