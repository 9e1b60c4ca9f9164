// The texts the document lists show: kind letters, the amount column, the row
// sum and the group totals under a list. The issued-document lists, the
// received-invoice list and the export list share these rules, so a document
// reads the same in every list.
//
// All texts are cp1250 byte strings as the data files hold them. Pure
// functions and one small accumulator owned by the list that fills; no Qt,
// any thread.
#pragma once

#include "Currency.h"

#include <string>
#include <utility>

namespace listrules {

// The letter of the short lists (issued short list, export list, received
// list): "P" for exactly "Predfaktúra", "F" for any other text.
std::string ShortKindLetter(const std::string& kindText);
// The letter of the full issued list: "P" for exactly "Predfaktúra", "F" for
// exactly "Faktúra", "D" for any other text ("Daňový doklad", "?", empty).
std::string FullKindLetter(const std::string& kindText);

// The amount column: the stored text as it is when it holds a comma, else
// with ",-" appended ("1190" -> "1190,-", "12,5" stays, "?" -> "?,-").
std::string AmountColumnText(const std::string& stored);

// The row sum of the full list: BezDPH + DPH as the shortest amount text
// ("1190", "1190,5"). Throws EConvertError (the platform's message) when
// either is no amount, EInvalidOp when the sum leaves the amount range.
std::string RowSumText(const std::string& bezDph, const std::string& dph);

// A group total under a list: the shortest amount text, then ",- Sk" for a
// whole amount or " Sk" otherwise, then " s DPH" ("2380,- Sk s DPH").
std::string TotalText(Currency total);

// The label text of a group without documents.
inline constexpr char kNoTotalText[] = "0,- Sk";
// What the first label shows after a document whose amount is no number.
extern const std::string kIssuedTotalsErrorText;    // "Chyba v súčtoch v súbore vydane_fakt.cbi!"
extern const std::string kReceivedTotalsErrorText;  // "Chyba v súčtoch v súbore prijate_fakt.cbi!"

// The two group totals under a list and the texts of their two labels,
// rewritten document by document the way the list shows them while it
// fills. The first group holds invoices (F, and D in the issued list), the
// second pro-formas (P).
class GroupTotals {
 public:
  enum class Group { Invoices, ProForma };

  explicit GroupTotals(std::string errorText) : errorText_(std::move(errorText)) {}

  // Adds a document's total to its group and writes the group's running
  // total into its label. An amount that is no number (or one that would
  // leave the amount range) adds nothing: the first label shows the error
  // text and the second is emptied, until later documents write theirs.
  void Add(Group group, const std::string& amountText);
  // Called once after the last document: an empty label reads "0,- Sk".
  void Finish();

  // The labels' texts after the documents added so far.
  const std::string& InvoicesLabel() const;
  const std::string& ProFormaLabel() const;

 private:
  // What a label shows: nothing, the error text (the first label only) or
  // its group's total. A label showing a total shows the group's current
  // one, as every addition to the group rewrites it, so the texts are made
  // only when asked for, not once per document.
  enum class Shown { Nothing, Error, Total };
  const std::string& LabelText(Shown shown, Currency total, std::string& text) const;

  std::string errorText_;
  Currency invoices_;
  Currency proForma_;
  Shown invoicesShown_ = Shown::Nothing;
  Shown proFormaShown_ = Shown::Nothing;
  bool finished_ = false;
  mutable std::string invoicesLabel_;
  mutable std::string proFormaLabel_;
};

// The group of a letter of either variant: "P" pro-forma, others invoices.
GroupTotals::Group GroupOfLetter(const std::string& letter);

}  // namespace listrules
