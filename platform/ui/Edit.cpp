#include "Edit.h"

#include "QtText.h"

#include <QList>

#include <algorithm>
#include <limits>
#include <utility>

QValidator::State Cp1250Validator::validate(QString& input, int& pos) const {
  if (CanEncodeCp1250(input)) return Acceptable;
  // Drop the foreign characters (a paste keeps the rest), keeping the cursor
  // after the same kept characters.
  QString kept;
  int keptBeforeCursor = 0;
  int index = 0;
  for (char32_t codePoint : input.toUcs4()) {
    const QString one = QString::fromUcs4(&codePoint, 1);
    const bool beforeCursor = index < pos;
    index += static_cast<int>(one.size());
    if (!CanEncodeCp1250(one)) continue;
    kept += one;
    if (beforeCursor) keptBeforeCursor += static_cast<int>(one.size());
  }
  input = kept;
  pos = keptBeforeCursor;
  return Acceptable;
}

void Cp1250Validator::fixup(QString& input) const {
  QString kept;
  for (char32_t codePoint : input.toUcs4()) {
    QString one = QString::fromUcs4(&codePoint, 1);
    if (CanEncodeCp1250(one)) kept += one;
  }
  input = kept;
}

namespace {

// The cp1250 rule plus the edit's typing limit. The limit lives here and not
// in QLineEdit's maxLength, which would cut a text the program sets.
class TypingLimitValidator : public Cp1250Validator {
 public:
  explicit TypingLimitValidator(TEdit& edit) : Cp1250Validator(&edit), edit_(edit) {
    // The line edit applies a change before it asks the validator, so keep
    // the last accepted text (typed or set by the program).
    QObject::connect(&edit, &QLineEdit::textChanged, this, [this](const QString& text) { accepted_ = text; });
  }

  State validate(QString& input, int& pos) const override {
    Cp1250Validator::validate(input, pos);
    const int limit = edit_.MaxLength();
    if (limit == 0 || edit_.SettingProgramText()) return Acceptable;
    // A text already past the limit may stay that long, no longer.
    const qsizetype allowed = std::max<qsizetype>(limit, accepted_.length());
    if (input.length() <= allowed) return Acceptable;
    // Keep what fits of an insertion: it ends at the cursor.
    const qsizetype cut = std::min<qsizetype>(input.length() - allowed, pos);
    input.remove(pos - cut, cut);
    pos -= static_cast<int>(cut);
    if (input.length() > allowed || input == accepted_) return Invalid;
    return Acceptable;
  }

 private:
  TEdit& edit_;
  QString accepted_;
};

}  // namespace

TEdit::TEdit(QWidget* parent, const QString& name) : QLineEdit(parent) {
  if (!name.isEmpty()) setObjectName(name);
  setValidator(new TypingLimitValidator(*this));
  // QLineEdit cuts any text to its own maximum, 32767 by default; the typing
  // limit is the validator's, so a text the program sets stays whole.
  setMaxLength(std::numeric_limits<int>::max());
  // A change by the user emits textEdited, then textChanged, then
  // selectionChanged: at textEdited, held_ and selectionReachesEnd_ still
  // describe the text before the change.
  connect(this, &QLineEdit::textEdited, this, [this](const QString& held) { UserEdited(held); });
  connect(this, &QLineEdit::textChanged, this, [this](const QString& held) { Changed(held); });
  connect(this, &QLineEdit::selectionChanged, this, [this] { SelectionChanged(); });
}

void TEdit::setText(const QString& text) {
  hiddenTail_.clear();
  removedTail_.clear();
  QLineEdit::setText(text);
}

void TEdit::SetProgramText(const QString& text) {
  qsizetype heldLength = std::min(text.size(), kMostCharactersHeld);
  if (heldLength < text.size() && text.at(heldLength - 1).isHighSurrogate()) --heldLength;
  hiddenTail_.clear();
  removedTail_.clear();
  // The line edit asks the validator about a text it is given too.
  settingProgramText_ = true;
  QLineEdit::setText(text.left(heldLength));
  settingProgramText_ = false;
  hiddenTail_ = text.mid(heldLength);
  setCursorPosition(0);
}

void TEdit::UserEdited(const QString& held) {
  userEditing_ = true;
  if (!hiddenTail_.isEmpty()) {
    if (!selectionReachesEnd_) return;
    removedTail_ = std::exchange(hiddenTail_, QString());
    heldBeforeRemoval_ = held_;
  } else if (!removedTail_.isEmpty() && held == heldBeforeRemoval_) {
    hiddenTail_ = std::exchange(removedTail_, QString());
  }
}

void TEdit::Changed(const QString& held) {
  // Emptied by the program (clear()): nothing of the old text stays.
  if (held.isEmpty() && !userEditing_) {
    hiddenTail_.clear();
    removedTail_.clear();
  }
  userEditing_ = false;
  held_ = held;
}

void TEdit::SelectionChanged() {
  selectionReachesEnd_ = hasSelectedText() && selectionEnd() == QLineEdit::text().size();
}
