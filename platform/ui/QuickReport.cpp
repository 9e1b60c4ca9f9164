/*
 * Builds report pages from the bands, labels and shapes registered with a TQuickRep, and hands
 * them to the page painter or to the print preview. Each band, label and shape adds itself to its
 * report's list when constructed, and generation reads those lists in creation order.
 * ReportGeneration takes the first band of each kind and walks down the page in millimetres. It
 * starts a new page when a detail band would pass the footer's top. After all pages are placed,
 * their texts are fitted and the pages are painted.
 */
#include "QuickReport.h"

#include "Application.h"
#include "DialogService.h"
#include "ReportTextFit.h"

#include <QPagedPaintDevice>
#include <QWidget>

QFont ReportFont(const QString& family, int pointSize, bool bold, bool underline) {
  QFont font(family);
  font.setPointSize(pointSize);
  font.setBold(bold);
  font.setUnderline(underline);
  return font;
}

// Creation order matters: generation uses only the first band of each kind in bands_.
TQRBand::TQRBand(TQuickRep& report, TQRBandType type, double heightMm, const QString& name)
    : QObject(&report), report_(report), type_(type), height_(heightMm) {
  setObjectName(name);
  report.bands_.push_back(this);
}

TQRLabel::TQRLabel(TQuickRep& report, TQRBand* band, const QString& name, double leftMm, double topMm,
                   const QString& caption)
    : QObject(band ? static_cast<QObject*>(band) : &report),
      report_(report),
      band_(band),
      left_(leftMm),
      top_(topMm),
      caption_(caption) {
  setObjectName(name);
  report.labels_.push_back(this);
}

// While the label has no font of its own, the report's font is read at each call, so later changes
// to the report font reach the label.
QFont TQRLabel::Font() const { return parentFont_ ? report_.Font() : font_; }

void TQRLabel::SetFont(const QFont& font) {
  font_ = font;
  parentFont_ = false;
}

// Copies the font as resolved now, so afterwards the label no longer follows the report's font.
void TQRLabel::SetFontName(const QString& family) {
  QFont font = Font();
  font.setFamily(family);
  SetFont(font);
}

TQRShape::TQRShape(TQuickRep& report, TQRBand* band, ReportShapeType type, double leftMm, double topMm,
                   double widthMm, double heightMm, const QString& name)
    : QObject(band ? static_cast<QObject*>(band) : &report),
      band_(band),
      type_(type),
      bounds_(leftMm, topMm, widthMm, heightMm) {
  setObjectName(name);
  report.shapes_.push_back(this);
}

TQuickRep::TQuickRep(QObject* owner, const QString& name) : QObject(owner), font_(ReportFont("Arial", 10)) {
  setObjectName(name);
}

// One generation: places bands page by page and captures their elements.
class ReportGeneration {
 public:
  explicit ReportGeneration(TQuickRep& report) : report_(report) {
    for (TQRBand* band : report.bands_) {
      if (band->BandType() == TQRBandType::PageHeader && !header_) header_ = band;
      if (band->BandType() == TQRBandType::Title && !title_) title_ = band;
      if (band->BandType() == TQRBandType::Detail && !detail_) detail_ = band;
      if (band->BandType() == TQRBandType::PageFooter && !footer_) footer_ = band;
    }
    // The lowest y a detail band may reach. With a 10 mm bottom margin and a 15 mm footer: 297 -
    // 10 - 15 = 272 mm.
    bottom_ = TQuickRep::kPageHeight - report.Margins.bottom() - (footer_ ? footer_->Height() : 0.0);
  }

  std::vector<ReportPage> Run() {
    StartPage();
    if (detail_) {
      if (report_.OnNeedData) {
        // moreData is reset before each call, so an event that never sets it ends the loop without
        // placing a band.
        for (;;) {
          bool moreData = false;
          report_.OnNeedData(moreData);
          if (!moreData) break;
          PlaceDetail();
        }
      } else {
        PlaceDetail();
      }
    }
    // The last page gets the footer only when LastPageFooter is set; a report with no data still
    // yields this one page.
    FinishPage(true);
    // Texts may reach the right margin: with the default margins, the limit is 210 - 10 = 200 mm.
    for (ReportPage& page : pages_) FitReportTexts(page, TQuickRep::kPageWidth - report_.Margins.right());
    return std::move(pages_);
  }

