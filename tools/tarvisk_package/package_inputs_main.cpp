// tarvisk_package_inputs FOLDER: writes what the packer needs beside Tarvisk's
// files to make its setup package: the install script "install.dat" and the
// licence "Licencia.txt" (Tarvisk's terms of use, the text its licence window
// shows), both cp1250 with CR LF.
#include "Cp1250.h"
#include "FileSystem.h"
#include "SmallTexts.h"

#include <cstdio>
#include <exception>
#include <string>

namespace {

// The first layout in mode "2", data file "data.cab": the program and its
// background picture, a Programs-menu and a desktop link to the program, the
// licence page, the disk gauges and all three languages. The program comes
// last: an install into a picked directory writes its uninstall.log into the
// directory of the last entry, and the program's is the install folder itself.
const char* kInstallScript = R"([InstalSub]
Meno=data.cab
MenoTitul=Bravik Tarvisk V. 1.3
NText=Fakturačný program pre malých podnikateľov
Pocet=2
WSP=0
WRP=0
TMP=0
DefDir=Tarvisk\
Task4=1
Task8=2
Task10=0
Task18=0
PF=1
PF0=1
PFM0=Tarvisk
PL=1
PL0=1
PLM0=Tarvisk
Lic=licencia

[LG]
SK=1
CZ=1
EN=1

[SuboryProjekt]
0=poz\form2.bmp
1=Tarvisk

)";

// UTF-8 with "\n" line ends -> cp1250 with CR LF.
std::string WindowsText(const char* utf8) {
  std::string text;
  for (const char* c = utf8; *c; ++c) {
    if (*c == '\n') text += '\r';
    text += *c;
  }
  return cp1250::FromUtf8(text);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: tarvisk_package_inputs FOLDER\n");
    return 2;
  }
  const std::string folder = argv[1];
  try {
    FileSystem::Default().WriteFileAtomically(folder + "/install.dat", WindowsText(kInstallScript));
    FileSystem::Default().WriteFileAtomically(folder + "/Licencia.txt", WindowsText(TermsOfUseText()));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "tarvisk_package_inputs: %s\n", error.what());
    return 1;
  }
  return 0;
}
