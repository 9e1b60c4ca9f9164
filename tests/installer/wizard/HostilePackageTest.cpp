// Packages whose script names a place outside the folder it is joined to (a
// ".." part, a root, a drive) in a file entry, the title, a link name or a
// Windows- or system-folder entry: setup fails with the failure text as soon
// as it has read the script, before the directory page can make the install
// directory, so nothing is left on the drive.
#include "QtText.h"
#include "ShellFolders.h"
#include "WizardTestSupport.h"

#include <QFrame>
#include <QPushButton>

#include <iostream>

namespace {

using namespace wizardtest;

struct Hostile {
  std::string where;
  // Texts of the script replaced, in order.
  std::vector<std::pair<std::string, std::string>> replace;
};

std::vector<Hostile> HostileScripts() {
  std::vector<Hostile> list;
  for (const char* path :
       {"..\\readme.txt", "a\\..\\..\\readme.txt", "..", "poz/../../readme.txt", "\\readme.txt",
        "\\WINDOWS\\readme.txt", "/tmp/readme.txt", "C:\\readme.txt", "D:\\readme.txt", "C:readme.txt"})
    list.push_back({"file entry", {{"2=readme.txt", std::string("2=") + path}}});
  for (const char* path : {"..\\poz\\form2.bmp", "poz\\..\\..\\form2.bmp", "\\poz\\form2.bmp",
                           "/poz/form2.bmp", "C:\\poz\\form2.bmp"})
    list.push_back({"file entry's directory", {{"1=poz\\form2.bmp", std::string("1=") + path}}});
  for (const char* title : {"..", "..\\..\\Startup", "a/../../x", "\\Startup", "C:\\Startup", "/tmp/x"})
    list.push_back({"title", {{"MenoTitul=Bravik Tarvisk", std::string("MenoTitul=") + title}}});
  for (const char* name : {"..", "..\\..\\x", "\\x", "C:\\x", "/tmp/x"}) {
    list.push_back(
        {"Programs-menu link", {{"TMP=0", std::string("TMP=0\r\nPF=1\r\nPF0=0\r\nPFM0=") + name}}});
    list.push_back({"desktop link", {{"TMP=0", std::string("TMP=0\r\nPL=1\r\nPL0=0\r\nPLM0=") + name}}});
  }
  // The last entry moved to the Windows or the system folder.
  for (const char* counts : {"Pocet=2\r\nWSP=0\r\nWRP=1", "Pocet=2\r\nWSP=1\r\nWRP=0"}) {
    for (const char* path : {"..\\readme.txt", "a\\..\\..\\readme.txt", "\\x\\readme.txt", "C:\\readme.txt"})
      list.push_back({"Windows- or system-folder entry",
                      {{"Pocet=3\r\nWSP=0\r\nWRP=0", counts}, {"2=readme.txt", std::string("2=") + path}}});
  }
  return list;
}

std::string HostileScript(const Hostile& hostile) {
  std::string script = Script("", "[LG]\r\nEN=1\r\n");
  for (const auto& [from, to] : hostile.replace) script = Replace(script, from, to);
  return script;
}

TEST(HostilePackageTest, FailsBeforeTheDirectoryPageAndLeavesNoFolder) {
  SetShellFoldersForTests({{"Programs", "C:\\menu"}, {"Desktop", "C:\\desk"}});
  const std::vector<Hostile> hostile = HostileScripts();
  int reachedDirectoryPage = 0;
  int leftAFolder = 0;
  for (const Hostile& h : hostile) {
    const std::string script = HostileScript(h);
    SCOPED_TRACE(h.where + ": " + script);
    ASSERT_NE(script, Script("", "[LG]\r\nEN=1\r\n"));
    SetupTestDrive drive;
    ScopedDialogTestMode dialogs;
    for (const char* folder : {"menu", "desk"}) std::filesystem::create_directories(drive.Host(folder));
    PutPackage(drive, Pack(Input('1', script)), '1', false);
    std::optional<TForm1> form;
    Start(form);
    ASSERT_FALSE(form->Ended()) << Boxes().join("|").toStdString();
    form->Button3->click();
    if (!form->Ended()) {
      ++reachedDirectoryPage;
      // As a user would: install into the proposed directory.
      if (form->Panel4->isVisibleTo(&*form)) form->Button5->click();
    }
    EXPECT_TRUE(form->Ended());
    EXPECT_EQ(Boxes(), QStringList{"Installation corrupted!"});
    if (drive.Exists("Tarvisk")) ++leftAFolder;
    EXPECT_FALSE(drive.Exists("Tarvisk"));
    EXPECT_FALSE(drive.Exists("temp/install.dat"));
  }
  ResetShellFolders();
  std::cout << hostile.size() << " hostile packages: " << reachedDirectoryPage
            << " reached the directory page, " << leftAFolder << " left the install folder\n";
  EXPECT_EQ(reachedDirectoryPage, 0);
  EXPECT_EQ(leftAFolder, 0);
}

}  // namespace
