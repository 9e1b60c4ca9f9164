// The printed address book: one detail band per company of adresar.cbi, in
// file order, under the heading repeated on every page. Never shown as a
// window; the address book's "Tlačiť zoznam" calls LoadAddressSections and
// previews QuickRep1. The company names are taken once per print; the keys
// are read from adresar.cbi as it stands when each generation (the preview,
// every printing from it) starts, so a large address book is read once per
// generation rather than once per key. Form36 is created
// at start-up and lives for the whole run. GUI thread only.
#pragma once

#include "FormBase.h"

#include <memory>

class TQRBand;
class TQRLabel;
class TQuickRep;
class TIniFileSnapshot;
class TStringList;

class TForm36 : public TFormBase {
  Q_OBJECT

 public:
  explicit TForm36(QWidget* owner = nullptr);
  ~TForm36() override;

  TQuickRep* QuickRep1;
  TQRBand* PageHeaderBand1;
  TQRBand* DetailBand1;
  TQRBand* PageFooterBand1;
  // 1-based position of the next company.
  int RecordCounter = 1;
  // The section names of adresar.cbi in file order; created on first use.
  std::unique_ptr<TStringList> CompanyNames;

  TQRLabel& QRLabel(int number) const;

  void LoadAddressSections();
  void QuickRep1BeforePrint();
  void QuickRep1NeedData(bool& moreData);

 protected:
  void FormPaint(QPainter& canvas) override;

 private:
  // adresar.cbi as it stands when a generation starts.
  std::unique_ptr<TIniFileSnapshot> addressBook_;
};

// Created at start-up, lives until the program ends.
extern TForm36* Form36;
