// The game screen's board part: what it draws from one game state, the list models of the board
// and the panels, kept across states so their rows (and the delegates drawn for them) live as
// long as their ids, and the few single values beside them.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "glimmora_client/ui/game/models/game_rows.h"
#include "glimmora_client/ui/game/models/keyed_list_model.h"
#include "glimmora_shared/models/game_state.h"

namespace glimmora {

class GameViewModels : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The board part of a game page")

  Q_PROPERTY(glimmora::KeyedListModelBase* tier1Cards READ tier1Cards CONSTANT)
  Q_PROPERTY(glimmora::KeyedListModelBase* tier2Cards READ tier2Cards CONSTANT)
  Q_PROPERTY(glimmora::KeyedListModelBase* tier3Cards READ tier3Cards CONSTANT)
  // The slots each tier draws, tier 1 first: its cards and the places left empty (see boardSlots).
  Q_PROPERTY(QList<int> tierSlotCounts READ tierSlotCounts NOTIFY tiersChanged)
  // The cards left in each tier's pile, tier 1 first.
  Q_PROPERTY(QList<int> pileCounts READ pileCounts NOTIFY tiersChanged)
  Q_PROPERTY(glimmora::KeyedListModelBase* nobles READ noblesModel CONSTANT)
  Q_PROPERTY(glimmora::KeyedListModelBase* bank READ bankModel CONSTANT)
  Q_PROPERTY(glimmora::KeyedListModelBase* opponents READ opponentsModel CONSTANT)
  Q_PROPERTY(glimmora::KeyedListModelBase* localReserved READ localReservedModel CONSTANT)
  Q_PROPERTY(glimmora::KeyedListModelBase* localGems READ localGemsModel CONSTANT)
  Q_PROPERTY(glimmora::KeyedListModelBase* localBonuses READ localBonusesModel CONSTANT)
  Q_PROPERTY(QString currentPlayerName READ currentPlayerName NOTIFY turnChanged)
  Q_PROPERTY(bool isMyTurn READ isMyTurn NOTIFY turnChanged)
  Q_PROPERTY(int turnSerial READ turnSerial NOTIFY turnChanged)
  Q_PROPERTY(bool hasLocalPlayer READ hasLocalPlayer NOTIFY localPlayerChanged)
  Q_PROPERTY(int localScore READ localScore NOTIFY localPlayerChanged)
  Q_PROPERTY(int localNobleCount READ localNobleCount NOTIFY localPlayerChanged)

 public:
  using QObject::QObject;
  using Affordable = std::function<bool(const GlimmoraCard&)>;

  // What a new state changed among the single values; the models report their own changes.
  struct Changes {
    bool turn = false;
    bool localPlayer = false;
  };

  // Shows `state` (none: empty lists), then emits the signals of the single values that changed.
  // Opponents are the seats other than `me`, in seat order; `canAct` is false while the local
  // player may not move at all (a lost connection).
  Changes update(const GameState* state, const std::vector<PlayerIdentity>& seats,
                 const std::optional<PlayerIdentity>& me, bool canAct,
                 const Affordable& affordable);

  KeyedListModel<CardRow>& tierCards(int tier) { return tiers_[tierIndex(tier)]; }
  KeyedListModel<NobleRow>& nobles() { return nobles_; }
  KeyedListModel<GemCountRow>& bank() { return bank_; }
  KeyedListModel<OpponentRow>& opponents() { return opponents_; }
  KeyedListModel<CardRow>& localReserved() { return localReserved_; }
  KeyedListModel<GemCountRow>& localGems() { return localGems_; }
  KeyedListModel<GemCountRow>& localBonuses() { return localBonuses_; }
  KeyedListModelBase* tier1Cards() { return &tiers_[0]; }
  KeyedListModelBase* tier2Cards() { return &tiers_[1]; }
  KeyedListModelBase* tier3Cards() { return &tiers_[2]; }
  KeyedListModelBase* noblesModel() { return &nobles_; }
  KeyedListModelBase* bankModel() { return &bank_; }
  KeyedListModelBase* opponentsModel() { return &opponents_; }
  KeyedListModelBase* localReservedModel() { return &localReserved_; }
  KeyedListModelBase* localGemsModel() { return &localGems_; }
  KeyedListModelBase* localBonusesModel() { return &localBonuses_; }

  QList<int> tierSlotCounts() const;
  const QList<int>& pileCounts() const { return pileCounts_; }
  // The card ids of a tier's slots, an empty id for a slot left empty.
  const std::vector<std::string>& tierSlots(int tier) const { return slots_[tierIndex(tier)]; }

  const QString& currentPlayerName() const { return currentPlayerName_; }
  bool isMyTurn() const { return isMyTurn_; }
  // Counts the turns seen: it moves whenever the seat at the turn changes or the game ends, so
  // two players of the same name still start two turns.
  int turnSerial() const { return turnSerial_; }
  bool hasLocalPlayer() const { return hasLocalPlayer_; }
  int localScore() const { return localScore_; }
  int localNobleCount() const { return localNobleCount_; }

 signals:
  void turnChanged();
  void localPlayerChanged();
  void tiersChanged();

 private:
  static int tierIndex(int tier) { return tier == 1 ? 0 : tier == 2 ? 1 : 2; }

  KeyedListModel<CardRow> tiers_[3];
  std::vector<std::string> slots_[3];
  QList<int> pileCounts_{0, 0, 0};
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
