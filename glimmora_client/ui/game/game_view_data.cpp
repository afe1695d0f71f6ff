// Gems travel to QML by their JSON names, so the views and the actions speak the same words.
#include "glimmora_client/ui/game/game_view_data.h"

#include <cstdint>

namespace glimmora {

// The length goes along with the characters, so the name needs no terminating zero.
QString gemText(Gem gem) {
  return QString::fromLatin1(gemName(gem).data(), static_cast<qsizetype>(gemName(gem).size()));
}

namespace {

QVariantMap gemEntry(Gem gem, int count) {
  return {{"gem", gemText(gem)}, {"count", count}};
}

// FNV-1a: std::hash may differ between runs and builds, this does not.
std::uint32_t stableHash(const std::string& text) {
  // The multiplication below is meant to overflow: unsigned 32-bit arithmetic wraps the same way
  // on every platform.
  std::uint32_t hash = 2166136261u;
  // Read as unsigned, so bytes above 127 hash alike whether the platform's plain char is signed or
  // not. With a signed char they would become negative and flip the upper bits of the hash as
  // well.
  for (unsigned char byte : text) {
    hash ^= byte;
    hash *= 16777619u;
  }
  return hash;
}

}  // namespace

int cardPictureIndex(const std::string& cardId) {
  // The remainder is 0, 1 or 2, so the result is 1 to 3. The id "a" hashes to 3826002220, which
  // leaves remainder 1 and so gives picture 2. Changing the hash or the divisor would give many
  // cards another picture.
  return 1 + static_cast<int>(stableHash(cardId) % 3u);
}

QString cardPicture(const GlimmoraCard& card) {
  if (card.isHidden()) {
    return {};
  }
  // A tier 2 card with picture index 3 becomes level2_3.png, so an image must exist for each tier
  // and index.
  return QStringLiteral("qrc:/assets/images/cards/level%1_%2.png")
      .arg(card.tier())
      .arg(cardPictureIndex(card.id()));
}

QString noblePicture(const Noble& noble) {
  return QStringLiteral("qrc:/assets/images/nobles/%1.png").arg(QString::fromStdString(noble.id()));
}

QVariantList gemEntries(const GemCounts& counts) {
  QVariantList entries;
  for (GemCounts::Entry entry : counts) {
    entries.append(gemEntry(entry.gem, entry.count));
  }
  return entries;
}

QVariantList gemRow(const GemCounts& counts, std::span<const Gem> gems) {
  QVariantList row;
  for (Gem gem : gems) {
    // Length and order come from `gems`, not from the counts, so a gem keeps its place in the row
    // when its count changes.
    row.append(gemEntry(gem, counts[gem]));
  }
  return row;
}

QVariantMap cardData(const GlimmoraCard& card, bool affordable) {
  return {{"id", QString::fromStdString(card.id())},
          {"tier", card.tier()},
          {"points", card.points()},
          {"bonusGem", gemText(card.bonusGem())},
          {"cost", gemEntries(card.cost())},
          {"picture", cardPicture(card)},
          {"affordable", affordable},
          {"hidden", card.isHidden()}};
}

QVariantMap nobleData(const Noble& noble) {
  return {{"id", QString::fromStdString(noble.id())},
          {"points", noble.points()},
          {"requirements", gemEntries(noble.requirements())},
          {"picture", noblePicture(noble)}};
}

QVariantMap seatData(const PlayerIdentity& identity) {
  // seatsFromData reads these same four keys back; renaming one here alone would make that member
  // read as empty there.
  return {{"uuid", QString::fromStdString(identity.uuid())},
          {"name", QString::fromStdString(identity.name())},
          {"avatarId", QString::fromStdString(identity.avatarId())},
          {"isBot", identity.isBot()}};
}

QVariantList seatsData(const std::vector<PlayerIdentity>& seats) {
  QVariantList list;
  for (const PlayerIdentity& seat : seats) {
    list.append(seatData(seat));
  }
  return list;
}

std::vector<PlayerIdentity> seatsFromData(const QVariantList& seats) {
  std::vector<PlayerIdentity> identities;
  for (const QVariant& entry : seats) {
    // An entry that cannot be read as a map becomes an empty one and still yields a seat, with
    // empty texts and no bot flag, so the result is as long as the input.
    QVariantMap seat = entry.toMap();
    identities.emplace_back(
        seat.value("uuid").toString().toStdString(), seat.value("name").toString().toStdString(),
        seat.value("avatarId").toString().toStdString(), seat.value("isBot").toBool());
  }
  return identities;
}

QVariantMap holdingsData(const PlayerState& player,
                         const std::function<bool(const GlimmoraCard&)>& affordable) {
  QVariantList nobles;
  for (const Noble& noble : player.nobles()) {
    nobles.append(nobleData(noble));
  }
  QVariantList reserved;
  for (const GlimmoraCard& card : player.reservedCards()) {
    // The caller decides what is affordable. GamePointer passes a function that returns false for
    // every card, so an opponent's reserved cards are not marked.
    reserved.append(cardData(card, affordable(card)));
  }
  // The two counts equal the lengths of the lists beside them. Bonuses are listed over kColourGems
  // and tokens over kAllGems, so both rows keep a fixed length, zeros included.
  return {{"playerId", QString::fromStdString(player.playerId())},
          {"score", player.score()},
          {"nobleCount", static_cast<int>(player.nobles().size())},
          {"nobles", nobles},
          {"bonuses", gemRow(player.bonuses(), kColourGems)},
          {"gems", gemRow(player.gems(), kAllGems)},
          {"reserved", reserved},
          {"reservedCount", static_cast<int>(player.reservedCards().size())}};
}

}  // namespace glimmora
