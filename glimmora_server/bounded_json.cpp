// The library's own tree builder, behind a counter of open arrays and objects.
#include "glimmora_server/bounded_json.h"

namespace glimmora {

namespace {

class DepthBoundedBuilder {
 public:
  using Builder = nlohmann::detail::json_sax_dom_parser<Json>;

  DepthBoundedBuilder(Json& out, std::size_t maxDepth) : builder_(out, false), max_(maxDepth) {}

  bool tooDeep() const { return tooDeep_; }
  bool errored() const { return builder_.is_errored(); }

  bool null() { return builder_.null(); }
  bool boolean(bool value) { return builder_.boolean(value); }
  bool number_integer(Json::number_integer_t value) { return builder_.number_integer(value); }
  bool number_unsigned(Json::number_unsigned_t value) { return builder_.number_unsigned(value); }
  bool number_float(Json::number_float_t value, const Json::string_t& text) {
    return builder_.number_float(value, text);
  }
  bool string(Json::string_t& value) { return builder_.string(value); }
  bool binary(Json::binary_t& value) { return builder_.binary(value); }
  bool key(Json::string_t& value) { return builder_.key(value); }
  bool start_object(std::size_t length) { return enter() && builder_.start_object(length); }
  bool end_object() {
    --depth_;
    return builder_.end_object();
  }
  bool start_array(std::size_t length) { return enter() && builder_.start_array(length); }
  bool end_array() {
    --depth_;
    return builder_.end_array();
  }
  template <class Exception>
  bool parse_error(std::size_t at, const std::string& token, const Exception& error) {
    return builder_.parse_error(at, token, error);
  }

 private:
  // False stops the parse.
  bool enter() {
    tooDeep_ = ++depth_ > max_;
    return !tooDeep_;
  }

  Builder builder_;
  std::size_t max_;
  std::size_t depth_ = 0;
  bool tooDeep_ = false;
};

}  // namespace

BoundedJsonResult parseBoundedJson(std::string_view text, std::size_t maxDepth, Json& out) {
  DepthBoundedBuilder builder(out, maxDepth);
  bool parsed = Json::sax_parse(text, &builder);
  if (builder.tooDeep()) {
    return BoundedJsonResult::tooDeep;
  }
  return parsed && !builder.errored() ? BoundedJsonResult::parsed : BoundedJsonResult::notJson;
}

}  // namespace glimmora
