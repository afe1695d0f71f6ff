// The server's JSON reader held to the library's parser, input by input.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "glimmora_server/bounded_json.h"
#include "glimmora_server/fuzz/fuzz_script.h"
#include "glimmora_server/testing/same_json_tree.h"

namespace glimmora::fuzz {

namespace {

[[noreturn]] void broken(const char* rule, std::string_view text) {
  std::fprintf(stderr, "bounded JSON reader: %s\ninput (%zu bytes): %.*s\n", rule, text.size(),
               static_cast<int>(std::min<std::size_t>(text.size(), 400)), text.data());
  std::abort();
}

// How deeply the value's arrays and objects nest, empty ones counted; without recursion, since
// the library takes a text of any depth.
std::size_t depthOf(const Json& value) {
  std::size_t deepest = 0;
  std::vector<std::pair<const Json*, std::size_t>> pending{{&value, 0}};
  while (!pending.empty()) {
    auto [item, depth] = pending.back();
    pending.pop_back();
    if (!item->is_structured()) {
      continue;
    }
    deepest = std::max(deepest, depth + 1);
    for (const Json& child : *item) {
      pending.emplace_back(&child, depth + 1);
    }
  }
  return deepest;
}

// The most distinct keys of any object in the value; without recursion, as above.
std::size_t widestOf(const Json& value) {
  std::size_t widest = 0;
  std::vector<const Json*> pending{&value};
  while (!pending.empty()) {
    const Json* item = pending.back();
    pending.pop_back();
    if (item->is_object()) {
      widest = std::max(widest, item->size());
    }
    if (item->is_structured()) {
      for (const Json& child : *item) {
        pending.push_back(&child);
      }
    }
  }
  return widest;
}

}  // namespace

void compareJsonReaders(const std::uint8_t* data, std::size_t size) {
  if (size == 0) {
    return;
  }
  // The first byte is the bound, the rest the text.
  std::size_t bound = data[0] % 40;
  std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  Json ours;
  BoundedJsonResult result = parseBoundedJson(text, bound, ours);
  Json library = Json::parse(text, nullptr, false);
  if (library.is_discarded()) {
    if (result == BoundedJsonResult::parsed) {
      broken("accepted a text the library refuses", text);
    }
    return;
  }
  // A text past both bounds may be refused for either, whichever the reader meets first.
  bool deep = depthOf(library) > bound;
  bool wide = widestOf(library) > kMaxJsonMembers;
  if (result == BoundedJsonResult::tooDeep && !deep) {
    broken("called a text within the bound too deep", text);
  }
  if (result == BoundedJsonResult::tooManyMembers && !wide) {
    broken("called a text within the bound on members too wide", text);
  }
  if (result == BoundedJsonResult::parsed && (deep || wide)) {
    broken("missed a text past a bound", text);
  }
  if (result == BoundedJsonResult::notJson) {
    broken("refused a text the library accepts", text);
  }
  if (result == BoundedJsonResult::parsed && !testing::sameJsonTree(ours, library)) {
    broken("read a value other than the library's", text);
  }
}

}  // namespace glimmora::fuzz
