// The received invoices whose supplier holds the search text typed in
// TVyhlPrij: one row per hit, file order. "Vybrať", a double click or Enter
// opens the record in TPrijNovejFakt; nothing here prints or deletes.
//
// Created by TVyhlPrij, which hands it the search text, into VyhPrijFakt for
// one modal showing and freed after it, so VyhPrijFakt is set exactly while
// the window is open. It refreshes itself (ClearGrid, ReloadList) when the
// received-invoice window opened from it closes. The hand-over to
// TPrijNovejFakt is that window's module state (ReceivedEditFromSearch,
// FoundReceived). GUI thread only.
#pragma once

#include "FormBase.h"
#include "StringList.h"

#include <QString>

#include <memory>

class QPushButton;
class TStringGrid;

class TVyhPrijFakt : public TFormBase {
  Q_OBJECT

 public:
  explicit TVyhPrijFakt(QWidget* owner = nullptr, QString searchText = {});

  TStringGrid* StringGrid1;
  QPushButton* Button1;  // "Zrušiť"
  QPushButton* Button2;  // "Vybrať"
  // Row r of the grid shows the hit of section ListBox1[r - 1].
  TStringList ListBox1;
  // Section names of the file while the grid fills; null otherwise.
  std::unique_ptr<TStringList> SectionNames;
  // The supplier text the hits hold, as the opener handed it over.
  QString SearchText;

  void ClearGrid();
  void LoadSections();
  void FillGrid();
  void ReloadList();
  // Reads the hit of the current row into FoundReceived; false for a row
  // without a hit.
  bool LoadSelected();
  void StringGrid1DblClick();
  void StringGrid1KeyPress(QChar key);
  void Button1Click();
  void Button2Click();

 protected:
  void FormActivate() override;
  void FormPaint(QPainter& canvas) override;

 private:
  void OpenSelected();
};

// Set exactly while the window is open (created by its opener for one
// modal showing), null otherwise.
extern TVyhPrijFakt* VyhPrijFakt;
