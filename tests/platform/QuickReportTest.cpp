// The banded report: bands placed page by page, page breaks, header and
// footer options, elements outside the bands, the data event and BeforePrint,
// label fonts, and the preview's PDF read back with pdftotext.
#include "DialogService.h"
#include "PdfText.h"
#include "QuickReport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPrintPreviewWidget>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

// A report of header 10 mm, detail 50 mm, footer 10 mm: five details a page.
struct RowReport {
  TQuickRep report{nullptr};
  TQRBand header{report, TQRBandType::PageHeader, 10.0};
  TQRLabel heading{report, &header, "Heading", 2.0, 1.0, "Hlavička"};
  TQRBand detail{report, TQRBandType::Detail, 50.0};
  TQRLabel value{report, &detail, "Value", 5.0, 3.0};
  TQRShape rule{report, &detail, ReportShapeType::HorizontalLine, 0.0, 49.0, 190.0, 0.0};
  TQRBand footer{report, TQRBandType::PageFooter, 10.0};
  TQRLabel foot{report, &footer, "Foot", 0.0, 0.0, "Päta"};
  int row = 0;

  explicit RowReport(int rows) {
    report.BeforePrint = [this] { row = 0; };
    report.OnNeedData = [this, rows](bool& more) {
      more = row < rows;
      if (more) value.SetCaption(QStringLiteral("riadok %1").arg(++row));
    };
  }
};

std::vector<QString> TextsOf(const ReportPage& page) {
  std::vector<QString> texts;
  for (const ReportText& t : page.texts) texts.push_back(t.text);
  return texts;
}

const ReportText* FindText(const ReportPage& page, const QString& text) {
  for (const ReportText& t : page.texts)
    if (t.text == text) return &t;
  return nullptr;
}

TEST(QuickReportTest, DataEventFillsOneBandPerCallAndBreaksPages) {
  RowReport r(7);
  const std::vector<ReportPage> pages = r.report.Generate();
  ASSERT_EQ(pages.size(), 2u);
  // Page 1: header at the top margin, details below it, footer at the bottom.
  EXPECT_EQ(TextsOf(pages[0]), (std::vector<QString>{"Hlavička", "riadok 1", "riadok 2", "riadok 3",
                                                     "riadok 4", "riadok 5", "Päta"}));
  EXPECT_EQ(TextsOf(pages[1]), (std::vector<QString>{"Hlavička", "riadok 6", "riadok 7", "Päta"}));
  EXPECT_DOUBLE_EQ(FindText(pages[0], "Hlavička")->topLeft.y(), 11.0);
  EXPECT_DOUBLE_EQ(FindText(pages[0], "Hlavička")->topLeft.x(), 12.0);
  EXPECT_DOUBLE_EQ(FindText(pages[0], "riadok 1")->topLeft.y(), 23.0);
  EXPECT_DOUBLE_EQ(FindText(pages[0], "riadok 5")->topLeft.y(), 223.0);
  EXPECT_DOUBLE_EQ(FindText(pages[1], "riadok 6")->topLeft.y(), 23.0);
  EXPECT_DOUBLE_EQ(FindText(pages[1], "Päta")->topLeft.y(), 277.0);
  ASSERT_EQ(pages[1].shapes.size(), 2u);
  EXPECT_DOUBLE_EQ(pages[1].shapes[1].bounds.top(), 20.0 + 50.0 + 49.0);
}

TEST(QuickReportTest, HeaderAndFooterOptions) {
  const struct {
    unsigned options;
    bool headerOnFirst;
    bool footerOnLast;
  } cases[] = {
      {FirstPageHeader | LastPageFooter, true, true},
      {FirstPageHeader, true, false},
      {LastPageFooter, false, true},
      {0, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.options);
    RowReport r(6);
    r.report.Options = c.options;
    const std::vector<ReportPage> pages = r.report.Generate();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(FindText(pages[0], "Hlavička") != nullptr, c.headerOnFirst);
    EXPECT_NE(FindText(pages[1], "Hlavička"), nullptr) << "later pages always carry the header";
    EXPECT_NE(FindText(pages[0], "Päta"), nullptr) << "pages before the last always carry the footer";
    EXPECT_EQ(FindText(pages[1], "Päta") != nullptr, c.footerOnLast);
    const double firstDetailTop = c.headerOnFirst ? 23.0 : 13.0;
    EXPECT_DOUBLE_EQ(FindText(pages[0], "riadok 1")->topLeft.y(), firstDetailTop);
  }
}

TEST(QuickReportTest, EmptyReportPrintsOnePageAndWithoutDataEventTheDetailOnce) {
  RowReport none(0);
  const std::vector<ReportPage> empty = none.report.Generate();
  ASSERT_EQ(empty.size(), 1u);
  EXPECT_EQ(TextsOf(empty[0]), (std::vector<QString>{"Hlavička", "Päta"}));

  RowReport once(0);
  once.report.OnNeedData = nullptr;
  once.value.SetCaption("jediný");
  const std::vector<ReportPage> pages = once.report.Generate();
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(TextsOf(pages[0]), (std::vector<QString>{"Hlavička", "jediný", "Päta"}));
}

