// SecondFoundryFont: the host's DejaVu Sans registered once more as an
// application font whose OS/2 vendor (the foundry fontconfig reports) is
// "TstA", so the font database holds one family from two foundries, the way
// a host with several copies of a face (URW's and another's) does, and names
// it "DejaVu Sans [PfEd]" and "DejaVu Sans [TstA]". The copy is removed
// again when the object goes. GUI thread only.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QFontDatabase>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>

class SecondFoundryFont {
 public:
  static constexpr char kFamily[] = "DejaVu Sans";

  SecondFoundryFont() {
    QFile original(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
    if (!original.open(QIODevice::ReadOnly)) {
      ADD_FAILURE() << "fonts-dejavu-core is not installed";
      return;
    }
    QByteArray font = original.readAll();
    if (!SetVendor(font, "TstA")) {
      ADD_FAILURE() << "no OS/2 table in the font";
      return;
    }
    const QString path = folder_.filePath(QStringLiteral("second.ttf"));
    QFile copy(path);
    if (!copy.open(QIODevice::WriteOnly) || copy.write(font) != font.size()) {
      ADD_FAILURE() << "cannot write " << path.toStdString();
      return;
    }
    copy.close();
    id_ = QFontDatabase::addApplicationFont(path);
    EXPECT_GE(id_, 0) << "the copy was not registered";
  }
  ~SecondFoundryFont() {
    if (id_ >= 0) QFontDatabase::removeApplicationFont(id_);
  }
  SecondFoundryFont(const SecondFoundryFont&) = delete;
  SecondFoundryFont& operator=(const SecondFoundryFont&) = delete;

 private:
  static quint32 BigEndian(const QByteArray& bytes, qsizetype at) {
    quint32 value = 0;
    for (int i = 0; i < 4; ++i) value = value << 8 | static_cast<quint8>(bytes[at + i]);
    return value;
  }

  // Writes the achVendID field (4 bytes at offset 58 of the OS/2 table).
  static bool SetVendor(QByteArray& font, const char (&vendor)[5]) {
    if (font.size() < 12) return false;
    const int tables = static_cast<quint8>(font[4]) << 8 | static_cast<quint8>(font[5]);
    for (int i = 0; i < tables; ++i) {
      const qsizetype record = 12 + 16 * i;
      if (record + 16 > font.size()) return false;
      if (std::memcmp(font.constData() + record, "OS/2", 4) != 0) continue;
      const qsizetype offset = BigEndian(font, record + 8);
      if (offset + 62 > font.size()) return false;
      std::memcpy(font.data() + offset + 58, vendor, 4);
      return true;
    }
    return false;
  }

  QTemporaryDir folder_;
  int id_ = -1;
};
