// TCalcEdit: a number edit with a button that drops down a pocket calculator
// (digits, decimal comma, + - x /, =, clear). The calculator starts from the
// edit's value; "=" puts the result into the edit and closes the drop-down,
// Escape closes it and leaves the edit as it was.
//
// The arithmetic is Calculator's; this widget only shows it. The drop-down is
// a child popup the edit owns for its whole life, so a test can reach its
// keys by objectName ("CalcKey0".."CalcKey9", "CalcKeyComma", "CalcKeyAdd",
// "CalcKeySubtract", "CalcKeyMultiply", "CalcKeyDivide", "CalcKeyEquals",
// "CalcKeyClear") and its display ("CalcDisplay"). GUI thread only.
#pragma once

#include "Calculator.h"

#include <QFrame>
#include <QWidget>

class QLabel;
class QLineEdit;
class QToolButton;

class TCalcEdit : public QWidget {
  Q_OBJECT

 public:
  explicit TCalcEdit(QWidget* parent = nullptr);

  QString text() const;
  void setText(const QString& text);

  QLineEdit* lineEdit() const { return edit_; }
  QToolButton* dropDownButton() const { return button_; }
  QFrame* calculatorPopup() const { return popup_; }

  // Opens the drop-down under the edit, starting from the edit's value.
  void showCalculator();
  // Closes the drop-down without touching the edit.
  void hideCalculator();

 signals:
  // The calculator put a result into the edit.
  void resultAccepted(const QString& text);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildPopup();
  void press(const QString& key);
  void refreshDisplay();

  QLineEdit* edit_ = nullptr;
  QToolButton* button_ = nullptr;
  QFrame* popup_ = nullptr;
  QLabel* display_ = nullptr;
  Calculator calculator_;
};
