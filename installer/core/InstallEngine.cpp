/*
 * Carries out one agreed install. Run wraps Install; on any exception it removes the folders of
 * MadeFolders that were left empty, then rethrows. Install checks the script, makes sure the
 * unpacked data file is long enough, places it at the first entry's start and opens the uninstall
 * log. It then takes each entry in index order through DirectoryStep (choose, create and log T),
 * CopyStep (set F and the labels) with CopyBytes (copy the byte range chunk by chunk), and
 * ShortcutStep (links and their log lines). The members job_, log_, installDir_, windowsDir_ and
 * the disk figures are set up in Install and shared by these steps.
 */
#include "InstallEngine.h"

#include "MadeFolders.h"
#include "ShellFolders.h"
#include "ShellLink.h"
#include "UninstallLog.h"

#include <cmath>

namespace {

// A bar position: the nearest integer, halves to even (the default rounding
// mode), kept within the bar's range 0 to 100.
int BarPosition(long double value) {
  // nearbyint keeps halves on the even side, so 50.5 gives 50 and 51.5 gives 52; the negated test
  // also sends a NaN to 0.
  const long double rounded = std::nearbyint(value);
  if (!(rounded > 0)) return 0;
  return rounded > 100 ? 100 : static_cast<int>(rounded);
}

// A whole of 0 (an empty total size) gives 0 rather than dividing; part 1 of whole 3 gives 33.33,
// which becomes 33.
int Percent(long double part, long double whole) { return whole > 0 ? BarPosition(part / whole * 100) : 0; }

// The label text of a long path or name: "..." and its last 50 characters.
std::string Shortened(const std::string& text) {
  // A 60-character path becomes "..." plus its last 50 characters, 53 in all.
  return text.size() > 50 ? "..." + text.substr(text.size() - 50) : text;
}

// An executable image or a script: the host starts it only with execute bits,
// where Windows runs any ".exe".
bool StartsAsProgram(const char* bytes, int32_t size) {
  // Only the first bytes of a file's first chunk are looked at.
  return (size >= 4 && std::string(bytes, 4) ==
                           "\x7F"
                           "ELF") ||
         (size >= 2 && std::string(bytes, 2) == "#!");
}

std::string Number(int64_t value) { return IntToStr(value); }

}  // namespace

namespace {
// A function-local static, built on first use and shared by every engine.
std::function<TDateTime()>& TestClock() {
  static std::function<TDateTime()> clock;
  return clock;
}
}  // namespace

// An empty test clock falls back to Now.
TDateTime InstallEngine::InstallClock() { return TestClock() ? TestClock()() : Now(); }

void InstallEngine::SetClockForTests(std::function<TDateTime()> clock) { TestClock() = std::move(clock); }

InstallEngine::InstallEngine(InstallHost& host, InstallView& view, std::function<TDateTime()> clock)
    : host_(host), view_(view), clock_(std::move(clock)) {}

void InstallEngine::Run(SetupState& job, InstallTarget target, const std::string& installDir) {
  try {
    Install(job, target, installDir);
  } catch (...) {
    // The files are closed by now, so a folder the failure left empty is
    // empty on disk too.
    RemoveEmptyMadeFolders(job, host_);
    // A bare throw rethrows the original exception with its own type.
    throw;
  }
}

