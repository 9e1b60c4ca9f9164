// A report label prints one line in its box: the box ends at what stands to
// its right on its line, a text too wide prints in a narrower face and what
// still does not fit is cut at the box, a text of megabytes included; the
// caption keeps the whole text. Read back from the preview's PDF too.
#include "DialogService.h"
#include "PdfText.h"
#include "QuickReport.h"
#include "ReportLayout.h"
#include "ReportTextFit.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace {

const ReportText& TextAt(const ReportPage& page, double left, double top) {
  for (const ReportText& t : page.texts)
    if (qFuzzyCompare(t.topLeft.x(), left) && qFuzzyCompare(t.topLeft.y(), top)) return t;
  throw std::logic_error("no text there");
}

// One detail band at the top-left margin (10, 10): positions on the page are
// the band's plus 10 mm.
struct BandReport {
  TQuickRep report{nullptr};
  TQRBand band{report, TQRBandType::Detail, 200.0};

  ReportPage Page() {
    std::vector<ReportPage> pages = report.Generate();
    EXPECT_EQ(pages.size(), 1u);
    return pages.front();
  }
};

TEST(ReportTextFitTest, BoxEndsAtWhatStandsToTheRightOnTheLabelsLine) {
  BandReport r;
  constexpr ReportShapeType kRect = ReportShapeType::Rectangle;
  AddShapes(r.report, &r.band,
            {
                {kRect, 60.0, 0.0, 50.0, 20.0},                      // a frame
                {ReportShapeType::VerticalLine, 30.0, 30.0, 0, 10},  // a column rule
                {ReportShapeType::HorizontalLine, 0.0, 61.0, 190.0, 0},
                {kRect, 0.0, 80.0, 190.0, 0.3},  // a thin rule under a row
            });
  AddLabels(r.report, &r.band,
            {
                {"Left", 0.0, 0.0, "a"},
                {"Right", 40.0, 0.5, "b"},     // same line as Left, then the frame
                {"Below", 0.0, 3.9, "c"},      // the next row, closer than an em
                {"Framed", 62.0, 2.0, "d"},    // inside the frame
                {"Empty", 0.0, 20.0},          // no text, still a neighbour
                {"After", 25.0, 20.0, "e"},    // the page's margin ends it
                {"Ruled", 0.0, 32.0, "f"},     // the column rule ends it
                {"Alone", 0.0, 60.0, "g"},     // the horizontal line is no end
                {"OverRule", 0.0, 77.5, "h"},  // nor the thin rule under it
            });
  const ReportPage page = r.Page();
  const struct {
    double left;
    double top;
    double box;
  } cases[] = {
      {0.0, 0.0, 40.0 - kLabelGap},
      {40.0, 0.5, 20.0 - kFrameGap},
      {0.0, 3.9, 60.0 - kFrameGap},
      {62.0, 2.0, 48.0 - kFrameGap},
      {0.0, 20.0, 25.0 - kLabelGap},
      {25.0, 20.0, 165.0},
      {0.0, 32.0, 30.0 - kFrameGap},
      {0.0, 60.0, 190.0},
      {0.0, 77.5, 190.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.left << ", " << c.top);
    EXPECT_NEAR(TextAt(page, 10.0 + c.left, 10.0 + c.top).boxWidth, c.box, 1e-9);
  }
}

