// lz12: makes LZ12 blocks from a file and decodes them again.
//   lz12 compress INPUT OUTPUT          writes the blocks back to back to OUTPUT and
//                                       prints each block's size on a line of its own
//   lz12 decompress INPUT SIZES OUTPUT  decodes the blocks of INPUT whose sizes SIZES lists
// Every block made is decoded again and compared before it is written.
#include "Lz12.h"
#include "Lz12Compressor.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <exception>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

std::vector<std::uint8_t> ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is checked after close, so a failed open, write or final flush all end in the same
// exception.
void WriteAll(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) throw std::runtime_error("cannot write " + path);
}

// A block above kLz12MaxBlockSize throws before it is decoded. The output starts at
// kLz12DestinationSize bytes and is cut to the length the decoder returns.
std::vector<std::uint8_t> Decode(const std::uint8_t* block, std::size_t size) {
  if (size > kLz12MaxBlockSize)
    throw std::runtime_error("block of " + std::to_string(size) + " bytes is too large");
  std::vector<std::uint8_t> output(kLz12DestinationSize);
  output.resize(Lz12Decompress(block, output.data(), static_cast<std::uint16_t>(size)));
  return output;
}

int Compress(const std::string& inputPath, const std::string& outputPath) {
  const std::vector<std::uint8_t> input = ReadAll(inputPath);
  std::vector<std::uint8_t> output;
  std::size_t start = 0;
  for (const std::vector<std::uint8_t>& block : Lz12CompressBlocks(input)) {
    const std::vector<std::uint8_t> check = Decode(block.data(), block.size());
    // The size test comes before std::equal so the comparison never reads past the input's end.
    // Since start advances by each decoded length, each block must decode to exactly the next
    // piece. A 70000-byte input is split into 32767, 32767 and 4466 bytes, and start goes 0,
    // 32767, 65534.
    if (check.size() > input.size() - start || !std::equal(check.begin(), check.end(), input.begin() + start))
      throw std::logic_error("block at input byte " + std::to_string(start) + " does not decode to its data");
    start += check.size();
    output.insert(output.end(), block.begin(), block.end());
    // These lines, one size each, are the SIZES file that decompress reads back.
    std::cout << block.size() << '\n';
  }
  WriteAll(outputPath, output);
  return 0;
}

int Decompress(const std::string& inputPath, const std::string& sizesPath, const std::string& outputPath) {
  const std::vector<std::uint8_t> input = ReadAll(inputPath);
  std::ifstream sizes(sizesPath);
  if (!sizes) throw std::runtime_error("cannot open " + sizesPath);
  std::vector<std::uint8_t> output;
  std::size_t start = 0;
  for (std::size_t size; sizes >> size;) {
    // start never passes input.size(), so the subtraction cannot wrap; a size list longer than the
    // input throws here.
    if (size > input.size() - start) throw std::runtime_error("block sizes exceed " + inputPath);
    const std::vector<std::uint8_t> data = Decode(input.data() + start, size);
    output.insert(output.end(), data.begin(), data.end());
    start += size;
  }
  // The loop ends when extraction fails; only reaching end of file counts as success, so a stray
  // word throws.
  if (!sizes.eof()) throw std::runtime_error(sizesPath + " holds something other than sizes");
  WriteAll(outputPath, output);
  return 0;
}

}  // namespace

// Exit codes: 0 on success, 2 for wrong arguments, 1 for any exception.
int main(int argc, char** argv) {
  try {
    if (argc == 4 && std::strcmp(argv[1], "compress") == 0) return Compress(argv[2], argv[3]);
    if (argc == 5 && std::strcmp(argv[1], "decompress") == 0) return Decompress(argv[2], argv[3], argv[4]);
    std::cerr << "usage: lz12 compress INPUT OUTPUT\n       lz12 decompress INPUT SIZES OUTPUT\n";
    return 2;
  } catch (const std::exception& e) {
    std::cerr << "lz12: " << e.what() << '\n';
    return 1;
  }
}