void InstallEngine::Install(SetupState& job, InstallTarget target, const std::string& installDir) {
  // Runs before any state changes, so a damaged script throws before anything is made or written.
  CheckInstallScript(job);
  job_ = &job;
  // P is all entries minus WRP and WSP: 10 entries with WRP 2 and WSP 1 give 7 ordinary (0 to 6),
  // then 7 and 8 for W, and 9 for the system directory.
  ordinaryCount_ = static_cast<int32_t>(job.ZaznamProg.size()) - job.WrpCount - job.WspCount;
  job.CopyBuffer.resize(kChunkSize);
  picked_ = target == InstallTarget::PickedDirectory;
  installDir_ = installDir;
  // Without a closing backslash the default install's files and log would land
  // beside the directory under joined names.
  if (!picked_ && (installDir_.empty() || installDir_.back() != '\\')) installDir_ += '\\';
  windowsDir_ = host_.WindowsDirectory();
  // Taken once, for the drive current at this moment; CopyBytes then lowers freeBytes_ by each
  // write instead of asking again.
  host_.CurrentDriveSpace(freeBytes_, capacity_);
  job.NewPathCount = 0;

  // StartDir must be current first, because in the second stored layout the data file name is the
  // bare Meno.
  host_.SetCurrentDirectory(job.StartDir);
  view_.ProcessMessages();
  auto data = host_.OpenRead(UnpackedDataFileName(job.Mode, job.SecondLayout, job.TempDir, job.Meno));
  // A short data file would give truncated files and a success.
  const int64_t dataSize = data->Size();
  // back() needs at least one entry, which CheckInstallScript has already required.
  if (dataSize < job.TotalSize || dataSize < job.ZaznamProg.back().AdrKon)
    throw EInOutError("The unpacked data file holds " + Number(dataSize) +
                      " bytes, fewer than the install needs");
  // AdrZac is 1-based, so AdrZac 1 means position 0; later entries follow on without seeking,
  // since each starts where the previous one ended.
  data->SetPosition(job.ZaznamProg[0].AdrZac - 1);
  view_.SetTotalGauge(0);
  // floor keeps only the whole days of the TDateTime, that is the date.
  const TDateTime today = std::floor(clock_());

  if (picked_) view_.ShowWorkPanel();
  host_.SetCurrentDirectory(installDir_);
  view_.ProcessMessages();

  // The picked install names the log bare: it is loaded from I and written
  // into the directory current at the end.
  UninstallLog log(picked_ ? UninstallLog::kFileName
                           : host_.HostFileName(installDir_ + UninstallLog::kFileName));
  log_ = &log;
  const TDateTime now = clock_();
  // now minus its floor leaves the time-of-day fraction.
  const std::string marker = UninstallLog::CreatedMarker(today, now - std::floor(now));
  if (!picked_) view_.SetCaption(marker);
  log.Write("FROM", "ProgramDate", marker);
  view_.ProcessMessages();
  log.Write("FROM", "ProgramName", job.MenoTitul);
  if (picked_) {
    log.Write("DefDir", "Path", installDir_);
  } else {
    view_.ShowWorkPanel();
  }

  // Lets the CreateDir line be written once, with the first ordinary entry only.
  bool firstOrdinary = true;
  const auto count = static_cast<int32_t>(job.ZaznamProg.size());
  for (int32_t n = 0; n < count; ++n) {
    const TZaznamProg& entry = job.ZaznamProg[n];
    Target t = DirectoryStep(entry, n, firstOrdinary);
    if (t.kind == EntryKind::Ordinary) firstOrdinary = false;
    CopyStep(entry, n, t, *data);
    ShortcutStep(entry, n, t);
  }

  log.Write("PathCount", "Count", Number(job.NewPathCount));
  log.Write("SUM", "All", Number(static_cast<int64_t>(job.ZaznamProg.size())));
  view_.ProcessMessages();
  for (size_t i = 0; i < job.TempFiles.size(); ++i) log.Write("TMP", Number(i), job.TempFiles[i].Text);

  view_.ProcessMessages();
  // Reached only when every entry has succeeded, so a failed run leaves no log.
  log.Save();
  log_ = nullptr;
  // Closes the data file before the gauge is set to full.
  data.reset();
  view_.SetTotalGauge(100);
}

InstallEngine::Target InstallEngine::DirectoryStep(const TZaznamProg& entry, int32_t n, bool firstOrdinary) {
  SetupState& job = *job_;
  const std::string key = "Path" + Number(n);
  Target t{KindOfEntry(n, ordinaryCount_, job.WrpCount), {}, {}};
  switch (t.kind) {
    case EntryKind::Ordinary: {
      view_.ProcessMessages();
      if (picked_) job.EntryDir = entry.Dir;
      host_.SetCurrentDirectory(installDir_);
      const std::string dir = picked_ ? JoinPath(installDir_, entry.Dir) : installDir_ + entry.Dir;
      // The picked install writes this line in CopyStep, once the real F is known.
      if (!picked_) log_->Write("CopyPrg", key, dir + entry.Name);
      if (picked_ && firstOrdinary && !job.PickedNewDir.empty())
        log_->Write("CreateDir", "NewDir", job.PickedNewDir);
      // An empty Dir means the file goes straight into I, so nothing needs to be made.
      if (!entry.Dir.empty() && !host_.DirectoryExists(dir)) WalkDirectory(dir);
      t.directory = dir;
      // A directory that could not be made: the file goes into I, as the
      // picked install's does, and its line says so.
      if (!picked_ && !host_.DirectoryExists(dir)) {
        t.directory = installDir_;
        log_->Write("CopyPrg", key, installDir_ + entry.Name);
      }
      break;
    }
    case EntryKind::WindowsDirectory:
      view_.ProcessMessages();
      t.directory = windowsDir_;
      log_->Write("CopyPrg", key, windowsDir_ + entry.Name);
      break;
    case EntryKind::SystemDirectory:
      // "system" is tried before "system32"; when neither exists, W itself takes the file.
      if (host_.DirectoryExists(windowsDir_ + "system\\")) {
        t.directory = windowsDir_ + "system\\";
      } else if (host_.DirectoryExists(windowsDir_ + "system32\\")) {
        t.directory = windowsDir_ + "system32\\";
      } else {
        t.directory = windowsDir_;
      }
      view_.ProcessMessages();
      log_->Write("CopyPrg", key, t.directory + entry.Name);
      break;
  }
  return t;
}

