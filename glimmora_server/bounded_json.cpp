// A strict reader that builds the tree as it goes, without recursion: the open arrays and
// objects are a stack of their own, so the bound, not the thread's stack, limits the nesting.
// It accepts exactly what the library's parser accepts and builds the same value, member order,
// number types and the last of repeated keys included; a test and a fuzz target hold it to
// that. The library's parser copies every byte it reads into two buffers and looks up every
// key through its tree builder, which made it the largest single cost of a game action.
#include "glimmora_server/bounded_json.h"

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "glimmora_server/utf8_text.h"

namespace glimmora {

namespace {

constexpr std::size_t kMembersReserved = 8;

// The bytes a string holds as they are: ASCII other than controls, the quote and the backslash.
constexpr std::array<bool, 256> kPlain = [] {
  std::array<bool, 256> plain{};
  for (int byte = 0x20; byte < 0x80; ++byte) {
    plain[static_cast<std::size_t>(byte)] = byte != '"' && byte != '\\';
  }
  return plain;
}();

class Reader {
 public:
  Reader(std::string_view text, std::size_t maxDepth)
      : start_(text.data()), at_(text.data()), end_(text.data() + text.size()), max_(maxDepth) {}

  BoundedJsonResult read(Json& out);
  // Each byte read, and each byte compared while looking for a repeated key.
  std::size_t steps() const { return compared_ + static_cast<std::size_t>(at_ - start_); }

 private:
  enum class Step { ok, notJson, tooDeep, tooManyMembers };

  bool atEnd() const { return at_ == end_; }
  char peek() const { return *at_; }
  void skipSpace() {
    while (at_ != end_ && (*at_ == ' ' || *at_ == '\t' || *at_ == '\n' || *at_ == '\r')) {
      ++at_;
    }
  }
  bool take(char c) {
    if (at_ != end_ && *at_ == c) {
      ++at_;
      return true;
    }
    return false;
  }
  bool takeWord(std::string_view word) {
    if (static_cast<std::size_t>(end_ - at_) < word.size() ||
        std::string_view(at_, word.size()) != word) {
      return false;
    }
    at_ += word.size();
    return true;
  }

  // Reads one value into `slot`. An array or object is left open on the stack, empty.
  Step value(Json& slot);
  // After a value: reads on through the separators and closing brackets of the open
  // containers until the next value's slot, or until none is open.
  Step next(Json*& slot);
  // nullptr when the object already holds its most members.
  Json* memberSlot(Json& object, std::string&& key);
  bool string(std::string& out);
  bool escape(std::string& out);
  bool hex4(std::uint32_t& out);
  bool number(Json& slot);

