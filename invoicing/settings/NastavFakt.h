// The invoice-text window: the texts above and below the items, automatic
// numbering and the kind preselected for a new document. "Nastav " writes
// them into nastav_sys.cbi of the current data folder and the main window's
// fields, then shows the accepted panel until "Zatvoriť". Showing the window
// writes the numbering switch as the check box holds it.
//
// The edits are refilled from the shared record when the window is shown and
// whenever it becomes active again; the check box and radio buttons show the
// record's numbering switch (Cislovanie) and preselected kind (FirstBox) at
// each showing and again at closing, so a change closed without "Nastav " is
// not written at the next showing.
// Created at start-up, shown modally, lives for the whole run. GUI thread.
#pragma once

#include "FormBase.h"

#include <QCheckBox>
#include <QRadioButton>

class QFrame;
class QGroupBox;
class QPushButton;
class TEdit;

class TNastavFakt : public TFormBase {
  Q_OBJECT

 public:
  explicit TNastavFakt(QWidget* owner = nullptr);

  QGroupBox* GroupBox1;
  TEdit* Edit1;  // text above the items, 80 characters
  TEdit* Edit2;  // text below the totals, 90 characters
  QCheckBox* CheckBox1;
  QGroupBox* GroupBox3;
  QRadioButton* RadioButton1;  // "predfaktúru"
  QRadioButton* RadioButton2;  // "faktúru"
  QRadioButton* RadioButton3;  // "daňový doklad"
  QPushButton* Button1;        // "Zrušiť"
  QPushButton* Button2;        // "Nastav "
  QFrame* Panel1;              // "Nastavenia boli akceptované..."
  QPushButton* Button3;        // "Zatvoriť" on the panel

  void ApplySettings();
  void Button1Click() { Close(); }
  void Button2Click() { ApplySettings(); }
  void Button3Click();

 protected:
  void FormShow() override;
  void FormActivate() override { RefillTexts(); }
  void FormPaint(QPainter& canvas) override;
  void FormClose() override;

 private:
  // The check box and radio buttons as the shared record's numbering switch
  // and preselected kind say.
  void ShowSharedChoice();
  void RefillTexts();
  void SetEditingEnabled(bool enabled);
};

// Created at start-up, lives until the program ends.
extern TNastavFakt* NastavFakt;
