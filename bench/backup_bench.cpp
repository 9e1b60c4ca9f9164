// Backup and restore of a data folder whose vydane_fakt.cbi holds 10,000
// documents (about 25 MB of cp1250 CR LF text), each beside copying the
// same six files with plain buffered I/O (std::fopen / fread / fwrite).
// Backup copies line by line into fresh files; restore line-copies all six
// into temporaries, syncs them and renames them over the data files.
#include "BackupFiles.h"
#include "DataFiles.h"
#include "FileSystem.h"
#include "IssuedInvoiceFields.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// One issued document of 81 keys with plausible values (about 2.5 kB), its
// keys from the table of an issued document.
std::string Document(int number) {
  namespace issued = datafiles::issued;
  // Numbers start at 2026000, so Document(0) opens section [2026000] and the ten thousand
  // documents of DataSet take 2026000 to 2026009; every value text below ends in this number.
  const std::string n = std::to_string(2026000 + number);
  std::string text = "[" + n + "]\r\n";
  auto add = [&text](const std::string& key, const std::string& value) {
    text += key + "=" + value + "\r\n";
  };
  // Keys come in a fixed order: the row count first, then the header fields, the item rows and the
  // totals.
  add(issued::kPocetRiadkov, issued::kRowCountText);
  for (const auto& field : issued::kHeaderFields<std::string>) {
    const std::string key = field.key;
    if (key == issued::kOdberatelDruhFaktury) {
      add(key, "Fakt\xFAra");
    } else if (key.starts_with("Dodavatel") || key.starts_with("Odberatel")) {
      // The item is what follows "Dodavatel" or "Odberatel" (both 9 letters).
      add(key,
          "\x8A\x9D"
          "astn\xFD obchodn\xEDk " +
              key.substr(9) + " " + n);
    } else {
      // Every header field that is neither the invoice kind nor a Dodavatel or Odberatel field
      // gets a date followed by the document number.
      add(key, "14.12.2026 " + n);
    }
  }
  // Each ItemField has its own case; the return after the switch is reached only by a value
  // outside the enumeration.
  auto itemValue = [&n](issued::ItemField field, int row) -> std::string {
    switch (field) {
      case issued::ItemField::Kod:
        return "K" + std::to_string(row);
      case issued::ItemField::Text:
        return "Tovar a slu\x9E"
               "by pod\xB5"
               "a objedn\xE1vky " +
               n + " riadok " + std::to_string(row) + " s dlh\x9A\xEDm popisom polo\x9Eky";
      case issued::ItemField::CenaBezDPH:
        return "1234,56";
      case issued::ItemField::DPH:
        return "20";
      case issued::ItemField::Mnozstvo:
        return "12,5";
    }
    return {};
  };
  // Each of the kItemRows rows writes one key per item field, its name built by ItemKey from the
  // row and the field.
  for (int row = 1; row <= issued::kItemRows; ++row)
    for (const issued::ItemFieldEntry& item : issued::kItemFields)
      add(issued::ItemKey(row, item.field), itemValue(item.field, row));
  // The four texts pair by index with kTotalKeys, so that table is expected to hold at most four
  // keys.
  const char* totals[] = {"185184,00", "154320,00", "30864,00", "0"};
  for (size_t i = 0; i < issued::kTotalKeys.size(); ++i) add(issued::kTotalKeys[i], totals[i]);
  // The closing blank line keeps this section apart from the next one when documents are
  // concatenated.
  return text + "\r\n";
}

class DataSet {
 public:
  // The process id in the folder name keeps two runs apart; the removal clears what an earlier run
  // with the same id left behind.
  DataSet() : root_(fs::temp_directory_path() / ("tarvisk_backup_bench_" + std::to_string(::getpid()))) {
    fs::remove_all(root_);
    for (const char* sub : {"data", "backup", "plain"}) fs::create_directories(root_ / sub);
    std::string issued;
    for (int i = 0; i < 10000; ++i) issued += Document(i);
    for (const char* name : datafiles::kDataFiles) {
      // Only the issued-invoice file gets the large text; each other data file holds the single
      // document 2026001, and the backup folder starts with the same bytes as the data folder.
      const std::string content = name == std::string(datafiles::kVydaneFakt) ? issued : Document(1);
      FileSystem::Default().WriteFileAtomically(Data(name), content);
      FileSystem::Default().WriteFileAtomically(Backup(name), content);
    }
    FileSystem::Default().WriteFileAtomically(Backup(datafiles::kZaldat), "[Data]\r\nInf=bench\r\n");
  }
  ~DataSet() { fs::remove_all(root_); }
  std::string Folder(const char* sub) const { return (root_ / sub).string(); }
  std::string Data(const char* name) const { return (root_ / "data" / name).string(); }
  std::string Backup(const char* name) const { return (root_ / "backup" / name).string(); }
  std::string Plain(const char* name) const { return (root_ / "plain" / name).string(); }

 private:
  fs::path root_;
};

// The function-local static builds the files on first use by any of the three benchmarks and
// removes them at program exit.
DataSet& Set() {
  static DataSet set;
  return set;
}

// Copies 64 KiB at a time until fread returns zero, with no sync, as the plain reference.
void PlainCopy(const std::string& from, const std::string& to) {
  std::FILE* in = std::fopen(from.c_str(), "rb");
  std::FILE* out = std::fopen(to.c_str(), "wb");
  std::vector<char> buffer(65536);
  size_t n;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), in)) > 0) std::fwrite(buffer.data(), 1, n, out);
  std::fclose(in);
  std::fclose(out);
}

void BM_PlainCopyOfTheSixFiles(benchmark::State& state) {
  DataSet& set = Set();
  for (auto _ : state)
    for (const char* name : datafiles::kDataFiles) PlainCopy(set.Data(name), set.Plain(name));
}
BENCHMARK(BM_PlainCopyOfTheSixFiles)->Unit(benchmark::kMillisecond);

void BM_Backup(benchmark::State& state) {
  DataSet& set = Set();
  for (auto _ : state)
    for (const char* name : datafiles::kDataFiles)
      backupfiles::BackUpFile(set.Folder("data"), set.Folder("plain"), name);
}
BENCHMARK(BM_Backup)->Unit(benchmark::kMillisecond);

void BM_Restore(benchmark::State& state) {
  DataSet& set = Set();
  // The backup holds the same bytes as the data files, so every restore starts from the same data
  // folder.
  for (auto _ : state) backupfiles::RestoreDataFiles(set.Folder("backup"), set.Folder("data"));
}
BENCHMARK(BM_Restore)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
