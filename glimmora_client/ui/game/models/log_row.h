// One entry of the game log: the move of one turn (or the game resuming after a gap), with what
// the log draws of it, keyed by its place in the game so an entry is never redrawn once shown.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <vector>

#include "glimmora_shared/logic/history/move_event.h"

namespace glimmora {

struct LogRow {
  enum Role {
    kEntryId = Qt::UserRole,
    kRound,
    kPlayerName,
    kIsLocal,
    kKind,
    kGems,
    kCard,
    kBlindTier,
    kGold,
    kNoble,
    kFinished,
    kLocked
  };

  QString entryId;
  // The round the move was played in.
  int round = 1;
  QString playerName;
  bool isLocal = false;
  // "take", "buy", "reserve", "pass", "resumed" or "takenBack".
  QString kind;
  // take: the tokens taken; buy: the tokens paid, gold included. [{gem, count}]
  QVariantList gems;
  // buy and reserve: the card's map (see cardData); empty otherwise.
  QVariantMap card;
  // reserve: the tier of the pile a blind reserve came from; 0 for a face-up card.
  int blindTier = 0;
  // reserve: a gold token came with the card.
  bool gold = false;
  // The noble that visited in the same turn (see nobleData); empty when none did.
  QVariantMap noble;
  // The move ended the game.
  bool finished = false;
  // It ended it because no seat could do more than pass.
  bool locked = false;

  // The entry for one turn's events (as describeMove gives them); `name` is the acting seat's.
  static LogRow of(int serial, int round, const std::vector<MoveEvent>& events, const QString& name,
                   bool isLocal);
  QString key() const { return entryId; }
  static QHash<int, QByteArray> roleNames();
  QVariant value(int role) const;
  bool operator==(const LogRow&) const = default;
};

}  // namespace glimmora
