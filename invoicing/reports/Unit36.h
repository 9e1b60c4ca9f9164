// The printed address book: one detail band per company it is handed, in
// that order, under the heading repeated on every page. Never shown as a
// window; the address book's "Tlačiť zoznam" reads the companies of
// adresar.cbi, hands them and the print font to FillFromAddressBook and
// previews QuickRep1. The report keeps its copy of them and of the font's
// face, and prints that at every generation (the preview, every printing
// from it) until the next fill. Form36 is created at start-up and lives for
// the whole run. GUI thread only.
#pragma once

#include "AddressBook.h"
#include "FormBase.h"

#include <QString>

#include <optional>
#include <vector>

class QFont;
class TQRBand;
class TQRLabel;
class TQuickRep;

class TForm36 : public TFormBase {
  Q_OBJECT

 public:
  explicit TForm36(QWidget* owner = nullptr);

  TQuickRep* QuickRep1;
  TQRBand* PageHeaderBand1;
  TQRBand* DetailBand1;
  TQRBand* PageFooterBand1;
  // 1-based position of the next company.
  int RecordCounter = 1;

  TQRLabel& QRLabel(int number) const;

  // The companies to print and the print font's face (none: the faces stay
  // as they are). No fill yet: no companies.
  void FillFromAddressBook(std::vector<AddressBookEntry> companies, const QFont* printFont);

  void QuickRep1BeforePrint();
  void QuickRep1NeedData(bool& moreData);

 protected:
  void FormPaint(QPainter& canvas) override;

 private:
  std::vector<AddressBookEntry> companies_;
  std::optional<QString> printFace_;
};

// Created at start-up, lives until the program ends.
extern TForm36* Form36;
