// The account window "Nastavenie banových účtov": the trader's three bank
// accounts (bank name and account number each). It shows the accounts the
// main window holds: showing empties the six edits, and every paint of the
// window itself (shown, restored, uncovered) sets them from the main
// window's fields, so what was typed and not saved gives way to the held
// accounts. Repaints of its controls do not refill (a button press repaints
// the form under it). "Pridaj účet" writes the six edits into [ucet] of
// ucty.cbi through TIniFile, key by key, copies them into the main window
// and confirms; "Zrušiť" closes without writing.
//
// Created at start-up, lives for the whole run; shown modally from the
// menu. GUI thread only.
#pragma once

#include "FormBase.h"

#include <QPointer>

class QGroupBox;
class QPushButton;
class QWindow;
class TEdit;

class TFaktUcty : public TFormBase {
  Q_OBJECT

 public:
  explicit TFaktUcty(QWidget* owner = nullptr);

  QGroupBox* GroupBox1;
  TEdit* Edit1;  // bank 1
  TEdit* Edit2;  // account 1
  TEdit* Edit3;
  TEdit* Edit4;
  TEdit* Edit5;
  TEdit* Edit6;
  QPushButton* Button1;  // "Zrušiť"
  QPushButton* Button2;  // "Pridaj účet"

  void SaveAccounts();
  void Button1Click() { Close(); }
  void Button2Click() { SaveAccounts(); }

 protected:
  void FormShow() override;
  void FormPaint(QPainter& canvas) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowHeldAccounts();

  QPointer<QWindow> watchedWindow_;
};

// Created at start-up, lives until the program ends.
extern TFaktUcty* FaktUcty;
