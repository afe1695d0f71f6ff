// A SAX pass of the JSON library over an answer, following only its top level.
#include "glimmora_server/fuzz/answer_shape.h"

#include <iterator>

#include "glimmora_shared/util/json.h"

namespace glimmora::fuzz {

namespace {

// A pointer over an answer's bytes, of a type of its own: the library's reader is then made for
// this file alone, and no instrumented copy of it can stand in at link time.
class AnswerByte {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  explicit AnswerByte(const char* at) : at_(at) {}
  reference operator*() const { return *at_; }
  AnswerByte& operator++() {
    ++at_;
    return *this;
  }
  AnswerByte operator++(int) {
    AnswerByte before = *this;
    ++at_;
    return before;
  }
  bool operator==(const AnswerByte& other) const { return at_ == other.at_; }
  bool operator!=(const AnswerByte& other) const { return at_ != other.at_; }

 private:
  const char* at_;
};

class Shape final : public nlohmann::json_sax<Json> {
 public:
  explicit Shape(std::size_t maxDepth) : maxDepth_(maxDepth) {}

  std::optional<std::string> type() const { return objectSeen_ && data_ ? type_ : std::nullopt; }

  bool null() override { return value(false); }
  bool boolean(bool) override { return value(false); }
  bool number_integer(number_integer_t) override { return value(false); }
  bool number_unsigned(number_unsigned_t) override { return value(false); }
  bool number_float(number_float_t, const string_t&) override { return value(false); }
  bool string(string_t& text) override {
    if (depth_ == 1 && key_ == "type") {
      type_ = text;
    }
    return value(true);
  }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return open(true); }
  bool key(string_t& name) override {
    if (depth_ == 1) {
      key_ = name;
      data_ = data_ || name == "data";
    }
    return true;
  }
  bool end_object() override { return close(); }
  bool start_array(std::size_t) override { return open(false); }
  bool end_array() override { return close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    return false;
  }

 private:
  // The top level is one object; a "type" member of any other kind than a string is no type.
  bool value(bool isString) {
    if (depth_ == 0) {
      return false;
    }
    if (depth_ == 1 && key_ == "type" && !isString) {
      type_.reset();
    }
    return true;
  }
  bool open(bool object) {
    if (depth_ == 0) {
      if (!object || objectSeen_) {
        return false;
      }
      objectSeen_ = true;
    } else {
      value(false);
    }
    return ++depth_ <= maxDepth_;
  }
  bool close() {
    --depth_;
    return true;
  }

  const std::size_t maxDepth_;
  std::size_t depth_ = 0;
  bool objectSeen_ = false;
  std::string key_;
  std::optional<std::string> type_;
  bool data_ = false;
};

}  // namespace

std::optional<std::string> answerType(std::string_view text, std::size_t maxDepth) {
  Shape shape(maxDepth);
  const char* begin = text.data();
  if (!Json::sax_parse(AnswerByte(begin), AnswerByte(begin + text.size()), &shape)) {
    return std::nullopt;
  }
  return shape.type();
}

}  // namespace glimmora::fuzz
