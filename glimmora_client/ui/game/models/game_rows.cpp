// Pictures and gem lists come from the same helpers as the dialog's and the detail panel's maps,
// so every view of a card looks alike.
#include "glimmora_client/ui/game/models/game_rows.h"

#include "glimmora_client/ui/game/game_view_data.h"
#include "glimmora_client/ui/game/seat_names.h"

namespace glimmora {

namespace {

// Copies game objects into rows of Qt values and hands their fields out by role. Each `of` fills a
// row once, so a later change in the game reaches the screen only through a new row.
// KeyedListModel matches rows by key, then walks the keys of `roleNames` and compares `value` for
// each, so both functions have to cover the same roles.
QString text(const std::string& value) {
  return QString::fromStdString(value);
}

}  // namespace

CardRow CardRow::of(const GlimmoraCard& card, bool affordable) {
  // The values follow the declaration order of the fields. `slot` is not given and stays -1, so a
  // card on the board needs it set afterwards.
  return {text(card.id()),         card.tier(),       card.points(), gemText(card.bonusGem()),
          gemEntries(card.cost()), cardPicture(card), affordable};
}

// A role left out here has no name in QML, and KeyedListModel would not list it among the changed
// roles.
QHash<int, QByteArray> CardRow::roleNames() {
  return {{kCardId, "cardId"},         {kTier, "tier"}, {kPoints, "points"},
          {kBonusGem, "bonusGem"},     {kCost, "cost"}, {kPicture, "picture"},
          {kAffordable, "affordable"}, {kSlot, "slot"}};
}

QVariant CardRow::value(int role) const {
  switch (role) {
    case kCardId:
      return cardId;
    case kTier:
      return tier;
    case kPoints:
      return points;
    case kBonusGem:
      return bonusGem;
    case kCost:
      return cost;
    case kPicture:
      return picture;
    case kAffordable:
      return affordable;
    case kSlot:
      return slot;
    default:
      // Roles below Qt::UserRole, such as Qt::DisplayRole, also end here and give an invalid
      // QVariant.
      return {};
  }
}

NobleRow NobleRow::of(const Noble& noble) {
  return {text(noble.id()), noble.points(), gemEntries(noble.requirements()), noblePicture(noble)};
}

QHash<int, QByteArray> NobleRow::roleNames() {
  return {{kNobleId, "nobleId"},
          {kPoints, "points"},
          {kRequirements, "requirements"},
          {kPicture, "picture"}};
}

QVariant NobleRow::value(int role) const {
  switch (role) {
    case kNobleId:
      return nobleId;
    case kPoints:
      return points;
    case kRequirements:
      return requirements;
    case kPicture:
      return picture;
    default:
      return {};
  }
}

GemCountRow GemCountRow::of(Gem gem, int count) {
  // The gem's text is the row's key, so a list can hold one row per gem. A count going from 4 to 3
  // keeps the row and reports only kCount.
  return {gemText(gem), count};
}

QHash<int, QByteArray> GemCountRow::roleNames() {
  return {{kGem, "gem"}, {kCount, "count"}};
}

QVariant GemCountRow::value(int role) const {
  switch (role) {
    case kGem:
      return gem;
    case kCount:
      return count;
    default:
      return {};
  }
}

OpponentRow OpponentRow::of(const PlayerIdentity& seat, const PlayerState* state) {
  OpponentRow row{.uuid = text(seat.uuid()), .name = seatDisplayName(seat), .isBot = seat.isBot()};
  // Runs without a state too, so the list has an entry for every colour in kColourGems and a
  // position means the same colour in every row.
  for (Gem gem : kColourGems) {
    row.bonuses.append(state != nullptr ? state->bonuses()[gem] : 0);
  }
  if (state != nullptr) {
    row.score = state->score();
    row.tokens = state->gems().total();
    row.reserved = static_cast<int>(state->reservedCards().size());
  }
  return row;
}

QHash<int, QByteArray> OpponentRow::roleNames() {
  return {{kUuid, "uuid"},     {kName, "name"},         {kIsBot, "isBot"},    {kScore, "score"},
          {kTokens, "tokens"}, {kReserved, "reserved"}, {kBonuses, "bonuses"}};
}

QVariant OpponentRow::value(int role) const {
  switch (role) {
    case kUuid:
      return uuid;
    case kName:
      return name;
    case kIsBot:
      return isBot;
    case kScore:
      return score;
    case kTokens:
      return tokens;
    case kReserved:
      return reserved;
    case kBonuses:
      // The list is compared as one value: a single colour going from 1 to 2 reports the whole
      // role.
      return bonuses;
    default:
      return {};
  }
}

}  // namespace glimmora
