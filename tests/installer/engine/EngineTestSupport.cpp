/*
 * Builds the jobs, data files and expected log text that the engine tests share, keeping a job's
 * byte addresses in step with the data file DataOf makes from the same list.
 */
#include "EngineTestSupport.h"

#include "InstallPaths.h"

namespace enginetest {

std::string DataOf(const std::vector<PayloadFile>& payload, const std::string& licence) {
  std::string data = licence;
  for (const PayloadFile& f : payload) data += f.content;
  return data;
}

SetupState MakeJob(const std::vector<PayloadFile>& payload, const std::string& licence) {
  SetupState job;
  job.Mode = PackMode::kPlugArc;
  job.TempDir = "C:\\Temp\\";
  job.StartDir = "C:\\Start";
  job.Meno = "data.cab";
  job.MenoTitul = "Tarvisk";
  job.MsgDirFail = "Failed to create directory";
  // Addresses are 1-based and inclusive and start past the licence: with licence "L" and entries
  // "1" and "22", a runs 2..2 and b 3..4; an empty entry ends one before it starts.
  int32_t next = static_cast<int32_t>(licence.size()) + 1;
  for (const PayloadFile& f : payload) {
    TZaznamProg e;
    e.Index = static_cast<int32_t>(job.ZaznamProg.size());
    const size_t slash = f.path.find_last_of('\\');
    e.Name = slash == std::string::npos ? f.path : f.path.substr(slash + 1);
    e.Dir = slash == std::string::npos ? "" : f.path.substr(0, slash + 1);
    e.AdrZac = next;
    e.AdrKon = next + static_cast<int32_t>(f.content.size()) - 1;
    next = e.AdrKon + 1;
    job.ZaznamProg.push_back(e);
  }
  job.Pocet = std::to_string(payload.size());
  // TotalSize is the last entry's end, so it counts the licence too.
  job.TotalSize = job.ZaznamProg.empty() ? 0 : job.ZaznamProg.back().AdrKon;
  job.EntryCount = static_cast<int32_t>(job.ZaznamProg.size());
  return job;
}

void PlaceDataFile(FakeInstallHost& host, const SetupState& job, const std::string& data) {
  host.AddDir(job.StartDir);
  host.AddDir(job.TempDir);
  const std::string name = UnpackedDataFileName(job.Mode, job.SecondLayout, job.TempDir, job.Meno);
  // In the second layout a bare Meno lives in StartDir; every other name is resolved against the
  // fake's current directory.
  host.files[job.SecondLayout && name == job.Meno ? job.StartDir + "\\" + name : host.Resolve(name)] = data;
}

TDateTime FixedClock() { return EncodeDate(2026, 3, 5) + EncodeTime(14, 7, 9, 0); }

std::string CrLf(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

}  // namespace enginetest
