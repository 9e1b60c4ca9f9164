// The printed address book: one detail band per company of adresar.cbi, in
// file order, under the heading repeated on every page. Never shown as a
// window; the address book's "Tlačiť zoznam" calls LoadAddressSections and
// previews QuickRep1. The company names are taken once per print; each band
// reads its company's keys from the file as it is produced. Form36 is created
// at start-up and lives for the whole run. GUI thread only.
#pragma once

#include "FormBase.h"

#include <memory>

class TQRBand;
class TQRLabel;
class TQuickRep;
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
};

// Created at start-up, lives until the program ends.
extern TForm36* Form36;
