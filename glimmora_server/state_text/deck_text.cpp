// Tables from id to the standard card or noble and its text, built on first use. A state read
// from outside may hold a card with a standard id and other members, which is why a hit is
// checked member by member before its text is used.
#include "glimmora_server/state_text/deck_text.h"

#include <string_view>
#include <unordered_map>

#include "glimmora_server/state_text/model_text.h"
#include "glimmora_shared/logic/data/standard_deck_data.h"

namespace glimmora::json_text {

namespace {

template <class Item>
struct Kept {
  const Item* item;
  std::string text;
};

template <class Item>
using KeptTexts = std::unordered_map<std::string_view, Kept<Item>>;

template <class Item, class Append>
void addAll(KeptTexts<Item>& texts, const std::vector<Item>& items, Append append) {
  for (const Item& item : items) {
    std::string text;
    append(text, item);
    texts.emplace(item.id(), Kept<Item>{&item, std::move(text)});
  }
}

const KeptTexts<GlimmoraCard>& cardTexts() {
  static const KeptTexts<GlimmoraCard> texts = [] {
    KeptTexts<GlimmoraCard> all;
    for (const auto* tier :
         {&StandardDeckData::tier1(), &StandardDeckData::tier2(), &StandardDeckData::tier3()}) {
      addAll(all, *tier, appendCard);
    }
    return all;
  }();
  return texts;
}

const KeptTexts<Noble>& nobleTexts() {
  static const KeptTexts<Noble> texts = [] {
    KeptTexts<Noble> all;
    addAll(all, StandardDeckData::nobles(), appendNoble);
    return all;
  }();
  return texts;
}

template <class Item, class Append>
void appendKept(std::string& out, const KeptTexts<Item>& texts, const Item& item, Append append) {
  auto kept = texts.find(item.id());
  if (kept != texts.end() && sameText(*kept->second.item, item)) {
    out += kept->second.text;
  } else {
    append(out, item);
  }
}

}  // namespace

void appendDeckCard(std::string& out, const GlimmoraCard& card) {
  appendKept(out, cardTexts(), card, appendCard);
}

void appendDeckNoble(std::string& out, const Noble& noble) {
  appendKept(out, nobleTexts(), noble, appendNoble);
}

}  // namespace glimmora::json_text
