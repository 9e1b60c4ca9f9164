/*
 * Builds the calculator drop-down edit: a line edit and an arrow button side by side, and a popup
 * frame holding a display label and a grid of keys. Key clicks and typed keys both end in press(),
 * which reads the key's objectName, drives the Calculator and refreshes the display; "=" with a
 * valid result copies it into the edit, hides the popup and emits resultAccepted. One event filter
 * serves both the edit, for the keys that open the popup, and the popup, for typed calculator
 * keys.
 */
#include "CalcEdit.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>

namespace {

// One keypad button: its face text, the objectName press() dispatches on, and its cell in the
// popup's grid.
struct KeyDef {
  const char* label;
  const char* name;
  int row, column;
};

// The keypad, laid out as on a pocket calculator.
constexpr KeyDef kKeys[] = {
    {"C", "CalcKeyClear", 0, 3},
    {"7", "CalcKey7", 1, 0},
    {"8", "CalcKey8", 1, 1},
    {"9", "CalcKey9", 1, 2},
    {"\u00F7", "CalcKeyDivide", 1, 3},
    {"4", "CalcKey4", 2, 0},
    {"5", "CalcKey5", 2, 1},
    {"6", "CalcKey6", 2, 2},
    {"\u00D7", "CalcKeyMultiply", 2, 3},
    {"1", "CalcKey1", 3, 0},
    {"2", "CalcKey2", 3, 1},
    {"3", "CalcKey3", 3, 2},
    {"\u2212", "CalcKeySubtract", 3, 3},
    {"0", "CalcKey0", 4, 0},
    {",", "CalcKeyComma", 4, 1},
    {"=", "CalcKeyEquals", 4, 2},
    {"+", "CalcKeyAdd", 4, 3},
};

// Entering the edit leaves the caret where it was instead of selecting the
// whole value, so a value is amended rather than replaced by a stray key.
class KeepSelectionLineEdit : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;

 protected:
  void focusInEvent(QFocusEvent* event) override {
    QLineEdit::focusInEvent(event);
    // Only Tab and Shift+Tab entries are undone, after Qt's own handling has selected the text;
    // other focus reasons are left as Qt handles them.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) deselect();
  }
};

}  // namespace

TCalcEdit::TCalcEdit(QWidget* parent) : QWidget(parent) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  edit_ = new KeepSelectionLineEdit(QStringLiteral("0"), this);
  edit_->setObjectName(QStringLiteral("CalcEditText"));
  // A number with the decimal comma; the point is accepted as well and read as a comma.
  edit_->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]*[,.]?[0-9]*")), edit_));
  // The filter catches Alt+Down and F4 before the edit handles them.
  edit_->installEventFilter(this);
  button_ = new QToolButton(this);
  button_->setObjectName(QStringLiteral("CalcEditButton"));
  button_->setArrowType(Qt::DownArrow);
  // The button takes no focus, so clicking it leaves focus in the edit.
  button_->setFocusPolicy(Qt::NoFocus);
  layout->addWidget(edit_, 1);
  layout->addWidget(button_);
  connect(button_, &QToolButton::clicked, this, &TCalcEdit::showCalculator);
  // The popup is built once here and afterwards only shown and hidden.
  buildPopup();
}

QString TCalcEdit::text() const { return edit_->text(); }

void TCalcEdit::setText(const QString& text) { edit_->setText(text); }

void TCalcEdit::buildPopup() {
  // A child frame with the Qt::Popup flag is its own top-level window, hidden until shown and
  // closed when the user clicks outside it.
  popup_ = new QFrame(this, Qt::Popup);
  popup_->setObjectName(QStringLiteral("CalcPopup"));
  popup_->setFrameShape(QFrame::Box);
  // Key presses on the popup reach eventFilter, which maps them to calculator keys.
  popup_->installEventFilter(this);
  auto* grid = new QGridLayout(popup_);
  grid->setContentsMargins(4, 4, 4, 4);
  grid->setSpacing(2);
  display_ = new QLabel(popup_);
  display_->setObjectName(QStringLiteral("CalcDisplay"));
  display_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  display_->setFrameShape(QFrame::Panel);
  display_->setFrameShadow(QFrame::Sunken);
  display_->setMinimumWidth(120);
  grid->addWidget(display_, 0, 0, 1, 3);
  for (const KeyDef& key : kKeys) {
    auto* b = new QPushButton(QString::fromUtf8(key.label), popup_);
    b->setObjectName(QString::fromLatin1(key.name));
    b->setFixedSize(28, 24);
    // Buttons take no focus, so focus stays on the popup and typed keys keep reaching its filter.
    b->setFocusPolicy(Qt::NoFocus);
    grid->addWidget(b, key.row, key.column);
    const QString name = b->objectName();
    // The name is captured by value, so each click calls press() with the same text a typed key
    // would.
    connect(b, &QPushButton::clicked, this, [this, name] { press(name); });
  }
}

