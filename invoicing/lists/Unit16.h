// The short read-only list of issued documents opened beside the editor's
// number field: kind letter, issue date, number, customer and total of every
// document in file order, refilled at every activation. Created at start-up,
// lives for the whole run; GUI thread only.
#pragma once

#include "FormBase.h"
#include "StringList.h"

class QPushButton;
class TCachedIniFile;
class TStringGrid;

class TForm16 : public TFormBase {
  Q_OBJECT

 public:
  explicit TForm16(QWidget* owner = nullptr);

  TStringGrid* StringGrid1;
  QPushButton* Button1;  // "Ok"

  // The section names of vydane_fakt.cbi (the document numbers) in file
  // order, cp1250 as the engine gives them; refilled by LoadSections.
  TStringList InvoiceNumbers;

  // Both work on the file the caller loaded: a reload loads it once for both.
  void LoadSections(TCachedIniFile& ini);
  void FillGrid(TCachedIniFile& ini);
  void ReloadList();
  void Button1Click();

 protected:
  void FormActivate() override;
  void FormPaint(QPainter& canvas) override;
};

// Created at start-up, lives until the program ends.
extern TForm16* Form16;
