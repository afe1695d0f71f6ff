// What the game screen draws from one game state: the list models of the board and the panels,
// kept across states so their rows (and the delegates drawn for them) live as long as their ids,
// and the few single values beside them.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "glimmora_client/ui/game/models/game_rows.h"
#include "glimmora_client/ui/game/models/keyed_list_model.h"
#include "glimmora_shared/models/game_state.h"

namespace glimmora {

class GameViewModels {
 public:
  using Affordable = std::function<bool(const GlimmoraCard&)>;

  // What a new state changed among the single values; the models report their own changes.
  struct Changes {
    bool turn = false;
    bool localPlayer = false;
  };

  // Shows `state` (none: empty lists). Opponents are the seats other than `me`, in seat order;
  // `canAct` is false while the local player may not move at all (a lost connection).
  Changes update(const GameState* state, const std::vector<PlayerIdentity>& seats,
                 const std::optional<PlayerIdentity>& me, bool canAct,
                 const Affordable& affordable);

  KeyedListModel<CardRow>& tierCards(int tier) { return tiers_[tier == 1 ? 0 : tier == 2 ? 1 : 2]; }
  KeyedListModel<NobleRow>& nobles() { return nobles_; }
  KeyedListModel<GemCountRow>& bank() { return bank_; }
  KeyedListModel<OpponentRow>& opponents() { return opponents_; }
  KeyedListModel<CardRow>& localReserved() { return localReserved_; }
  KeyedListModel<GemCountRow>& localGems() { return localGems_; }
  KeyedListModel<GemCountRow>& localBonuses() { return localBonuses_; }

  const QString& currentPlayerName() const { return currentPlayerName_; }
  bool isMyTurn() const { return isMyTurn_; }
  // Counts the turns seen: it moves whenever the seat at the turn changes or the game ends, so
  // two players of the same name still start two turns.
  int turnSerial() const { return turnSerial_; }
  bool hasLocalPlayer() const { return hasLocalPlayer_; }
  int localScore() const { return localScore_; }
  int localNobleCount() const { return localNobleCount_; }

 private:
  KeyedListModel<CardRow> tiers_[3];
  KeyedListModel<NobleRow> nobles_;
  KeyedListModel<GemCountRow> bank_;
  KeyedListModel<OpponentRow> opponents_;
  KeyedListModel<CardRow> localReserved_;
  KeyedListModel<GemCountRow> localGems_;
  KeyedListModel<GemCountRow> localBonuses_;

  QString currentPlayerName_;
  bool isMyTurn_ = false;
  int turnSerial_ = 0;
  std::optional<std::pair<int, GameStatus>> lastTurn_;
  bool hasLocalPlayer_ = false;
  int localScore_ = 0;
  int localNobleCount_ = 0;
};

}  // namespace glimmora