void InstallEngine::CopyStep(const TZaznamProg& entry, int32_t n, Target& t, TStream& data) {
  view_.ShowEntryCounter();
  if (picked_ && t.kind == EntryKind::Ordinary) {
    host_.SetCurrentDirectory(JoinPath(installDir_, entry.Dir));
    view_.ProcessMessages();
    // Where the directory could not be made, I stays current and takes the file.
    t.directory = host_.CurrentDirectory();
    // CurrentDirectory has a closing backslash only at a drive root, which is exactly the case
    // where JoinPath adds none.
    t.file = JoinPath(t.directory, entry.Name);
    view_.SetFileLabel(Shortened(t.file));
    log_->Write("CopyPrg", "Path" + Number(n), t.file);
  } else {
    // In the default install the current directory follows T for every entry.
    if (!picked_) host_.SetCurrentDirectory(t.directory);
    view_.ProcessMessages();
    t.file = t.directory + entry.Name;
    view_.SetFileLabel(picked_ ? t.file : Shortened(entry.Name));
  }
  // The counter shows the 0-based index against the number of entries.
  view_.SetEntryCounter("[" + Number(n) + " -> " + Number(static_cast<int64_t>(job_->ZaznamProg.size())) +
                        "]");
  CopyBytes(entry, t.file, data);
}

void InstallEngine::CopyBytes(const TZaznamProg& entry, const std::string& file, TStream& data) {
  bool program = false;
  char* buffer = reinterpret_cast<char*>(job_->CopyBuffer.data());
  {
    const auto out = host_.CreateFile(file);
    view_.ProcessMessages();
    // The range is 1-based and inclusive: AdrZac 1 and AdrKon 100000 give 100000 bytes, that is
    // three full chunks of 32720 plus a remainder of 1840, so four chunks.
    const int64_t size = static_cast<int64_t>(entry.AdrKon) - entry.AdrZac + 1;
    // A size of 0 or less gives no chunks, and the file is created empty.
    const int64_t remainder = size > 0 ? size % kChunkSize : 0;
    const int64_t chunks = size > 0 ? size / kChunkSize + (remainder > 0 ? 1 : 0) : 0;
    for (int64_t i = 1; i <= chunks; ++i) {
      // The default install moves the total gauge before each chunk, the picked one after it.
      if (!picked_) view_.SetTotalGauge(Percent(job_->BytesCopied, job_->TotalSize));
      // On a short last chunk i times kChunkSize passes size (130880 of 100000 gives 131), and
      // BarPosition caps it at 100.
      view_.SetFileProgress(BarPosition(static_cast<long double>(i) * kChunkSize / size * 100));
      view_.ProcessMessages();
      const auto wanted = static_cast<int32_t>(i == chunks && remainder > 0 ? remainder : kChunkSize);
      int32_t got = 0;
      // Read may hand out fewer bytes than asked, so it is called again until the chunk is full or
      // the stream gives nothing.
      while (got < wanted) {
        const int32_t n = data.Read(buffer + got, wanted - got);
        if (n <= 0) break;
        got += n;
      }
      // Every chunk must be there: a short data file is a damaged package.
      if (got != wanted) throw EInOutError("The unpacked data file ends inside " + entry.Name);
      if (i == 1) program = StartsAsProgram(buffer, got);
      view_.ProcessMessages();
      const int32_t written = out->Write(buffer, got);
      if (written != got) throw EInOutError("Cannot write file " + file);
      job_->BytesCopied += written;
      view_.ProcessMessages();
      // Only an estimate kept here, so the disk gauge moves without querying the drive.
      freeBytes_ -= written;
      view_.SetDiskGauge(
          capacity_ > 0 ? BarPosition(100 - static_cast<long double>(freeBytes_) / capacity_ * 100) : 0);
      if (picked_) view_.SetTotalGauge(Percent(job_->BytesCopied, job_->TotalSize));
    }
  }
  // The output stream was released at the end of the block above, so the file is closed before it
  // is marked.
  if (program) host_.MarkExecutable(file);
}

