// TStringList: an ordered list of cp1250 strings, each with an optional
// non-owning object pointer, in the manner of the string lists the programs'
// windows and the INI engine pass around. Begin/EndUpdate only count nesting
// (there is no change notification to suspend here); callers bracket bulk
// updates with them so a later notifying list needs no caller changes.
#pragma once

#include <string>
#include <vector>

class TStringList {
 public:
  int Count() const { return static_cast<int>(items_.size()); }
  const std::string& operator[](int i) const { return items_[static_cast<size_t>(i)].text; }
  const std::string& Strings(int i) const { return (*this)[i]; }
  void* Objects(int i) const { return items_[static_cast<size_t>(i)].object; }

  int Add(std::string text, void* object = nullptr);
  void Delete(int i);
  void Clear() { items_.clear(); }

  // Index of the first item equal to text ignoring cp1250 letter case, or -1.
  int IndexOf(const std::string& text) const;

  void BeginUpdate() { ++updateDepth_; }
  void EndUpdate() {
    if (updateDepth_ > 0) --updateDepth_;
  }
  int UpdateDepth() const { return updateDepth_; }

  // The items joined with CR LF after each, as a text file holds them.
  std::string Text() const;

 private:
  struct Item {
    std::string text;
    void* object = nullptr;
  };
  std::vector<Item> items_;
  int updateDepth_ = 0;
};
