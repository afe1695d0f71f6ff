// The rows of the game screen's list models: one value type per kind of thing the board lists,
// keyed by the id the game gives it, each field a role QML reads by name.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include "glimmora_shared/models/gem.h"
#include "glimmora_shared/models/glimmora_card.h"
#include "glimmora_shared/models/noble.h"
#include "glimmora_shared/models/player_identity.h"
#include "glimmora_shared/models/player_state.h"

namespace glimmora {

// A development card on the board or in a hand. `cost` is [{gem, count}] in the card's order.
struct CardRow {
  enum Role {
    kCardId = Qt::UserRole,
    kTier,
    kPoints,
    kBonusGem,
    kCost,
    kPicture,
    kAffordable,
    kSlot
  };

  QString cardId;
  int tier = 0;
  int points = 0;
  QString bonusGem;
  QVariantList cost;
  QString picture;
  bool affordable = false;
  // Its place on the board (see boardSlots); -1 in a hand.
  int slot = -1;

  static CardRow of(const GlimmoraCard& card, bool affordable);
  QString key() const { return cardId; }
  static QHash<int, QByteArray> roleNames();
  QVariant value(int role) const;
  bool operator==(const CardRow&) const = default;
};

// A noble on the board. `requirements` is [{gem, count}].
struct NobleRow {
  enum Role { kNobleId = Qt::UserRole, kPoints, kRequirements, kPicture };

  QString nobleId;
  int points = 0;
  QVariantList requirements;
  QString picture;

  static NobleRow of(const Noble& noble);
  QString key() const { return nobleId; }
  static QHash<int, QByteArray> roleNames();
  QVariant value(int role) const;
  bool operator==(const NobleRow&) const = default;
};

// A count of one gem: a bank pile, a player's tokens or bonuses of a colour.
struct GemCountRow {
  enum Role { kGem = Qt::UserRole, kCount };

  QString gem;
  int count = 0;

  static GemCountRow of(Gem gem, int count);
  QString key() const { return gem; }
  static QHash<int, QByteArray> roleNames();
  QVariant value(int role) const;
  bool operator==(const GemCountRow&) const = default;
};

// An opponent in the left column.
struct OpponentRow {
  enum Role { kUuid = Qt::UserRole, kName, kIsBot, kScore, kTokens, kReserved, kBonuses };

  QString uuid;
  QString name;
  bool isBot = false;
  int score = 0;
  // Tokens held (gold included), cards in hand, and the bonuses in colour order.
  int tokens = 0;
  int reserved = 0;
  QVariantList bonuses{};

  // `state` may be null: a seat the state does not list yet scores 0.
  static OpponentRow of(const PlayerIdentity& seat, const PlayerState* state);
  QString key() const { return uuid; }
  static QHash<int, QByteArray> roleNames();
  QVariant value(int role) const;
  bool operator==(const OpponentRow&) const = default;
};

}  // namespace glimmora
