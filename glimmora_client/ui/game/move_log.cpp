// The log only ever grows at its head: a new turn is one inserted row, never a rebuilt list.
#include "glimmora_client/ui/game/move_log.h"

#include <QStringList>
#include <algorithm>
#include <utility>

#include "glimmora_client/ui/game/game_view_data.h"
#include "glimmora_client/ui/game/seat_names.h"
#include "glimmora_shared/logic/history/move_description.h"
#include "glimmora_shared/logic/history/round_count.h"

namespace glimmora {

namespace {

// Keeps the last state seen and logs what changed when the next one comes. `record` lets `tell` do
// the comparison and emits the signals afterwards, when the log, round and last move agree.
// `takenBack` sets a new base state instead of comparing. Each entry put at the head of `entries_`
// has its actor put at the head of `actors_`; `rename` depends on the two staying in step.
const PlayerIdentity* findSeat(const std::vector<PlayerIdentity>& seats, const GameState& state,
                               const std::string& uuid) {
  auto same = [&](const PlayerIdentity& seat) { return seat.uuid() == uuid; };
  auto seat = std::find_if(seats.begin(), seats.end(), same);
  if (seat != seats.end()) {
    return &*seat;
  }
  auto listed = std::find_if(state.players().begin(), state.players().end(), same);
  return listed != state.players().end() ? &*listed : nullptr;
}

// Counts a change either way: a pile going from 4 to 3 is listed, and so is one going from 3 to 4.
QStringList changedPiles(const GemCounts& before, const GemCounts& after) {
  QStringList piles;
  for (Gem gem : kAllGems) {
    if (before[gem] != after[gem]) {
      piles.append(gemText(gem));
    }
  }
  return piles;
}

// Compares ids within a tier, so a card that only changed its place does not count as new.
QStringList newBoardCards(const GameState& before, const GameState& after) {
  QStringList cards;
  for (int tier = 1; tier <= 3; ++tier) {
    for (const GlimmoraCard& card : after.tierCards(tier)) {
      if (!before.tierCards(tier).findIndex(
              [&](const GlimmoraCard& old) { return old.id() == card.id(); })) {
        cards.append(QString::fromStdString(card.id()));
      }
    }
  }
  return cards;
}

}  // namespace

bool MoveLog::record(const GameState& state, const std::vector<PlayerIdentity>& seats,
                     const std::optional<PlayerIdentity>& me) {
  const int roundBefore = round_;
  const bool told = tell(state, seats, me);
  // Tested apart from `told`, because the first state sets the round without adding an entry.
  if (round_ != roundBefore) {
    emit roundChanged();
  }
  if (told) {
    emit lastMoveChanged();
  }
  return told;
}

bool MoveLog::tell(const GameState& state, const std::vector<PlayerIdentity>& seats,
                   const std::optional<PlayerIdentity>& me) {
  // The first state has nothing to be compared with, so it only becomes the base.
  if (!last_) {
    last_ = state;
    round_ = roundAtJoin(state);
    return false;
  }
  // The new state is stored before the events are known, so a state without events still becomes
  // the next base.
  const GameState before = *std::exchange(last_, state);
  // `nextRound` reads the old round before the exchange replaces it. If it turns 3 into 4, the
  // move is still logged under 3.
  const int roundPlayed = std::exchange(round_, nextRound(round_, before, state));
  std::vector<MoveEvent> events = describeMove(before, state);
  if (events.empty()) {
    return false;
  }
  const std::string actor = events.front().playerId;
  const PlayerIdentity* seat = actor.empty() ? nullptr : findSeat(seats, state, actor);
  const QString name = seat != nullptr ? seatDisplayName(*seat) : QString::fromStdString(actor);
  const bool isLocal = !actor.empty() && me && me->uuid() == actor;
  ++serial_;
  // Without an actor there is no move to date, so the entry takes the new round.
  entries_.prepend(
      LogRow::of(serial_, actor.empty() ? round_ : roundPlayed, events, name, isLocal));
  actors_.insert(actors_.begin(), actor);

  lastMove_ = QVariantMap{{"serial", serial_},
                          {"playerId", QString()},
                          {"bankGems", QStringList()},
                          {"cardIds", QStringList()},
                          {"noble", QVariantMap()}};
  // For the local player's own move only the serial is news; the other fields stay empty.
  if (actor.empty() || isLocal) {
    return true;
  }
  lastMove_["playerId"] = QString::fromStdString(actor);
  lastMove_["bankGems"] = changedPiles(before.availableGems(), state.availableGems());
  lastMove_["cardIds"] = newBoardCards(before, state);
  for (const MoveEvent& event : events) {
    if (event.kind == MoveEventKind::noble && event.noble) {
      QVariantMap noble = nobleData(*event.noble);
      noble["visitor"] = name;
      lastMove_["noble"] = noble;
    }
  }
  return true;
}

void MoveLog::takenBack(const GameState& state, int round) {
  // Without this new base, the next `record` would compare against the state that was taken back.
  last_ = state;
  ++serial_;
  LogRow row;
  row.entryId = QStringLiteral("move_%1").arg(serial_);
  row.round = round;
  row.kind = QStringLiteral("takenBack");
  entries_.prepend(std::move(row));
  // The empty actor holds this entry's place, so index i means the same entry in both lists.
  actors_.insert(actors_.begin(), std::string());
  lastMove_ = QVariantMap{{"serial", serial_},
                          {"playerId", QString()},
                          {"bankGems", QStringList()},
                          {"cardIds", QStringList()},
                          {"noble", QVariantMap()}};
  if (std::exchange(round_, round) != round) {
    emit roundChanged();
  }
  emit lastMoveChanged();
}

void MoveLog::rename(const std::vector<PlayerIdentity>& seats) {
  // Works on a copy so that `update` can compare old and new rows and report only changed names.
  // An actor not found in `seats` keeps the name already shown.
  std::vector<LogRow> rows = entries_.rows();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    auto seat = std::find_if(seats.begin(), seats.end(), [&](const PlayerIdentity& identity) {
      return identity.uuid() == actors_[i];
    });
    if (seat != seats.end()) {
      rows[i].playerName = seatDisplayName(*seat);
    }
  }
  entries_.update(std::move(rows));
}

}  // namespace glimmora
