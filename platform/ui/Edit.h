// Edit controls that take only characters cp1250 can hold, as the ANSI edit
// controls the data files were designed around did: nothing typed or pasted
// is lost when the text is saved as cp1250. GUI thread.
#pragma once

#include <QLineEdit>
#include <QValidator>

// Drops every character outside cp1250 from what is typed or pasted (the
// rest of a paste stays). Usable on QLineEdit and on editable QComboBox.
class Cp1250Validator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& pos) const override;
  void fixup(QString& input) const override;
};

// A one-line edit with the cp1250 rule and an optional length limit
// (0 = none), named so tests find it with findChild.
class TEdit : public QLineEdit {
 public:
  explicit TEdit(QWidget* parent = nullptr, const QString& name = {});
  void SetMaxLength(int maxLength) { setMaxLength(maxLength > 0 ? maxLength : 32767); }
  QString Text() const { return text(); }
  void SetText(const QString& text) { setText(text); }
};
