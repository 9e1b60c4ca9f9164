// Compares a section's line list (TSectionLines) with a naive model of the
// same lines: the count, the lines, IndexOfName and FindValues with key lists
// of every shape (the few-key walk and the plain one), on a loaded body (in a
// buffer of exactly its size) and after Add, SetLine and Delete. The input may
// ask for its text to be repeated into a body around and past the size where
// a section gets its key index. Built twice: with the SSE2 line search and
// with the plain one.
#include "Cp1250.h"
#include "FuzzSupport.h"
#include "SectionList.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The non-empty lines of body, cut at CR LF or a lone CR.
std::vector<std::string> CutLines(std::string_view body) {
  std::vector<std::string> lines;
  std::string line;
  for (size_t i = 0; i < body.size(); ++i) {
    if (body[i] != '\r') {
      line.push_back(body[i]);
      continue;
    }
    if (!line.empty()) lines.push_back(line);
    line.clear();
    if (i + 1 < body.size() && body[i + 1] == '\n') ++i;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

int ModelIndex(const std::vector<std::string>& model, std::string_view name) {
  for (size_t i = 0; i < model.size(); ++i) {
    const size_t eq = model[i].find('=');
    if (eq != std::string::npos && cp1250::SameText(std::string_view(model[i]).substr(0, eq), name))
      return static_cast<int>(i);
  }
  return -1;
}

void CheckKeys(const TSectionLines& lines, const std::vector<std::string>& model,
               const std::vector<std::string>& names) {
  std::vector<std::string_view> views(names.begin(), names.end());
  const TKeyList keys(views);
  std::vector<std::string_view> values(names.size(), "unset");
  std::unique_ptr<bool[]> found(new bool[names.size()]);
  lines.FindValues(keys, values, std::span<bool>(found.get(), names.size()));
  for (size_t k = 0; k < names.size(); ++k) {
    const int expected = ModelIndex(model, names[k]);
    Check(found[k] == (expected >= 0));
    if (expected >= 0)
      Check(values[k] == std::string_view(model[expected]).substr(names[k].size() + 1));
    else
      Check(values[k] == "unset");
    Check(lines.IndexOfName(names[k]) == expected);
    if (expected >= 0) Check(lines[expected] == model[expected]);
  }
}

// A key the lines may hold: one of theirs in another letter case, cut short
// or as it stands, or bytes of the input.
std::string PickName(FuzzedDataProvider& input, const std::vector<std::string>& model) {
  const int how = input.ConsumeIntegralInRange(0, 3);
  if (how == 3 || model.empty()) return input.ConsumeRandomLengthString(12);
  std::string name = model[input.ConsumeIntegralInRange<size_t>(0, model.size() - 1)];
  name = name.substr(0, name.find('='));
  if (how == 1) {
    for (char& c : name) c = static_cast<char>(cp1250::ToUpper(static_cast<unsigned char>(c)));
  } else if (how == 2 && !name.empty()) {
    name.pop_back();
  }
  return name;
}

std::vector<std::string> PickNames(FuzzedDataProvider& input, const std::vector<std::string>& model) {
  std::vector<std::string> names(input.ConsumeIntegralInRange<size_t>(1, 64));
  for (std::string& name : names) name = PickName(input, model);
  return names;
}

std::string PickLine(FuzzedDataProvider& input, const std::vector<std::string>& model) {
  if (input.ConsumeBool()) return PickName(input, model) + "=" + input.ConsumeRandomLengthString(8);
  return input.ConsumeRandomLengthString(16);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string body = TextAroundIndexSize(input, "");
  auto text = std::make_shared<ExactBytes>(body);
  TSectionLines lines(text, 0, 0, body.size());
  std::vector<std::string> model = CutLines(body);

  Check(lines.Empty() == model.empty());
  CheckKeys(lines, model, PickNames(input, model));
  Check(lines.Count() == static_cast<int>(model.size()));
  for (int op = 0; op < 48 && input.remaining_bytes() > 0; ++op) {
    switch (input.ConsumeIntegralInRange(0, 3)) {
      case 0: {
        std::string line = PickLine(input, model);
        lines.Add(line);
        model.push_back(std::move(line));
        break;
      }
      case 1:
        if (!model.empty()) {
          const size_t i = input.ConsumeIntegralInRange<size_t>(0, model.size() - 1);
          std::string line = PickLine(input, model);
          lines.SetLine(static_cast<int>(i), line);
          model[i] = std::move(line);
        }
        break;
      case 2:
        if (!model.empty()) {
          const size_t i = input.ConsumeIntegralInRange<size_t>(0, model.size() - 1);
          lines.Delete(static_cast<int>(i));
          model.erase(model.begin() + static_cast<std::ptrdiff_t>(i));
        }
        break;
      default:
        CheckKeys(lines, model, PickNames(input, model));
        break;
    }
    Check(lines.Count() == static_cast<int>(model.size()));
  }
  CheckKeys(lines, model, PickNames(input, model));
  for (size_t i = 0; i < model.size(); ++i) Check(lines[static_cast<int>(i)] == model[i]);
  return 0;
}
