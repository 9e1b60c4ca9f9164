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

// The most characters the line edit holds of a text the program sets.
inline constexpr qsizetype kMostCharactersHeld = 32767;

// A one-line edit with the cp1250 rule and a typing limit (0 = none), named
// so tests find it with findChild.
//
// The limit holds for typing and pasting only, as in the edit controls the
// windows were written for: a text the program sets (a prefill, a pick, a
// loaded record) is kept whole however long it is, say an IBAN in an
// account edit of 18. While the text is longer than the limit, typing can
// shorten it but not lengthen it; once within the limit, the limit holds.
//
// A text the program sets shows from its beginning, the cursor before its
// first character, as the platform's edit shows it.
//
// The line edit lays out and draws all it holds at every change and paint,
// which is quick for the platform edit's own maximum of kMostCharactersHeld
// characters and takes seconds for a text of megabytes. So a text the
// program sets is held whole up to that count; of a longer one the line edit
// holds the beginning and the rest is kept beside it, text() giving the
// whole. The rest goes only with an edit of the user that removes it: one
// that replaces or deletes a selection reaching the end of the part held
// (select all and type, say). Typing at the end of the held part inserts
// there and keeps the rest; undoing the edit that removed it brings it back.
class TEdit : public QLineEdit {
 public:
  explicit TEdit(QWidget* parent = nullptr, const QString& name = {});
  void SetMaxLength(int maxLength) { typingLimit_ = maxLength > 0 ? maxLength : 0; }
  int MaxLength() const { return typingLimit_; }
  // The whole text. (Hides QLineEdit::text, which has only the part held.)
  QString text() const { return QLineEdit::text() + hiddenTail_; }
  QString Text() const { return text(); }
  // A text typed or pasted: it replaces the whole text and passes the typing
  // limit like a paste.
  void setText(const QString& text);
  // A text set by the program: kept whole, beyond the typing limit too.
  void SetProgramText(const QString& text);
  void SetText(const QString& text) { SetProgramText(text); }
  bool SettingProgramText() const { return settingProgramText_; }

 private:
  void UserEdited(const QString& held);
  void Changed(const QString& held);
  void SelectionChanged();

  int typingLimit_ = 0;
  bool settingProgramText_ = false;
  bool userEditing_ = false;          // between textEdited and its textChanged
  bool selectionReachesEnd_ = false;  // the selection ends where the held part ends
  QString hiddenTail_;                // the text past the part the line edit holds
  QString held_;                      // what the line edit held before the last change
  // The rest the user's last removing edit took, with what the line edit held
  // before that edit: holding that again (an undo) brings the rest back.
  QString removedTail_;
  QString heldBeforeRemoval_;
};
