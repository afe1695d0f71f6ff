// Members in the order each record's toJson() sets them.
#include "glimmora_server/state_text/model_text.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "glimmora_server/state_text/json_text.h"

namespace glimmora::json_text {

void appendGemCounts(std::string& out, const GemCounts& counts) {
  // Written in a buffer and appended once: a state holds five of these and every card one.
  // Six members of at most `"white":-2147483648,` fit with room to spare.
  char text[160];
  char* at = text;
  *at++ = '{';
  for (GemCounts::Entry entry : counts) {
    if (at != text + 1) {
      *at++ = ',';
    }
    *at++ = '"';
    std::string_view name = gemName(entry.gem);
    at = std::copy(name.begin(), name.end(), at);
    *at++ = '"';
    *at++ = ':';
    at = std::to_chars(at, text + sizeof text, entry.count).ptr;
  }
  *at++ = '}';
  out.append(text, at);
}

void appendCard(std::string& out, const GlimmoraCard& card) {
  out += "{\"id\":";
  appendString(out, card.id());
  out += ",\"tier\":";
  appendInt(out, card.tier());
  if (card.isHidden()) {
    // The back of a card: its tier and nothing a player could tell it by.
    out += '}';
    return;
  }
  out += ",\"points\":";
  appendInt(out, card.points());
  out += ",\"bonusGem\":\"";
  out += gemName(card.bonusGem());
  out += "\",\"cost\":";
  appendGemCounts(out, card.cost());
  out += '}';
}

void appendNoble(std::string& out, const Noble& noble) {
  out += "{\"id\":";
  appendString(out, noble.id());
  out += ",\"points\":";
  appendInt(out, noble.points());
  out += ",\"requirements\":";
  appendGemCounts(out, noble.requirements());
  out += '}';
}

void appendIdentity(std::string& out, const PlayerIdentity& identity) {
  out += "{\"uuid\":";
  appendString(out, identity.uuid());
  out += ",\"name\":";
  appendString(out, identity.name());
  out += ",\"avatarId\":";
  appendString(out, identity.avatarId());
  out += ",\"isBot\":";
  appendBool(out, identity.isBot());
  out += '}';
}

bool sameText(const GemCounts& a, const GemCounts& b) {
  if (a.size() != b.size()) {
    return false;
  }
  for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j) {
    if ((*i).gem != (*j).gem || (*i).count != (*j).count) {
      return false;
    }
  }
  return true;
}

bool sameText(const GlimmoraCard& a, const GlimmoraCard& b) {
  return a.id() == b.id() && a.tier() == b.tier() && a.points() == b.points() &&
         a.bonusGem() == b.bonusGem() && sameText(a.cost(), b.cost());
}

bool sameText(const Noble& a, const Noble& b) {
  return a.id() == b.id() && a.points() == b.points() &&
         sameText(a.requirements(), b.requirements());
}

bool sameText(const PlayerIdentity& a, const PlayerIdentity& b) {
  return a == b;
}

}  // namespace glimmora::json_text
