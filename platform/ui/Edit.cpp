#include "Edit.h"

#include "QtText.h"

#include <QList>

#include <algorithm>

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
}

void TEdit::SetProgramText(const QString& text) {
  // The line edit asks the validator about a text it is given too.
  settingProgramText_ = true;
  setText(text);
  settingProgramText_ = false;
}