void InstallEngine::ShortcutStep(const TZaznamProg& entry, int32_t n, const Target& t) {
  const SetupState& job = *job_;
  const TRegIniFile shellFolders(TRegIniFile::kExplorerKey);
  TShellLink link;
  view_.ProcessMessages();
  // The Programs folder from the Explorer key, then the title as a subfolder, ending in "\".
  const auto programGroup = [&] {
    return shellFolders.ReadString("Shell Folders", "Programs", "") + "\\" + job.MenoTitul + "\\";
  };
  // A link that cannot be saved is missing; its lines are written all the same.
  for (size_t j = 0; j < job.ProgramFiles.size(); ++j) {
    const TShortcutFile& slot = job.ProgramFiles[j];
    // Only slots that point at this entry and carry a name make a link.
    if (slot.Index != n || slot.Name.empty()) continue;
    link.SetPath(t.file);
    link.SetWorkingDirectory(t.directory);
    view_.ProcessMessages();
    const std::string group = programGroup();
    // Only folders this call actually created are recorded, so cleanup after a failure touches
    // nothing that already existed.
    if (host_.CreateDirectory(group)) job_->MadeFolders.push_back(group);
    link.Save(host_.HostFileName(group + slot.Name + ".lnk"));
    log_->Write("PRF", Number(j), "\\" + slot.Name + ".lnk");
    log_->Write("PRFF", Number(j), job.MenoTitul);
  }
  // The count line is written for every entry, whether or not a link was made.
  log_->Write("PRFP", "PC", Number(static_cast<int64_t>(job.ProgramFiles.size())));
  for (size_t j = 0; j < job.PlochaFiles.size(); ++j) {
    const TShortcutFile& slot = job.PlochaFiles[j];
    if (slot.Index != n || slot.Name.empty()) continue;
    link.SetPath(t.file);
    link.SetWorkingDirectory(t.directory);
    const std::string file =
        shellFolders.ReadString("Shell Folders", "Desktop", "") + "\\" + slot.Name + ".lnk";
    log_->Write("PLF", Number(j), "\\" + slot.Name + ".lnk");
    link.Save(host_.HostFileName(file));
  }
  log_->Write("PLFP", "PC", Number(static_cast<int64_t>(job.PlochaFiles.size())));
  // The name comparison is exact, so case must match.
  if (job.Task10 && entry.Name == "uninstaller.exe") {
    link.SetPath(t.file);
    link.SetWorkingDirectory(t.directory);
    const std::string group = programGroup();
    if (!host_.DirectoryExists(group) && host_.CreateDirectory(group)) job_->MadeFolders.push_back(group);
    link.Save(host_.HostFileName(group + "uninstaller.lnk"));
    view_.ProcessMessages();
    log_->Write("PRLG", "0", "uninstaller.lnk");
    log_->Write("PRLFF", "0", job.MenoTitul);
  }
}

void InstallEngine::WalkDirectory(const std::string& path) {
  bool lastFailed = false;
  // Each "\" ends a prefix, outermost first: "C:\A\B\" yields "C:\", "C:\A\" and "C:\A\B\".
  for (size_t i = 0; i < path.size(); ++i) {
    if (path[i] != '\\') continue;
    const std::string prefix = path.substr(0, i + 1);
    if (host_.DirectoryExists(prefix)) continue;
    view_.ProcessMessages();
    if (host_.ForceDirectories(prefix)) {
      job_->MadeFolders.push_back(prefix);
      ++job_->NewPathCount;
      // NewPathCount is reset to 0 in Install, so NewPath lines are numbered from 1 in each run.
      log_->Write("NewPath", "Path" + Number(job_->NewPathCount), prefix);
      lastFailed = false;
    } else {
      // A failed level does not stop the walk; deeper prefixes are still tried.
      view_.ShowMessage(job_->MsgDirFail + " " + prefix);
      lastFailed = true;
    }
  }
  // lastFailed reflects only the last level that had to be made.
  if (picked_ && lastFailed) {
    view_.ShowMessage(job_->MsgDirFail);
    view_.ProcessMessages();
  }
}