 private:
  void StartPage() {
    pages_.emplace_back();
    y_ = report_.Margins.top();
    detailsOnPage_ = 0;
    ReportPage& page = pages_.back();
    // Elements outside any band are added at each page's start, at their page-relative positions,
    // so every page repeats them.
    for (TQRShape* shape : report_.shapes_)
      if (!shape->Band()) page.shapes.push_back({shape->Shape(), shape->Bounds()});
    for (TQRLabel* label : report_.labels_)
      if (!label->Band())
        page.texts.push_back({{label->Left(), label->Top()}, label->Caption(), label->Font()});
    const bool first = pages_.size() == 1;
    // The header opens the first page only with FirstPageHeader; the title opens only the first
    // page, below any header.
    if (header_ && (!first || (report_.Options & FirstPageHeader))) Place(Capture(*header_), *header_, y_);
    if (title_ && first) Place(Capture(*title_), *title_, y_);
  }

  void FinishPage(bool last) {
    if (!footer_ || (last && !(report_.Options & LastPageFooter))) return;
    // The footer always sits at bottom_, however far the details reached.
    double y = bottom_;
    Place(Capture(*footer_), *footer_, y);
  }

  void PlaceDetail() {
    // A band exactly reaching bottom_ stays on the page: y 260 plus height 12 gives 272, which is
    // not past 272. The 1e-9 absorbs rounding in that sum.
    ReportPage band = Capture(*detail_);
    // A band that does not fit goes to the next page; one taller than a
    // whole page is printed where it starts rather than forever moved on.
    if (y_ + detail_->Height() > bottom_ + 1e-9 && detailsOnPage_ > 0) {
      FinishPage(false);
      StartPage();
    }
    Place(std::move(band), *detail_, y_);
    ++detailsOnPage_;
  }

  // The band's elements as they stand now, relative to the band.
  ReportPage Capture(const TQRBand& band) const {
    ReportPage captured;
    for (TQRShape* shape : report_.shapes_)
      if (shape->Band() == &band) captured.shapes.push_back({shape->Shape(), shape->Bounds()});
    for (TQRLabel* label : report_.labels_)
      if (label->Band() == &band)
        captured.texts.push_back({{label->Left(), label->Top()}, label->Caption(), label->Font()});
    return captured;
  }

  // Puts a captured band at y on the current page and moves y below it.
  void Place(ReportPage band, const TQRBand& kind, double& y) {
    // Band elements are band-relative, so they are shifted by the left margin and the band's y.
    const QPointF origin(report_.Margins.left(), y);
    ReportPage& page = pages_.back();
    for (ReportShape& shape : band.shapes) {
      shape.bounds.translate(origin);
      page.shapes.push_back(std::move(shape));
    }
    for (ReportText& text : band.texts) {
      text.topLeft += origin;
      page.texts.push_back(std::move(text));
    }
    // y advances by the band's declared height. Elements reaching below it do not push the next
    // band down.
    y += kind.Height();
  }

  TQuickRep& report_;
  TQRBand* header_ = nullptr;
  TQRBand* title_ = nullptr;
  TQRBand* detail_ = nullptr;
  TQRBand* footer_ = nullptr;
  double bottom_ = 0;
  double y_ = 0;
  int detailsOnPage_ = 0;
  std::vector<ReportPage> pages_;
};

std::vector<ReportPage> TQuickRep::Generate() {
  // BeforePrint runs before the bands and elements are read, once per generation.
  if (BeforePrint) BeforePrint();
  return ReportGeneration(*this).Run();
}

void TQuickRep::Print(QPagedPaintDevice& device) { PaintReportPages(Generate(), device); }

void TQuickRep::Preview() {
  // The preview is owned by the report's parent when that is a widget, and named after it.
  QWidget* owner = qobject_cast<QWidget*>(parent());
  const QString name = owner ? owner->objectName() : objectName();
  DialogService::Instance().ShowPrintPreview(owner, name, [this](QPagedPaintDevice& device) {
    // Data events run inside the preview's paint request, where an escaping
    // exception would cross Qt's frames: report it and paint nothing.
    std::vector<ReportPage> pages;
    bool generated = false;
    RunGuarded([&] {
      pages = Generate();
      generated = true;
    });
    // generated is set only after Generate returns, so a generation that failed part way is never
    // painted.
    if (generated) PaintReportPages(pages, device);
  });
}