  const char* start_;
  const char* at_;
  const char* end_;
  std::size_t max_;
  std::size_t compared_ = 0;
  // The open arrays and objects, outermost first; each lives in its parent, which does not
  // change while it is open.
  std::vector<Json*> open_;
};

BoundedJsonResult Reader::read(Json& out) {
  // A UTF-8 byte order mark may open the text; a part of one may not.
  if (!atEnd() && static_cast<unsigned char>(peek()) == 0xEF && !takeWord("\xEF\xBB\xBF")) {
    return BoundedJsonResult::notJson;
  }
  Json* slot = &out;
  while (true) {
    skipSpace();
    Step step = value(*slot);
    if (step == Step::ok) {
      step = next(slot);
    }
    if (step == Step::tooDeep) {
      return BoundedJsonResult::tooDeep;
    }
    if (step == Step::tooManyMembers) {
      return BoundedJsonResult::tooManyMembers;
    }
    if (step == Step::notJson) {
      return BoundedJsonResult::notJson;
    }
    if (open_.empty()) {
      skipSpace();
      // The library takes a NUL byte where a token would start as the end of the text.
      return atEnd() || peek() == '\0' ? BoundedJsonResult::parsed : BoundedJsonResult::notJson;
    }
  }
}

Reader::Step Reader::value(Json& slot) {
  if (atEnd()) {
    return Step::notJson;
  }
  switch (peek()) {
    case '{':
    case '[': {
      if (open_.size() >= max_) {
        return Step::tooDeep;
      }
      bool object = peek() == '{';
      ++at_;
      // Room up front for the members of any message's object.
      slot = object ? objectWithRoom(kMembersReserved) : Json(Json::value_t::array);
      open_.push_back(&slot);
      return Step::ok;
    }
    case '"': {
      ++at_;
      slot = Json(Json::value_t::string);
      return string(*slot.get_ptr<std::string*>()) ? Step::ok : Step::notJson;
    }
    case 't':
      slot = true;
      return takeWord("true") ? Step::ok : Step::notJson;
    case 'f':
      slot = false;
      return takeWord("false") ? Step::ok : Step::notJson;
    case 'n':
      slot = nullptr;
      return takeWord("null") ? Step::ok : Step::notJson;
    default:
      return number(slot) ? Step::ok : Step::notJson;
  }
}

Reader::Step Reader::next(Json*& slot) {
  // A container just opened (the value just read is the innermost open one only then) takes
  // its first member or closes at once; one already holding members takes a comma first.
  bool justOpened = !open_.empty() && open_.back() == slot;
  while (!open_.empty()) {
    Json& container = *open_.back();
    skipSpace();
    char close = container.is_object() ? '}' : ']';
    if (take(close)) {
      open_.pop_back();
      justOpened = false;
      continue;
    }
    if (!justOpened && !take(',')) {
      return Step::notJson;
    }
    skipSpace();
    if (container.is_array()) {
      auto& items = *container.get_ptr<Json::array_t*>();
      slot = &items.emplace_back();
      return Step::ok;
    }
    std::string key;
    if (!take('"') || !string(key)) {
      return Step::notJson;
    }
    skipSpace();
    if (!take(':')) {
      return Step::notJson;
    }
    slot = memberSlot(container, std::move(key));
    return slot != nullptr ? Step::ok : Step::tooManyMembers;
  }
  return Step::ok;
}

Json* Reader::memberSlot(Json& object, std::string&& key) {
  auto& members = *object.get_ptr<Json::object_t*>();
  // A repeated key keeps its first place and takes the last value, as the library does. The
  // search is linear, which the bound on members keeps within a constant per key.
  for (auto& member : members) {
    // What the comparison reads: the lengths, then the bytes when they are equal.
    compared_ += 1 + (member.first.size() == key.size() ? key.size() : 0);
    if (member.first == key) {
      member.second = Json();
      return &member.second;
    }
  }
  if (members.size() >= kMaxJsonMembers) {
    return nullptr;
  }
  return &members.emplace_back(std::move(key), Json()).second;
}

// After the opening quote, up to and including the closing one.
bool Reader::string(std::string& out) {
  while (true) {
    const char* run = at_;
    while (at_ != end_ && kPlain[static_cast<unsigned char>(*at_)]) {
      ++at_;
    }
    out.append(run, static_cast<std::size_t>(at_ - run));
    if (atEnd()) {
      return false;
    }
    auto byte = static_cast<unsigned char>(*at_);
    if (byte == '"') {
      ++at_;
      return true;
    }
    if (byte == '\\') {
      ++at_;
      if (!escape(out)) {
        return false;
      }
    } else {
      // A multi-byte character, well formed (see utf8CharacterLength), or a control character.
      std::size_t length =
          byte < 0x20 ? 0 : utf8CharacterLength(std::string_view(at_, end_ - at_), 0);
      if (length == 0) {
        return false;
      }
      out.append(at_, length);
      at_ += length;
    }
  }
}

// After the backslash.
bool Reader::escape(std::string& out) {
  if (atEnd()) {
    return false;
  }
  char c = *at_++;
  switch (c) {
    case '"':
    case '\\':
    case '/':
      out += c;
      return true;
    case 'b':
      out += '\b';
      return true;
    case 'f':
      out += '\f';
      return true;
    case 'n':
      out += '\n';
      return true;
    case 'r':
      out += '\r';
      return true;
    case 't':
      out += '\t';
      return true;
    case 'u':
      break;
    default:
      return false;
  }
  std::uint32_t code = 0;
  if (!hex4(code)) {
    return false;
  }
  if (code >= 0xDC00 && code <= 0xDFFF) {
    return false;
  }
  if (code >= 0xD800 && code <= 0xDBFF) {
    std::uint32_t second = 0;
    if (!takeWord("\\u") || !hex4(second) || second < 0xDC00 || second > 0xDFFF) {
      return false;
    }
    code = 0x10000 + ((code - 0xD800) << 10) + (second - 0xDC00);
  }
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
  return true;
}

bool Reader::hex4(std::uint32_t& out) {
  if (end_ - at_ < 4) {
    return false;
  }
  out = 0;
  for (int i = 0; i < 4; ++i) {
    char c = *at_++;
    std::uint32_t digit = 0;
    if (c >= '0' && c <= '9') {
      digit = static_cast<std::uint32_t>(c - '0');
    } else if (c >= 'a' && c <= 'f') {
      digit = static_cast<std::uint32_t>(c - 'a' + 10);
    } else if (c >= 'A' && c <= 'F') {
      digit = static_cast<std::uint32_t>(c - 'A' + 10);
    } else {
      return false;
    }
    out = out * 16 + digit;
  }
  return true;
}

// -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?, as a signed integer when negative, unsigned
// otherwise, and a double when it has a fraction or exponent or does not fit; a double that
// overflows is refused.
bool Reader::number(Json& slot) {
  const char* start = at_;
  auto digits = [this] {
    const char* from = at_;
    while (at_ != end_ && *at_ >= '0' && *at_ <= '9') {
      ++at_;
    }
    return static_cast<std::size_t>(at_ - from);
  };
  bool negative = take('-');
  if (atEnd()) {
    return false;
  }
  if (take('0')) {
    // A leading zero stands alone; any digit after it ends the number there.
  } else if (digits() == 0) {
    return false;
  }
  bool integral = true;
  if (take('.')) {
    integral = false;
    if (digits() == 0) {
      return false;
    }
  }
  if (at_ != end_ && (*at_ == 'e' || *at_ == 'E')) {
    integral = false;
    ++at_;
    if (!take('+')) {
      take('-');
    }
    if (digits() == 0) {
      return false;
    }
  }
  const std::string text(start, at_);
  if (integral) {
    // Up to 18 digits always fit; longer ones go through the library's own conversion rules.
    std::size_t length = text.size() - (negative ? 1 : 0);
    if (length <= 18) {
      std::uint64_t magnitude = 0;
      for (std::size_t i = negative ? 1 : 0; i < text.size(); ++i) {
        magnitude = magnitude * 10 + static_cast<std::uint64_t>(text[i] - '0');
      }
      if (negative) {
        slot = -static_cast<std::int64_t>(magnitude);
      } else {
        slot = magnitude;
      }
      return true;
    }
    errno = 0;
    if (negative) {
      long long value = std::strtoll(text.c_str(), nullptr, 10);
      if (errno == 0) {
        slot = static_cast<Json::number_integer_t>(value);
        return true;
      }
    } else {
      unsigned long long value = std::strtoull(text.c_str(), nullptr, 10);
      if (errno == 0) {
        slot = static_cast<Json::number_unsigned_t>(value);
        return true;
      }
    }
  }
  double value = std::strtod(text.c_str(), nullptr);
  if (!std::isfinite(value)) {
    return false;
  }
  slot = value;
  return true;
}

}  // namespace

BoundedJsonResult parseBoundedJson(std::string_view text, std::size_t maxDepth, Json& out,
                                   BoundedJsonWork* work) {
  Reader reader(text, maxDepth);
  BoundedJsonResult result = reader.read(out);
  if (work != nullptr) {
    work->steps += reader.steps();
  }
  return result;
}

}  // namespace glimmora
