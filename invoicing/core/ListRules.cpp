/*
 * Text rules of the document lists: kind letters from kind texts, amount and sum texts for the
 * columns, and GroupTotals, which adds the listed amounts into an invoice sum and a pro-forma sum.
 * GroupTotals turns those sums into label texts, showing an error when an amount fails and showing
 * kNoTotalText once Finish has been called.
 */
#include "ListRules.h"

#include "Cp1250.h"
#include "DataFiles.h"

namespace listrules {

const std::string kIssuedTotalsErrorText = cp1250::FromUtf8("Chyba v súčtoch v súbore vydane_fakt.cbi!");
const std::string kReceivedTotalsErrorText = cp1250::FromUtf8("Chyba v súčtoch v súbore prijate_fakt.cbi!");

std::string ShortKindLetter(const std::string& kindText) {
  // Any kind text other than the pro-forma text, including the tax-document text, maps to the
  // invoice letter.
  return kindText == datafiles::kind::kProFormaText ? datafiles::kind::kProForma : datafiles::kind::kInvoice;
}

std::string FullKindLetter(const std::string& kindText) {
  if (kindText == datafiles::kind::kProFormaText) return datafiles::kind::kProForma;
  if (kindText == datafiles::kind::kInvoiceText) return datafiles::kind::kInvoice;
  // Any unknown kind text is treated as a tax document.
  return datafiles::kind::kTaxDocument;
}

std::string AmountColumnText(const std::string& stored) {
  // Only a literal comma counts as a decimal part: "120" shows as "120,-" and "120,5" stays as it
  // is.
  return stored.find(',') != std::string::npos ? stored : stored + ",-";
}

std::string RowSumText(const std::string& bezDph, const std::string& dph) {
  return CurrToStr(StrToCurr(bezDph) + StrToCurr(dph));
}

std::string TotalText(Currency total) {
  return CurrToStr(total) + (total.Fraction() == 0 ? ",- Sk" : " Sk") + " s DPH";
}

void GroupTotals::Add(Group group, const std::string& amountText) {
  Currency& total = group == Group::Invoices ? invoices_ : proForma_;
  Currency amount;
  bool counted = TryStrToCurr(amountText, amount);
  if (counted) {
    try {
      total += amount;
    } catch (const EInvalidOp&) {
      counted = false;  // a sum beyond the range counts as a wrong amount
    }
  }
  // An amount that fails to parse or would overflow its sum marks the invoice label as an error
  // and blanks the pro-forma label, whichever group the amount belonged to.
  if (!counted) {
    invoicesShown_ = Shown::Error;
    proFormaShown_ = Shown::Nothing;
    return;
  }
  (group == Group::Invoices ? invoicesShown_ : proFormaShown_) = Shown::Total;
}

void GroupTotals::Finish() { finished_ = true; }

// The text is built into the caller's cached member, and the reference returned stays valid until
// that label is asked for again.
const std::string& GroupTotals::LabelText(Shown shown, Currency total, std::string& text) const {
  switch (shown) {
    case Shown::Nothing:
      text.clear();
      break;
    case Shown::Error:
      text = errorText_;
      break;
    case Shown::Total:
      text = TotalText(total);
      break;
  }
  if (finished_ && text.empty()) text = kNoTotalText;
  return text;
}

const std::string& GroupTotals::InvoicesLabel() const {
  return LabelText(invoicesShown_, invoices_, invoicesLabel_);
}

const std::string& GroupTotals::ProFormaLabel() const {
  return LabelText(proFormaShown_, proForma_, proFormaLabel_);
}

GroupTotals::Group GroupOfLetter(const std::string& letter) {
  // Only the pro-forma letter goes to ProForma; every other letter counts as an invoice.
  return letter == datafiles::kind::kProForma ? GroupTotals::Group::ProForma : GroupTotals::Group::Invoices;
}

}  // namespace listrules
