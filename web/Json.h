// A small JSON writer for the answers the page's entry gives its JavaScript.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace talvernix {

// Builds JSON text front to back in one string, adding commas and closing brackets itself. A flag
// shared by keys, values and containers tells whether the next item needs a comma, and a stack
// holds the closers still due. Each opening call needs its own end() before take() moves the text
// out.
class Json {
 public:
  void object() { open('{'); }
  void array() { open('['); }
  void end() {
    out_ += closers_.back();
    closers_.pop_back();
    // The closed container is itself an item of its parent, so a sibling after it needs a comma.
    first_ = false;
  }
  void key(std::string_view name) {
    separate();
    string(name);
    out_ += ':';
    first_ = true;  // the value follows without a comma
  }
  void value(int number) {
    separate();
    out_ += std::to_string(number);
  }
  void value(bool flag) {
    separate();
    out_ += flag ? "true" : "false";
  }
  void value(std::string_view text) {
    separate();
    string(text);
  }
  // Without this overload a literal would go to value(bool), as pointer to bool beats the
  // conversion to string_view.
  void value(const char* text) { value(std::string_view(text)); }
  void value(const std::string& text) { value(std::string_view(text)); }
  template <typename T>
  void field(std::string_view name, const T& v) {
    key(name);
    value(v);
  }
  std::string take() { return std::move(out_); }

 private:
  void open(char c) {
    separate();
    out_ += c;
    closers_.push_back(c == '{' ? '}' : ']');
    first_ = true;
  }
  void separate() {
    if (!first_) out_ += ',';
    first_ = false;
  }
  // Texts are UTF-8: only quotes, backslashes and control characters need escapes.
  void string(std::string_view text) {
    out_ += '"';
    for (char c : text) {
      if (c == '"' || c == '\\') {
        out_ += '\\';
        out_ += c;
      } else if (static_cast<unsigned char>(c) < 0x20) {
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
        out_ += escape;
      } else {
        out_ += c;
      }
    }
    out_ += '"';
  }

  std::string out_;
  std::vector<char> closers_;
  bool first_ = true;
};

}  // namespace talvernix
