// A forward-only reader of JSON text for the load clients: it walks the text once, hands out
// the few values asked for as views into it and skips everything else, without building
// anything. Malformed text throws std::runtime_error where it is read (a skipped array or object
// only has its brackets and strings followed); no read goes past the end.
#pragma once

#include <cstdint>
#include <string_view>

namespace glimmora::loadtest {

class JsonCursor {
 public:
  explicit JsonCursor(std::string_view text) : text_(text) {}

  // The raw characters between the quotes of a string (escapes left as they are).
  std::string_view string();
  std::int64_t integer();
  // Skips one value of any kind.
  void skip();

  // Reads an object: `onMember(key)` reads or skips the member's value and returns true, or
  // returns false to stop reading there (the cursor is then left inside the object).
  template <class OnMember>
  bool object(OnMember onMember) {
    expect('{');
    if (consume('}')) {
      return true;
    }
    do {
      std::string_view key = string();
      expect(':');
      if (!onMember(key)) {
        return false;
      }
    } while (consume(','));
    expect('}');
    return true;
  }

  // Reads an array, `onItem(index)` reading or skipping each item.
  template <class OnItem>
  void array(OnItem onItem) {
    expect('[');
    if (consume(']')) {
      return;
    }
    std::size_t index = 0;
    do {
      onItem(index++);
    } while (consume(','));
    expect(']');
  }

 private:
  static bool isSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }
  // The next character that is not white space, which must exist.
  char peek() {
    while (at_ < text_.size() && isSpace(text_[at_])) {
      ++at_;
    }
    if (at_ >= text_.size()) {
      fail("text ends early");
    }
    return text_[at_];
  }
  void expect(char c) {
    if (peek() != c) {
      failExpecting(c);
    }
    ++at_;
  }
  bool consume(char c) {
    if (peek() != c) {
      return false;
    }
    ++at_;
    return true;
  }
  // From just after a string's opening quote: past its closing quote, returning where it is.
  std::size_t skipString();
  [[noreturn]] void fail(const char* what) const;
  [[noreturn]] void failExpecting(char c) const;

  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace glimmora::loadtest
