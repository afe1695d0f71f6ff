// Whitespace is allowed where JSON allows it, though the server writes none.
#include "json_cursor.h"

#include <cctype>
#include <stdexcept>
#include <string>

namespace glimmora::loadtest {

namespace {

// Deeper than any message of the server; a bound on what a skip follows.
constexpr int kMaxDepth = 64;

}  // namespace

void JsonCursor::fail(const char* what) const {
  throw std::runtime_error(std::string(what) + " at byte " + std::to_string(at_));
}

void JsonCursor::failExpecting(char c) const {
  fail((std::string("expected '") + c + "'").c_str());
}

std::size_t JsonCursor::skipString() {
  std::size_t start = at_;
  // The closing quote is the first one after an even run of backslashes.
  for (;;) {
    std::size_t quote = text_.find('"', at_);
    if (quote == std::string_view::npos) {
      at_ = text_.size();
      fail("unfinished string");
    }
    std::size_t backslashes = 0;
    while (quote - backslashes > start && text_[quote - backslashes - 1] == '\\') {
      ++backslashes;
    }
    at_ = quote + 1;
    if (backslashes % 2 == 0) {
      return quote;
    }
  }
}

std::string_view JsonCursor::string() {
  expect('"');
  std::size_t start = at_;
  return text_.substr(start, skipString() - start);
}

std::int64_t JsonCursor::integer() {
  bool negative = consume('-');
  std::int64_t value = 0;
  std::size_t start = at_;
  while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9' && at_ - start < 18) {
    value = value * 10 + (text_[at_++] - '0');
  }
  if (at_ == start ||
      (at_ < text_.size() && (text_[at_] == '.' || text_[at_] == 'e' || text_[at_] == 'E' ||
                              std::isdigit(static_cast<unsigned char>(text_[at_])) != 0))) {
    fail("expected a whole number");
  }
  return negative ? -value : value;
}

void JsonCursor::skip() {
  char first = peek();
  if (first == '"') {
    string();
    return;
  }
  if (first != '{' && first != '[') {
    // A number or a literal: up to the next delimiter.
    std::size_t start = at_;
    while (at_ < text_.size() && !isSpace(text_[at_]) && text_[at_] != ',' && text_[at_] != '}' &&
           text_[at_] != ']' && text_[at_] != ':') {
      ++at_;
    }
    if (at_ == start) {
      fail("unexpected character");
    }
    return;
  }
  // An array or object: to the bracket that closes it, stepping over strings whole. What is
  // inside is not read, so only its brackets and strings are checked.
  int depth = 0;
  while (at_ < text_.size()) {
    char c = text_[at_];
    if (c == '"') {
      ++at_;
      skipString();
      continue;
    }
    if (c == '{' || c == '[') {
      if (++depth > kMaxDepth) {
        fail("nested too deeply");
      }
    } else if ((c == '}' || c == ']') && --depth == 0) {
      ++at_;
      return;
    }
    ++at_;
  }
  fail("text ends early");
}

}  // namespace glimmora::loadtest
