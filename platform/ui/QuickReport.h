// The banded report the programs' printed forms are laid out with: an A4
// portrait page measured in millimetres, with margins and a report font;
// bands of the kinds page header, title, detail and page footer; text labels
// (TQRLabel) with their own font or the report's; rectangle and line shapes
// (TQRShape); elements placed on the page outside any band, printed on every
// page.
//
// Generate() runs one generation: BeforePrint, then the bands page by page.
// With an OnNeedData event the detail band is produced once per call for as
// long as the event answers MoreData (a band that does not fit goes to the
// next page); without one it is produced once. Each band's labels are
// captured (caption and resolved font) at the moment the band is produced, so
// the texts a data event sets land in its band. Once the pages are placed,
// each text gets its box and is fitted into it. A report prints at least one
// page, even when empty.
//
// Preview() shows the pages through the dialog service and returns when the
// preview is closed; every paint request (the preview's display, each
// printing from it) is a new generation. The report owns its bands and
// elements (Qt children, found by objectName); the form that holds the
// report owns the report. GUI thread only.
#pragma once

#include "ReportPages.h"

#include <QFont>
#include <QMarginsF>
#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class QPagedPaintDevice;
class TQuickRep;

enum class TQRBandType { PageHeader, Title, Detail, PageFooter };

class TQRBand : public QObject {
  Q_OBJECT

 public:
  TQRBand(TQuickRep& report, TQRBandType type, double heightMm, const QString& name = {});
  TQRBandType BandType() const { return type_; }
  double Height() const { return height_; }
  TQuickRep& Report() const { return report_; }

 private:
  TQuickRep& report_;
  TQRBandType type_;
  double height_;
};

// A text label. Its font is the report's until it is given one of its own;
// setting only the face name gives it its own font too (a copy of the
// report's font at that moment with the new face name). A label prints one
// line in the box the layout leaves it up to the next label or frame on its
// line, narrowed or cut to fit (ReportTextFit.h); its caption keeps the whole
// text.
class TQRLabel : public QObject {
  Q_OBJECT

 public:
  // band null: placed on the page outside the bands (position from the page's
  // top-left corner); otherwise from the band's top-left corner.
  TQRLabel(TQuickRep& report, TQRBand* band, const QString& name, double leftMm, double topMm,
           const QString& caption = {});

  QString Caption() const { return caption_; }
  void SetCaption(const QString& caption) { caption_ = caption; }

  QFont Font() const;  // the font it prints with
  bool ParentFont() const { return parentFont_; }
  void SetFont(const QFont& font);
  void SetFontName(const QString& family);

  double Left() const { return left_; }
  double Top() const { return top_; }
  TQRBand* Band() const { return band_; }

 private:
  TQuickRep& report_;
  TQRBand* band_;
  double left_;
  double top_;
  QString caption_;
  bool parentFont_ = true;
  QFont font_;
};

// A rectangle (white inside, black frame) or a line. A horizontal line runs
// widthMm from (left, top); a vertical line runs heightMm down from it.
class TQRShape : public QObject {
  Q_OBJECT

 public:
  TQRShape(TQuickRep& report, TQRBand* band, ReportShapeType type, double leftMm, double topMm,
           double widthMm, double heightMm, const QString& name = {});
  ReportShapeType Shape() const { return type_; }
  TQRBand* Band() const { return band_; }
  QRectF Bounds() const { return bounds_; }

 private:
  TQRBand* band_;
  ReportShapeType type_;
  QRectF bounds_;
};

enum TQROption : unsigned { FirstPageHeader = 1, LastPageFooter = 2 };

class TQuickRep : public QObject {
  Q_OBJECT

 public:
  explicit TQuickRep(QObject* owner, const QString& name = QStringLiteral("QuickRep1"));

  static constexpr double kPageWidth = 210.0;  // A4 portrait, mm
  static constexpr double kPageHeight = 297.0;

  QMarginsF Margins{10, 10, 10, 10};  // mm
  unsigned Options = FirstPageHeader | LastPageFooter;

  QFont Font() const { return font_; }
  void SetFont(const QFont& font) { font_ = font; }
  void SetFontName(const QString& family) { font_.setFamily(family); }

  // Raised before each generation.
  std::function<void()> BeforePrint;
  // Sets MoreData: true produces one more detail band.
  std::function<void(bool& moreData)> OnNeedData;

  // The report printer's progress (0 to 100), set by the data events.
  int Progress() const { return progress_; }
  void SetProgress(int percent) { progress_ = percent; }

  std::vector<ReportPage> Generate();
  // One generation painted onto an A4 device set to full-page mode.
  void Print(QPagedPaintDevice& device);
  // Shows the preview and returns when it is closed. A failure while the
  // pages are generated shows the error box; the preview stays usable.
  void Preview();

 private:
  friend class ReportGeneration;
  friend class TQRBand;
  friend class TQRLabel;
  friend class TQRShape;
  std::vector<TQRBand*> bands_;
  std::vector<TQRLabel*> labels_;
  std::vector<TQRShape*> shapes_;
  QFont font_;
  int progress_ = 0;
};

// A font of the layout: face, size in points and style.
QFont ReportFont(const QString& family, int pointSize, bool bold = false, bool underline = false);
