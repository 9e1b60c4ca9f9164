// The generated issued-invoice file the benchmarks share: documents numbered
// 2024001 on, each with the 81 keys of the issued document's table in the
// order a recording writes them and values of plausible length (cp1250,
// CR LF). Customer names end in the
// document number and ", s.r.o.", so a text like "7, S.R.O." is held by one
// name in ten. Pure functions; any thread.
#pragma once

#include "DataFiles.h"
#include "IssuedInvoiceFields.h"

#include <string>
#include <vector>

inline std::vector<std::string> InvoiceKeys() {
  const auto& keys = datafiles::issued::KeysInWriteOrder();
  return {keys.begin(), keys.end()};  // 81
}

// A value of a plausible length for each key; cp1250 letters included.
inline std::string ValueFor(const std::string& key, int doc) {
  const std::string n = std::to_string(doc);
  if (key == datafiles::issued::kPocetRiadkov) return "10";
  if (key == datafiles::issued::kOdberatelDruhFaktury) return "Fakt\xFAra";
  if (key.find("Meno") != std::string::npos)
    return "Stavebn\xE1 a obchodn\xE1 spolo\xE8nos\xBB " + n + ", s.r.o.";
  if (key.find("Ulica") != std::string::npos) return "Hlavn\xE1 " + n + "/12, budova A, 3. poschodie";
  if (key.find("PSC") != std::string::npos) return "040 01";
  if (key.find("Mesto") != std::string::npos) return "Ko\x9Aice - Star\xE9 Mesto";
  if (key.find("ICDIC") != std::string::npos) return "SK2020" + n;
  if (key.find("ICO") != std::string::npos || key.find("DIC") != std::string::npos) return "3641" + n;
  if (key.find("Banka") != std::string::npos)
    return "V\x9A"
           "eobecn\xE1 \xFAverov\xE1 banka, a.s.";
  if (key.find("Ucet") != std::string::npos) return "SK31 1200 0000 1987 " + n;
  if (key == datafiles::issued::kKonstSymbol) return "0008  - platby za tovar";
  if (key == datafiles::issued::kObjednavka) return "OBJ/2024/" + n;
  if (key == datafiles::issued::kDodacilist) return "DL/2024/" + n;
  if (key == datafiles::issued::kFormaPlatby) return "Prevodn\xFD pr\xEDkaz";
  if (key.rfind("Datum", 0) == 0) return "5.3.2024";
  if (key.find("Kod") != std::string::npos) return "K" + n.substr(0, 5);
  if (key.find("Text") != std::string::npos)  // at most 45 characters
    return ("Tovar a slu\x9E"
            "by pod\xBE"
            "a objedn\xE1vky \xE8. " +
            n + " za mesiac marec 2024")
        .substr(0, 45);
  if (key.find("CenaBezDPH") != std::string::npos) return "12345,6789";
  if (key.find("DPH") != std::string::npos && key.rfind("Riadok", 0) == 0) return "20";
  if (key.find("Mnozstvo") != std::string::npos) return "12,5";
  if (key == datafiles::issued::kZaokruhlenie) return "Zaokr\xFAhlenie: -0,02";
  if (key == datafiles::issued::kSpoluZaFakt) return "45018";
  if (key == datafiles::issued::kBezDPH) return "37515";
  if (key == datafiles::issued::kDPH) return "7503";
  return "";
}

inline std::string GenerateInvoiceFile(int documents) {
  const auto keys = InvoiceKeys();
  std::string text;
  for (int doc = 1; doc <= documents; ++doc) {
    text += "[" + std::to_string(2024000 + doc) + "]\r\n";
    for (const auto& key : keys) text += key + "=" + ValueFor(key, doc) + "\r\n";
    text += "\r\n";
  }
  return text;
}
