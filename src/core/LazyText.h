#pragma once
// A text form of a record's values that is made the first time something reads it.
//
// A record that stands for itself as a fixed-column line (a step's line, a fit's .LSQ line)
// takes a copy of the values the line is made from when it asks for the line, and the line is
// formatted from that copy on the first read: a specimen that is read and fitted but never
// saved formats nothing. What is read is byte for byte the line that formatting at once would
// have made, as the copy holds exactly the values the line is made from: a value changed
// afterwards is not in the line, as it would not be in a line made at once.
//
// Reads behave as those of a const std::string. Values is a type with a member
// `std::string text() const` that makes the text. The values wait on the heap, shared by the
// copies of a record and never changed, so that a waiting text adds little to its record (a
// list of many thousand fits stays compact). The first read writes the text: two threads must
// not make the first read of one record at the same time.

#include <cstddef>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

template <typename Values>
class LazyText {
 public:
  static constexpr std::size_t npos = std::string::npos;

  LazyText() = default;
  explicit LazyText(std::string text) : text_(std::move(text)) {}

  LazyText& operator=(std::string text) {
    text_ = std::move(text);
    pending_.reset();
    return *this;
  }
  LazyText& operator=(const char* text) { return *this = std::string(text); }

  // The text becomes the text of these values, made when it is first read.
  void formatLater(Values values) {
    formatLater(std::make_shared<const Values>(std::move(values)));
  }
  // The same with values already on the heap (one allocation may hold those of many records);
  // they must not change while the text waits.
  void formatLater(std::shared_ptr<const Values> values) {
    text_.clear();
    pending_ = std::move(values);
  }
  // Whether the line waits for its first read.
  bool isPending() const { return pending_ != nullptr; }

  const std::string& str() const {
    if (pending_) {
      text_ = pending_->text();
      pending_.reset();
    }
    return text_;
  }
  operator const std::string&() const { return str(); }
  operator std::string_view() const { return str(); }

  std::size_t size() const { return str().size(); }
  std::size_t length() const { return str().size(); }
  bool empty() const { return str().empty(); }
  char operator[](std::size_t i) const { return str()[i]; }
  const char* c_str() const { return str().c_str(); }
  const char* data() const { return str().data(); }
  std::string::const_iterator begin() const { return str().begin(); }
  std::string::const_iterator end() const { return str().end(); }
  std::string substr(std::size_t pos = 0, std::size_t count = npos) const {
    return str().substr(pos, count);
  }
  std::size_t find(std::string_view what, std::size_t pos = 0) const {
    return str().find(what, pos);
  }
  std::size_t find(char c, std::size_t pos = 0) const { return str().find(c, pos); }
  void clear() {
    text_.clear();
    pending_.reset();
  }

  friend bool operator==(const LazyText& a, const LazyText& b) { return a.str() == b.str(); }
  friend bool operator==(const LazyText& a, const std::string& b) { return a.str() == b; }
  friend bool operator==(const LazyText& a, std::string_view b) {
    return std::string_view(a.str()) == b;
  }
  friend bool operator==(const LazyText& a, const char* b) { return a.str() == b; }
  friend std::string operator+(const LazyText& a, std::string_view b) {
    std::string s = a.str();
    s += b;
    return s;
  }
  friend std::string operator+(std::string_view a, const LazyText& b) {
    std::string s(a);
    s += b.str();
    return s;
  }
  friend std::string operator+(const LazyText& a, char b) { return a.str() + b; }
  friend std::ostream& operator<<(std::ostream& out, const LazyText& t) { return out << t.str(); }

 private:
  mutable std::string text_;
  mutable std::shared_ptr<const Values> pending_;
};