TEST(QuickReportTest, TitleOnFirstPageAndPageElementsOnEveryPage) {
  RowReport r(6);
  TQRBand title(r.report, TQRBandType::Title, 20.0);
  TQRLabel titleText(r.report, &title, "Title", 0.0, 0.0, "Titul");
  TQRLabel onPage(r.report, nullptr, "OnPage", 100.0, 150.0, "Na strane");
  TQRShape frame(r.report, nullptr, ReportShapeType::Rectangle, 13.8, 41.0, 181.0, 103.2);
  const std::vector<ReportPage> pages = r.report.Generate();
  ASSERT_EQ(pages.size(), 2u);
  ASSERT_NE(FindText(pages[0], "Titul"), nullptr);
  EXPECT_DOUBLE_EQ(FindText(pages[0], "Titul")->topLeft.y(), 20.0);
  EXPECT_DOUBLE_EQ(FindText(pages[0], "riadok 1")->topLeft.y(), 43.0);
  EXPECT_EQ(FindText(pages[1], "Titul"), nullptr);
  for (const ReportPage& page : pages) {
    ASSERT_NE(FindText(page, "Na strane"), nullptr);
    EXPECT_EQ(FindText(page, "Na strane")->topLeft, QPointF(100.0, 150.0));
    EXPECT_EQ(page.shapes.front().bounds, QRectF(13.8, 41.0, 181.0, 103.2));
  }
}

TEST(QuickReportTest, EveryGenerationRunsBeforePrintAndGivesTheSamePages) {
  RowReport r(12);
  int generations = 0;
  r.report.BeforePrint = [&] {
    ++generations;
    r.row = 0;
  };
  const std::vector<ReportPage> first = r.report.Generate();
  const std::vector<ReportPage> second = r.report.Generate();
  EXPECT_EQ(generations, 2);
  ASSERT_EQ(first.size(), 3u);
  ASSERT_EQ(second.size(), first.size());
  for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(TextsOf(first[i]), TextsOf(second[i]));
}

TEST(QuickReportTest, LabelFollowsReportFontUntilItHasItsOwn) {
  TQuickRep report(nullptr);
  TQRBand band(report, TQRBandType::Detail, 10.0);
  TQRLabel follows(report, &band, "Follows", 0, 0);
  TQRLabel named(report, &band, "Named", 0, 0);
  TQRLabel own(report, &band, "Own", 0, 0);
  own.SetFont(ReportFont("Arial", 9));
  EXPECT_EQ(follows.Font().family(), "Arial");
  EXPECT_EQ(follows.Font().pointSize(), 10);

  report.SetFont(ReportFont("Arial", 14, true));
  named.SetFontName("Liberation Serif");  // a copy of the report font, face changed
  report.SetFontName("DejaVu Sans");
  EXPECT_TRUE(follows.ParentFont());
  EXPECT_EQ(follows.Font().family(), "DejaVu Sans");
  EXPECT_EQ(follows.Font().pointSize(), 14);
  EXPECT_FALSE(named.ParentFont());
  EXPECT_EQ(named.Font().family(), "Liberation Serif");
  EXPECT_EQ(named.Font().pointSize(), 14);
  EXPECT_TRUE(named.Font().bold());
  EXPECT_EQ(own.Font().family(), "Arial");
  EXPECT_EQ(own.Font().pointSize(), 9);
}

