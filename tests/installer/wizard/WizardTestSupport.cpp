/*
 * Builds what the window tests install: a script and its payload for the packer, the package
 * placed on a test drive in one of two layouts, and the setup window started on it. A global test
 * environment registers the decompression modules once before the first test and unloads them
 * after the run. Tests put the package on the drive before calling Start, because creating the
 * window may already end setup.
 */
#include "WizardTestSupport.h"

#include "../NoiseBytes.h"
#include "PlugArc.h"

namespace wizardtest {

namespace {

class DecompressionModules : public ::testing::Environment {
 public:
  void SetUp() override { PlugArc::RegisterStartupModules(); }
  void TearDown() override { PlugArc::UnloadModules(); }
};

// Registered at static initialisation, so gtest owns the environment and runs its SetUp before any
// test.
[[maybe_unused]] const auto* const kModules = ::testing::AddGlobalTestEnvironment(new DecompressionModules);

}  // namespace

// Only the first occurrence is replaced; text without from comes back unchanged.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

std::string Script(const std::string& extra, const std::string& lg) {
  return "[InstalSub]\r\nMeno=data.cab\r\nMenoTitul=Bravik Tarvisk\r\nNText=Fakt\xFAry a doklady\r\n"
         "Pocet=3\r\nWSP=0\r\nWRP=0\r\nTMP=0\r\nDefDir=Tarvisk\\\r\nTask18=0\r\n" +
         extra + "\r\n[SuboryProjekt]\r\n0=Tarvisk.exe\r\n1=poz\\form2.bmp\r\n2=readme.txt\r\n\r\n" + lg;
}

PackerInput Input(char mode, const std::string& script) {
  PackerInput input;
  input.script = script;
  input.licence = "Licen\xE8n\xE1 zmluva\r\n";
  input.files = {NoiseBytes(70000, 7), std::string(40000, 'B'), "text\r\n"};
  input.mode = mode;
  return input;
}

void PutPackage(const SetupTestDrive& drive, const Package& package, char mode, bool secondLayout) {
  // In the second layout setup.exe carries no package, and mode is not used; only the first layout
  // embeds the package via FirstLayout.
  if (secondLayout) {
    // An install.dat beside setup holds at least 400 bytes; a comment fills it.
    const std::string script = package.script + ";" + std::string(400, '-') + "\r\n";
    drive.Put("setup/setup.exe", "an image without a trailer");
    drive.Put("setup/install.dat", script);
    drive.Put("work/install.dat", script);
    drive.Put("work/data.cab", package.packedBlock);
  } else {
    drive.Put("setup/setup.exe", FirstLayout("MZ image", package, mode));
  }
}

void Start(std::optional<TForm1>& form) {
  form.emplace();
  // A window whose creation ended setup is never shown, so a test can still read its boxes.
  if (!form->Ended()) form->show();
}

}  // namespace wizardtest
