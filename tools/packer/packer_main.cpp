// packer: makes a setup package.
//   packer MODE SCRIPT FILES LICENCE first IMAGE OUTPUT
//       the first layout: IMAGE (setup itself) with the package appended, to OUTPUT
//   packer MODE SCRIPT FILES LICENCE second FOLDER
//       the second layout: FOLDER/install.dat and the data file named by Meno
// MODE is 0 (stored), 1 (LZ12 blocks) or 2 (bzip2); FILES is the folder the
// script's [SuboryProjekt] paths are relative to.
#include "Packer.h"

#include <sys/stat.h>

#include <exception>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw EPackerError("cannot open " + path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  out.close();
  if (!out) throw EPackerError("cannot write " + path);
}

std::string HostRelative(std::string path) {
  for (char& c : path) c = c == '\\' ? '/' : c;
  return path;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (argc < 7) {
      std::cerr << "usage: packer MODE SCRIPT FILES LICENCE first IMAGE OUTPUT\n"
                   "       packer MODE SCRIPT FILES LICENCE second FOLDER\n";
      return 2;
    }
    PackerInput input;
    input.mode = argv[1][0];
    input.script = ReadAll(argv[2]);
    input.licence = ReadAll(argv[4]);
    for (const std::string& name : ListedFiles(input.script)) {
      input.files.push_back(ReadAll(std::string(argv[3]) + "/" + HostRelative(name)));
    }
    const Package package = Pack(input);
    const std::string layout = argv[5];
    if (layout == "first" && argc == 8) {
      WriteAll(argv[7], FirstLayout(ReadAll(argv[6]), package, input.mode));
      ::chmod(argv[7], 0755);
    } else if (layout == "second") {
      const std::string folder = argv[6];
      WriteAll(folder + "/install.dat", package.script);
      WriteAll(folder + "/" + DataFileName(package.script), package.packedBlock);
    } else {
      std::cerr << "unknown layout " << layout << "\n";
      return 2;
    }
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "packer: " << error.what() << "\n";
    return 1;
  }
}