// Line breaks print as blanks.
QString OnOneLine(QString text) {
  return text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

QString MegabyteLines() {
  QString text;
  while (text.size() < 5 * 1024 * 1024) text += QStringLiteral("Stavebná spoločnosť Košice, s.r.o.\r\n");
  return text;
}

TEST(ReportTextFitTest, TooWideTextPrintsNarrowerThenCutAndTheCaptionStaysWhole) {
  const QString bank = QStringLiteral("Banka:Všeobecná úverová banka");
  const QString overLong = bank + QStringLiteral(", a.s., pobočka Bratislava-Staré Mesto, Námestie SNP 19");
  const QString megabytes = MegabyteLines();
  const struct {
    const char* name;
    const QString& caption;
    bool whole;
    bool narrower;
  } cases[] = {
      {"fits", QStringLiteral("Banka:VÚB"), true, false},
      {"a little wide", bank, true, true},
      {"far too wide", overLong, false, true},
      {"megabytes on many lines", megabytes, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BandReport r;
    AddLabels(r.report, &r.band, {{"Bank", 0.0, 0.0}, {"Next", 46.0, 0.0, "Ďalší"}});
    auto* label = r.report.findChild<TQRLabel*>(QStringLiteral("Bank"));
    label->SetCaption(c.caption);
    const ReportPage page = r.Page();
    const ReportText& text = TextAt(page, 10.0, 10.0);
    EXPECT_EQ(label->Caption().size(), c.caption.size());
    EXPECT_DOUBLE_EQ(text.boxWidth, 45.0);
    EXPECT_LE(ReportTextWidth(text.text, text.font), 45.0);
    EXPECT_EQ(text.text == c.caption, c.whole);
    EXPECT_EQ(text.text, OnOneLine(c.caption.left(text.text.size())));
    const int stretch = text.font.stretch();
    if (c.narrower) {
      EXPECT_GE(stretch, kNarrowestStretch);
      EXPECT_LT(stretch, 100);
    } else {
      EXPECT_EQ(text.font, label->Font());
    }
    if (!c.whole) {
      // Cut at the box: one more character would not fit.
      EXPECT_EQ(stretch, kNarrowestStretch);
      EXPECT_GT(ReportTextWidth(OnOneLine(c.caption.left(text.text.size() + 1)), text.font), 45.0);
    }
    const ReportText& next = TextAt(page, 56.0, 10.0);
    EXPECT_EQ(next.text, QStringLiteral("Ďalší"));
  }
}

class ReportTextFitPdfTest : public ::testing::Test {
 protected:
  QString Pdf(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
  QTemporaryDir dir_;
  ScopedDialogTestMode dialogs_;
};

// On the page the long values stay left of the label beside them, each on
// its own line; the next rows keep their places.
TEST_F(ReportTextFitPdfTest, LongValuesPrintOnOneLineInsideTheirBoxes) {
  BandReport r;
  AddLabels(r.report, &r.band,
            {
                {"Bank", 0.0, 0.0, "Banka:Všeobecná úverová banka"},
                {"Next", 46.0, 0.0, "Ďalší"},
                {"Name", 0.0, 10.0},
                {"Town", 60.0, 10.0, "Košice"},
                {"Row", 0.0, 20.0, "Riadok pod menom"},
            });
  r.report.findChild<TQRLabel*>(QStringLiteral("Name"))->SetCaption(MegabyteLines());
  DialogService::Instance().setNextPreviewPdf(Pdf("boxes.pdf"));
  r.report.Preview();

  ASSERT_EQ(PdfPageCount(Pdf("boxes.pdf")), 1);
  const std::vector<PdfWord> words = PdfWords(Pdf("boxes.pdf"));
  const PdfWord* next = FindWord(words, QStringLiteral("Ďalší"));
  const PdfWord* town = FindWord(words, QStringLiteral("Košice"));
  const PdfWord* row = FindWord(words, QStringLiteral("Riadok"));
  ASSERT_TRUE(next && town && row);
  EXPECT_NEAR(next->left, 56.0, 0.5);
  EXPECT_NEAR(town->left, 70.0, 0.5);
  EXPECT_NEAR(row->top, 30.0, 0.5);
  EXPECT_TRUE(PdfPages(Pdf("boxes.pdf"))[0].contains(QStringLiteral("Banka:Všeobecná úverová banka")));
  // Rows at 10, 20 and 30 mm; a box ends 1 mm before the next label.
  int nameWords = 0;
  for (const PdfWord& w : words) {
    SCOPED_TRACE(w.text.toStdString());
    const double rowTop = std::round(w.top / 10.0) * 10.0;
    EXPECT_NEAR(w.top, rowTop, 0.5) << "one line each";
    if (rowTop == 10.0 && w.left < 55.0) {
      EXPECT_LE(w.right, 55.2);
    }
    if (rowTop == 20.0 && w.left < 69.0) {
      EXPECT_LE(w.right, 69.2);
      ++nameWords;
    }
  }
  EXPECT_GT(nameWords, 3);
}

}  // namespace
