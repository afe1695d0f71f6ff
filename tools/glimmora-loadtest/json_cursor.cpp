// Whitespace is allowed where JSON allows it, though the server writes none.
#include "json_cursor.h"

#include <cctype>
#include <stdexcept>
#include <string>

namespace glimmora::loadtest {

namespace {

// Deeper than any message of the server; a bound on what a skip follows.
constexpr int kMaxDepth = 64;

bool isSpace(char c) {
  return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

}  // namespace

char JsonCursor::peek() {
  while (at_ < text_.size() && isSpace(text_[at_])) {
    ++at_;
  }
  if (at_ >= text_.size()) {
    fail("text ends early");
  }
  return text_[at_];
}

void JsonCursor::expect(char c) {
  if (peek() != c) {
    fail((std::string("expected '") + c + "'").c_str());
  }
  ++at_;
}

bool JsonCursor::consume(char c) {
  if (peek() != c) {
    return false;
  }
  ++at_;
  return true;
}

void JsonCursor::fail(const char* what) const {
  throw std::runtime_error(std::string(what) + " at byte " + std::to_string(at_));
}

std::string_view JsonCursor::string() {
  expect('"');
  std::size_t start = at_;
  while (at_ < text_.size() && text_[at_] != '"') {
    at_ += text_[at_] == '\\' ? 2 : 1;
  }
  if (at_ >= text_.size()) {
    fail("unfinished string");
  }
  return text_.substr(start, at_++ - start);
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
  int depth = 0;
  do {
    char c = peek();
    if (c == '"') {
      string();
    } else if (c == '{' || c == '[') {
      if (++depth > kMaxDepth) {
        fail("nested too deeply");
      }
      ++at_;
    } else if (c == '}' || c == ']') {
      if (--depth < 0) {
        fail("unexpected end of a list");
      }
      ++at_;
    } else if (c == ',' || c == ':') {
      ++at_;
    } else {
      // A number or a literal: up to the next delimiter.
      std::size_t start = at_;
      while (at_ < text_.size() && !isSpace(text_[at_]) && text_[at_] != ',' && text_[at_] != '}' &&
             text_[at_] != ']' && text_[at_] != ':') {
        ++at_;
      }
      if (at_ == start) {
        fail("unexpected character");
      }
    }
  } while (depth > 0);
}

}  // namespace glimmora::loadtest
