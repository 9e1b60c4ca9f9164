// The invoice-text window: the texts above and below the items, automatic
// numbering and the kind preselected for a new document. "Nastav " writes
// them into nastav_sys.cbi of the current data folder and the main window's
// fields, then shows the accepted panel until "Zatvoriť". Showing the window
// writes the numbering switch as the check box holds it.
//
// The edits are refilled from the main window when the window is shown and
// whenever it becomes active again. Closing without "Nastav " puts the check
// box and radio buttons back as they were when the window opened (or was
// last applied), so no cancelled change is written at the next showing.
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
  // The numbering and kind choice as last opened or applied.
  struct Choice {
    bool numbering = false;
    int kind = 0;  // 1..3, 0 for none selected
  };
  Choice CurrentChoice() const;
  void PutBack(const Choice& choice);
  void RefillTexts();
  void SetEditingEnabled(bool enabled);

  Choice kept_;
};

// Created at start-up, lives until the program ends.
extern TNastavFakt* NastavFakt;
