// The game screen's log part: every turn that ended between two states shown, as the newest entry
// of the log, what that turn changed on the board, for the screen to light up, and the round.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <optional>
#include <vector>

#include "glimmora_client/ui/game/models/keyed_list_model.h"
#include "glimmora_client/ui/game/models/log_row.h"
#include "glimmora_shared/models/game_state.h"

namespace glimmora {

class MoveLog : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The log part of a game page")

  // The turns told so far, newest first.
  Q_PROPERTY(glimmora::KeyedListModelBase* entries READ entriesModel CONSTANT)
  // The map reaches QML as a plain object read by key, so it is declared as the variant it
  // becomes there.
  Q_PROPERTY(QVariant lastMove READ lastMoveData NOTIFY lastMoveChanged)
  Q_PROPERTY(int round READ round NOTIFY roundChanged)

 public:
  using QObject::QObject;

  // Takes the next state the game published, in the order published (a screen that draws only
  // the latest state may skip some; the log must not). The first state starts the log; each later
  // one tells what led to it from the one before (nothing when no turn ended; "resumed" when the
  // two do not follow each other) as a new first entry. The last move becomes that turn's, lit
  // only when another seat than `me` made it. True when a turn was told.
  bool record(const GameState& state, const std::vector<PlayerIdentity>& seats,
              const std::optional<PlayerIdentity>& me);
  // The game went back to `state`, at `round`, by a take-back: told as an entry of its own, and
  // the next state recorded follows on from `state`.
  void takenBack(const GameState& state, int round);
  // Names the entries' players again, as the seats read now (another language).
  void rename(const std::vector<PlayerIdentity>& seats);

  KeyedListModel<LogRow>& entries() { return entries_; }
  KeyedListModelBase* entriesModel() { return &entries_; }
  // {serial, playerId, bankGems, cardIds, noble}: the seat whose move is lit (empty: none), the
  // bank piles it changed, the board cards that filled its freed slots, and the noble that left
  // the board ({} when none; with the visitor's name as "visitor"). The serial moves with every
  // turn told, so a mark of the turn before goes out even when the same things change again.
  const QVariantMap& lastMove() const { return lastMove_; }
  // The round of the last state recorded, counted over every state recorded (see
  // round_count.h); 1 before the first.
  int round() const { return round_; }
  QVariant lastMoveData() const { return lastMove_; }

 signals:
  void lastMoveChanged();
  void roundChanged();

 private:
  bool tell(const GameState& state, const std::vector<PlayerIdentity>& seats,
            const std::optional<PlayerIdentity>& me);

  KeyedListModel<LogRow> entries_;
  // The acting seat's id of each entry, newest first as the entries.
  std::vector<std::string> actors_;
  std::optional<GameState> last_;
  // The round at last_, counted over the states recorded.
  int round_ = 1;
  int serial_ = 0;
  QVariantMap lastMove_;
};

}  // namespace glimmora