void TCalcEdit::showCalculator() {
  // Reset falls back to "0" when the edit's text does not parse, e.g. an empty edit or a lone "-".
  calculator_.Reset(edit_->text().toStdString());
  refreshDisplay();
  popup_->adjustSize();
  // Places the popup's top-left corner at the edit's bottom-left corner in screen coordinates.
  popup_->move(mapToGlobal(QPoint(0, height())));
  popup_->show();
  // Focus moves to the popup so typed digits go to the calculator, not the edit.
  popup_->setFocus();
}

void TCalcEdit::hideCalculator() { popup_->hide(); }

void TCalcEdit::press(const QString& key) {
  static const QString digitPrefix = QStringLiteral("CalcKey");
  // Strips "CalcKey": "CalcKey7" leaves "7" and calls Digit(7), "CalcKeyComma" leaves "Comma"; an
  // unknown name changes nothing but refreshes the display.
  const QString suffix = key.mid(digitPrefix.size());
  if (suffix.size() == 1 && suffix[0].isDigit()) {
    calculator_.Digit(suffix[0].digitValue());
  } else if (suffix == QLatin1String("Comma")) {
    calculator_.Comma();
  } else if (suffix == QLatin1String("Add")) {
    calculator_.Operator(Calculator::Op::Add);
  } else if (suffix == QLatin1String("Subtract")) {
    calculator_.Operator(Calculator::Op::Subtract);
  } else if (suffix == QLatin1String("Multiply")) {
    calculator_.Operator(Calculator::Op::Multiply);
  } else if (suffix == QLatin1String("Divide")) {
    calculator_.Operator(Calculator::Op::Divide);
  } else if (suffix == QLatin1String("Clear")) {
    calculator_.Clear();
  } else if (suffix == QLatin1String("Equals")) {
    calculator_.Equals();
    refreshDisplay();
    // An error stays on the display; the edit keeps its value until Clear.
    if (calculator_.HasError()) return;
    const QString result = QString::fromStdString(calculator_.Display());
    // The result uses the decimal comma, which the edit's validator accepts.
    edit_->setText(result);
    popup_->hide();
    emit resultAccepted(result);
    return;
  }
  refreshDisplay();
}

void TCalcEdit::refreshDisplay() { display_->setText(QString::fromStdString(calculator_.Display())); }

bool TCalcEdit::eventFilter(QObject* watched, QEvent* event) {
  // Only key presses are handled here; every other event goes on to the default handling.
  if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
  auto* keyEvent = static_cast<QKeyEvent*>(event);
  if (watched == edit_) {
    // Alt+Down and F4 drop the calculator down, as on a combo box.
    if ((keyEvent->key() == Qt::Key_Down && (keyEvent->modifiers() & Qt::AltModifier)) ||
        keyEvent->key() == Qt::Key_F4) {
      showCalculator();
      return true;
    }
    return QWidget::eventFilter(watched, event);
  }
  if (watched != popup_) return QWidget::eventFilter(watched, event);
  const int k = keyEvent->key();
  // Qt's digit key codes are consecutive, so k - Qt::Key_0 gives the digit: Key_5 becomes
  // "CalcKey5".
  if (k >= Qt::Key_0 && k <= Qt::Key_9) {
    press(QStringLiteral("CalcKey%1").arg(k - Qt::Key_0));
  } else if (k == Qt::Key_Comma || k == Qt::Key_Period) {
    press(QStringLiteral("CalcKeyComma"));
  } else if (k == Qt::Key_Plus) {
    press(QStringLiteral("CalcKeyAdd"));
  } else if (k == Qt::Key_Minus) {
    press(QStringLiteral("CalcKeySubtract"));
  } else if (k == Qt::Key_Asterisk) {
    press(QStringLiteral("CalcKeyMultiply"));
  } else if (k == Qt::Key_Slash) {
    press(QStringLiteral("CalcKeyDivide"));
  } else if (k == Qt::Key_Equal || k == Qt::Key_Return || k == Qt::Key_Enter) {
    press(QStringLiteral("CalcKeyEquals"));
  } else if (k == Qt::Key_Delete || k == Qt::Key_Backspace || k == Qt::Key_C) {
    press(QStringLiteral("CalcKeyClear"));
  } else if (k == Qt::Key_Escape) {
    // Escape closes the popup without touching the edit.
    hideCalculator();
  } else {
    // Keys the calculator does not use pass on unhandled.
    return QWidget::eventFilter(watched, event);
  }
  // Returning true swallows the key so nothing else handles it.
  return true;
}
