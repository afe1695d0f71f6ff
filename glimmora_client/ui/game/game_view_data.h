// The game records in the plain maps and lists that QML passes around whole: the card of the
// dialog, an opponent's captured holdings, the seats.
#pragma once

#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <functional>
#include <span>
#include <vector>

#include "glimmora_shared/models/gem_counts.h"
#include "glimmora_shared/models/glimmora_card.h"
#include "glimmora_shared/models/noble.h"
#include "glimmora_shared/models/player_identity.h"
#include "glimmora_shared/models/player_state.h"

namespace glimmora {

// The gem's JSON name ("red", "gold").
QString gemText(Gem gem);

// 1 + (a hash of the id that is the same in every run, mod 3): each card keeps one of the three
// pictures of its tier.
int cardPictureIndex(const std::string& cardId);
// Empty for the hidden card, which shows the back of its tier.
QString cardPicture(const GlimmoraCard& card);
QString noblePicture(const Noble& noble);

// {id, tier, points, bonusGem, cost: [{gem, count}], picture, affordable, hidden}
QVariantMap cardData(const GlimmoraCard& card, bool affordable);
// {id, points, requirements: [{gem, count}], picture}
QVariantMap nobleData(const Noble& noble);
// [{gem, count}] for each of the given gems, absent ones as 0.
QVariantList gemRow(const GemCounts& counts, std::span<const Gem> gems);
// [{gem, count}] for the entries of the map, in its order.
QVariantList gemEntries(const GemCounts& counts);
// A seat as QML passes it around: {uuid, name, avatarId, isBot}.
QVariantMap seatData(const PlayerIdentity& identity);
QVariantList seatsData(const std::vector<PlayerIdentity>& seats);
// The seats from that form; a missing member reads as empty (or not a bot).
std::vector<PlayerIdentity> seatsFromData(const QVariantList& seats);
// Everything a player panel shows: {score, nobleCount, nobles, bonuses, gems, reserved,
// reservedCount}; each reserved card's affordable flag comes from `affordable`.
QVariantMap holdingsData(const PlayerState& player,
                         const std::function<bool(const GlimmoraCard&)>& affordable);

}  // namespace glimmora
