// Writes real LZ12 blocks as seed files for the LZ12 fuzz targets, so their
// corpus starts from blocks the decoder is built for (literals, copies, runs,
// control words, stored blocks) rather than from text:
//   make_lz12_seeds OUTPUT_FOLDER INPUT...
// Each input is cut into blocks of a few sizes and every block is written in
// its smallest and its compressed form, one file each. The fixtures are
// small, so three made inputs fill whole blocks of the largest size: the
// fixtures repeated (text that compresses), noise (a stored block of 32768
// bytes, the installer's whole input buffer) and runs between noise.
#include "Lz12Compressor.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

namespace {

void Write(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Data the text fixtures lack: long runs of one byte and short repeats.
std::vector<std::uint8_t> RunsAndRepeats() {
  std::vector<std::uint8_t> data;
  for (int round = 0; round < 4; ++round) {
    data.insert(data.end(), 16 + round * 1400, static_cast<std::uint8_t>('A' + round));
    for (int i = 0; i < 40; ++i) data.push_back(static_cast<std::uint8_t>(i % (round + 2)));
  }
  return data;
}

// Bytes that do not compress, the same at every build.
std::vector<std::uint8_t> Noise(std::size_t size, std::uint32_t seed) {
  std::vector<std::uint8_t> data(size);
  for (std::uint8_t& byte : data) {
    seed = seed * 1664525u + 1013904223u;
    byte = static_cast<std::uint8_t>(seed >> 24);
  }
  return data;
}

// Inputs of three whole blocks of kLz12MaxBlockData bytes and a short rest.
std::vector<std::pair<std::string, std::vector<std::uint8_t>>> WholeBlockInputs(
    const std::vector<std::pair<std::string, std::vector<std::uint8_t>>>& fixtures) {
  const std::size_t size = 3 * kLz12MaxBlockData + 100;
  std::vector<std::uint8_t> text;
  while (text.size() < size) {
    for (const auto& [name, data] : fixtures) text.insert(text.end(), data.begin(), data.end());
  }
  text.resize(size);
  std::vector<std::uint8_t> mixed;
  for (std::uint32_t round = 0; mixed.size() < size; ++round) {
    const std::vector<std::uint8_t> noise = Noise(700 + round * 37 % 500, round);
    mixed.insert(mixed.end(), noise.begin(), noise.end());
    mixed.insert(mixed.end(), 20 + round * 131 % 4200, static_cast<std::uint8_t>(round));
  }
  mixed.resize(size);
  return {{"whole-text", text}, {"whole-noise", Noise(size, 7)}, {"whole-mixed", mixed}};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: make_lz12_seeds OUTPUT_FOLDER INPUT...\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  std::vector<std::pair<std::string, std::vector<std::uint8_t>>> inputs = {{"runs", RunsAndRepeats()}};
  for (int i = 2; i < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary);
    if (!in) {
      std::cerr << "cannot open " << argv[i] << "\n";
      return 1;
    }
    inputs.emplace_back(std::filesystem::path(argv[i]).filename().string(),
                        std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {}));
  }
  const auto whole = WholeBlockInputs(inputs);
  inputs.insert(inputs.end(), whole.begin(), whole.end());
  for (const auto& [name, data] : inputs) {
    for (const std::size_t blockData : {std::size_t{512}, kLz12MaxBlockData}) {
      const auto blocks = Lz12CompressBlocks(std::span(data), blockData);
      for (std::size_t n = 0; n < blocks.size() && n < 4; ++n) {
        const std::string stem = name + "." + std::to_string(blockData) + "." + std::to_string(n);
        Write(folder / (stem + ".lz12"), blocks[n]);
        const std::size_t from = n * blockData;
        const std::size_t size = std::min(blockData, data.size() - from);
        Write(folder / (stem + ".compressed.lz12"),
              Lz12CompressBlock(std::span(data).subspan(from, size), Lz12BlockForm::kCompressed));
      }
    }
  }
  return 0;
}