class QuickReportPdfTest : public ::testing::Test {
 protected:
  QString Pdf(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
  QTemporaryDir dir_;
  ScopedDialogTestMode dialogs_;
};

TEST_F(QuickReportPdfTest, PreviewWritesPagesWithTextInPlaceAndAtItsSize) {
  RowReport r(7);
  r.report.SetFont(ReportFont("Arial", 10));
  r.foot.SetFont(ReportFont("Arial", 20));
  r.heading.SetCaption(QStringLiteral("Príjmový daňový doklad ľščťžýáíéúäôň ĽŠČŤŽÝÁÍÉÚŇ"));
  DialogService::Instance().setNextPreviewPdf(Pdf("rows.pdf"));
  r.report.Preview();

  ASSERT_EQ(DialogService::Instance().Log().size(), 1u);
  EXPECT_EQ(DialogService::Instance().Log()[0].kind, DialogService::Kind::Preview);
  EXPECT_EQ(DialogService::Instance().Log()[0].text, Pdf("rows.pdf"));
  const QStringList pages = PdfPages(Pdf("rows.pdf"));
  ASSERT_EQ(pages.size(), 2);
  EXPECT_TRUE(pages[0].contains(QStringLiteral("Príjmový daňový doklad ľščťžýáíéúäôň ĽŠČŤŽÝÁÍÉÚŇ")));
  EXPECT_TRUE(pages[1].contains(QStringLiteral("riadok 7")));

  const std::vector<PdfWord> words = PdfWords(Pdf("rows.pdf"));
  const PdfWord* row6 = FindWord(words, "6", 2);
  const PdfWord* first = FindWord(words, "riadok", 1);
  ASSERT_TRUE(row6 && first);
  EXPECT_NEAR(first->left, 15.0, 0.5);  // margin 10 + label 5
  EXPECT_NEAR(first->top, 23.0, 0.5);
  // 10 pt and 20 pt text keep their sizes on the page (1 pt = 0.3528 mm).
  const PdfWord* foot = FindWord(words, "Päta", 1);
  ASSERT_NE(foot, nullptr);
  const double height10 = first->bottom - first->top;
  const double height20 = foot->bottom - foot->top;
  EXPECT_NEAR(height10, 10 * 0.3528 * 1.15, 0.4);
  EXPECT_NEAR(height20 / height10, 2.0, 0.05);
}

TEST_F(QuickReportPdfTest, FaceThatIsNoInstalledFontStillPrintsSlovakLetters) {
  for (const char* face : {"MS Sans Serif", "FontDialog1"}) {
    SCOPED_TRACE(face);
    RowReport r(1);
    r.report.SetFontName(QString::fromLatin1(face));
    r.heading.SetCaption(QStringLiteral("Žltý kôň úpel ďábelské ódy"));
    DialogService::Instance().setNextPreviewPdf(Pdf("face.pdf"));
    r.report.Preview();
    EXPECT_TRUE(PdfPages(Pdf("face.pdf")).value(0).contains(QStringLiteral("Žltý kôň úpel ďábelské ódy")));
  }
}

TEST_F(QuickReportPdfTest, FailingDataEventShowsTheErrorBoxAndPreviewReturns) {
  RowReport r(3);
  r.report.OnNeedData = [](bool&) { throw std::runtime_error("Cannot open file adresar.cbi"); };
  DialogService::Instance().setNextPreviewPdf(Pdf("broken.pdf"));
  r.report.Preview();
  EXPECT_EQ(DialogService::Instance().Messages(), QStringList{"Cannot open file adresar.cbi."});
  EXPECT_EQ(DialogService::Instance().Log().back().kind, DialogService::Kind::Preview);
}

// Shows the report's preview outside test mode and, once the preview is up
// and ready(preview) holds, hands it to act and closes it. A preview not
// ready within 10 s fails the test with what it lacked, and every shown
// window is closed, so the test does not hang until ctest's time limit.
void WhilePreviewShows(TQuickRep& report, const char* lacking, const std::function<bool(QWidget&)>& ready,
                       const std::function<void(QWidget&)>& act) {
  QElapsedTimer waited;
  waited.start();
  QTimer closer;
  closer.setInterval(20);
  QObject::connect(&closer, &QTimer::timeout, [&] {
    QWidget* preview = QApplication::activeModalWidget();
    if (preview && ready(*preview)) {
      closer.stop();
      act(*preview);
      preview->close();
    } else if (waited.hasExpired(10000)) {
      ADD_FAILURE() << lacking;
      closer.stop();
      for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible()) window->close();
    }
  });
  closer.start();
  report.Preview();
}

// Outside test mode the preview window shows the pages (a generation per
// paint request) and the call returns once the window is closed.
TEST(QuickReportPreviewTest, PreviewWindowGeneratesThePagesAndReturnsWhenClosed) {
  RowReport r(3);
  int generations = 0;
  r.report.BeforePrint = [&] {
    ++generations;
    r.row = 0;
  };
  bool closed = false;
  WhilePreviewShows(
      r.report, "no preview with its pages within 10 s", [&](QWidget&) { return generations > 0; },
      [&](QWidget&) { closed = true; });
  EXPECT_TRUE(closed);
  EXPECT_GE(generations, 1);
  EXPECT_EQ(DialogService::Instance().Log().back().kind, DialogService::Kind::Preview);
  DialogService::Instance().Reset();
}

// The preview opens maximized; un-maximized (its title bar's button), it
// keeps a size in which a page shows, inside the screen, not a strip of its
// tool bar. The headless platform restores a default size of its own where
// a window manager restores the size the window was mapped with, so the
// size asked for is what is measured.
TEST(QuickReportPreviewTest, TheUnmaximizedPreviewShowsAPage) {
  RowReport r(3);
  QRect unmaximized, pageArea;
  bool shown = false;
  WhilePreviewShows(
      r.report, "no preview within 10 s", [](QWidget&) { return true; },
      [&](QWidget& preview) {
        shown = preview.isMaximized();
        preview.setWindowState(Qt::WindowNoState);
        QCoreApplication::processEvents();
        unmaximized = preview.geometry();
        if (auto* pages = preview.findChild<QPrintPreviewWidget*>()) pageArea = pages->geometry();
      });
  DialogService::Instance().Reset();
  EXPECT_TRUE(shown);
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_TRUE(screen.contains(unmaximized)) << unmaximized.x() << "," << unmaximized.y() << " "
                                            << unmaximized.width() << "x" << unmaximized.height();
  // Nine tenths of the screen's height, a page fitted into it at least 400
  // pixels tall.
  EXPECT_GE(unmaximized.height(), screen.height() * 17 / 20);
  EXPECT_GE(pageArea.height(), 400);
  EXPECT_GE(pageArea.width(), 400 * 210 / 297);
}

}  // namespace
