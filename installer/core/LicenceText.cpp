/*
 * Takes the licence text from the front of the unpacked data file by copying those bytes to a
 * temporary file in TempDir, reading it back whole and deleting it, then gives the bytes uniform
 * line ends for the memo.
 */
#include "LicenceText.h"

#include "InstallPaths.h"
#include "Stream.h"
#include "TempFiles.h"
#include "WindowsFiles.h"

#include <algorithm>

std::string CopyLicenceText(SetupState& state, const std::function<void()>& pump) {
  using Mode = FileSystem::StreamMode;
  win::SetCurrentDirectory(state.StartDir);
  const std::string licencePath = state.TempDir + "Licencia.txt";
  {
    // These streams live only to the closing brace, so both files are closed before the licence
    // file is reopened and deleted.
    auto data = win::OpenFile(UnpackedDataFileName(state.Mode, state.SecondLayout, state.TempDir, state.Meno),
                              Mode::ReadShared);
    auto licence = win::OpenFile(licencePath, Mode::Create);
    if (pump) pump();
    // AdrZac is the script's number: widened before the subtraction.
    const int64_t length =
        state.ZaznamProg.empty() ? 0 : std::max<int64_t>(0, int64_t{state.ZaznamProg[0].AdrZac} - 1);
    // A short data file fails the whole-chunk read.
    CopyInChunks(*data, *licence, length, state, [&](int64_t, int64_t) {
      if (pump) pump();
    });
  }
  std::string text;
  {
    auto licence = win::OpenFile(licencePath, Mode::ReadShared);
    // Sized from the file itself, so the text holds exactly the bytes that were copied.
    text.resize(static_cast<size_t>(licence->Size()));
    licence->ReadBuffer(text.data(), static_cast<int32_t>(text.size()));
  }
  win::DeleteFile(licencePath);
  return text;
}

std::string LicenceMemoText(const std::string& cp1250Text) {
  std::string text;
  text.reserve(cp1250Text.size());
  // The loop ends at the first NUL even when bytes follow; CR LF, a lone CR and a lone LF each
  // become one newline.
  for (size_t i = 0; i < cp1250Text.size() && cp1250Text[i] != '\0'; ++i) {
    const char c = cp1250Text[i];
    if (c == '\r') {
      text += '\n';
      // The LF right after a CR is skipped, so CR LF gives one newline, not two.
      if (i + 1 < cp1250Text.size() && cp1250Text[i + 1] == '\n') ++i;
    } else {
      text += c;
    }
  }
  return text;
}
