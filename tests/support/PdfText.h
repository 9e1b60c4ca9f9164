// Reads a report's PDF back with poppler's pdftotext, the peer that checks
// our pages: the text of each page, and each word with its box in
// millimetres from the page's top-left corner. GUI tests only (QProcess).
#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <vector>

struct PdfWord {
  int page;  // 1-based
  QString text;
  double left, top, right, bottom;  // mm
};

inline QString RunPdfToText(const QStringList& arguments) {
  QProcess process;
  process.start(QStringLiteral("pdftotext"), arguments);
  process.waitForFinished(60000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of every page; pages are separated by a form feed.
inline QStringList PdfPages(const QString& pdf) {
  QStringList pages = RunPdfToText({QStringLiteral("-layout"), pdf, QStringLiteral("-")}).split(QChar('\f'));
  if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.removeLast();
  return pages;
}

inline std::vector<PdfWord> PdfWords(const QString& pdf) {
  const QString html = RunPdfToText({QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
  static const QRegularExpression tag(QStringLiteral(
      R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
  constexpr double kMmPerPoint = 25.4 / 72.0;
  std::vector<PdfWord> words;
  int page = 0;
  for (auto it = tag.globalMatch(html); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    if (m.captured(0).startsWith(QStringLiteral("<page"))) {
      ++page;
      continue;
    }
    QString text = m.captured(5);
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"))
        .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    words.push_back({page, text, m.captured(1).toDouble() * kMmPerPoint,
                     m.captured(2).toDouble() * kMmPerPoint, m.captured(3).toDouble() * kMmPerPoint,
                     m.captured(4).toDouble() * kMmPerPoint});
  }
  return words;
}

// The first word with this text (on page when page > 0), or null.
inline const PdfWord* FindWord(const std::vector<PdfWord>& words, const QString& text, int page = 0) {
  for (const PdfWord& w : words)
    if (w.text == text && (page == 0 || w.page == page)) return &w;
  return nullptr;
}

inline int PdfPageCount(const QString& pdf) {
  const QString info = RunPdfToText({QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
  return static_cast<int>(info.count(QStringLiteral("<page ")));
}
