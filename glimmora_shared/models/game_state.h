// The complete public snapshot of a running game. The hidden draw piles are not part of it; it
// only counts them.
#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "glimmora_shared/models/game_status.h"
#include "glimmora_shared/models/gem_counts.h"
#include "glimmora_shared/models/glimmora_card.h"
#include "glimmora_shared/models/noble.h"
#include "glimmora_shared/models/player_identity.h"
#include "glimmora_shared/models/player_state.h"
#include "glimmora_shared/models/shared_list.h"
#include "glimmora_shared/util/json.h"

namespace glimmora {

// A staged action map, shared between snapshots; a null pointer means "no draft".
using DraftAction = std::shared_ptr<const Json>;

inline DraftAction makeDraft(Json action) {
  return std::make_shared<const Json>(std::move(action));
}

class GameState {
 public:
  // Fields to replace. For draftAction, a given null pointer clears the draft, which is
  // distinct from leaving the field out.
  struct Changes {
    std::optional<std::string> id = std::nullopt;
    std::optional<SharedList<PlayerIdentity>> players = std::nullopt;
    std::optional<int> turnIndex = std::nullopt;
    std::optional<GameStatus> status = std::nullopt;
    std::optional<GemCounts> availableGems = std::nullopt;
    std::optional<SharedList<GlimmoraCard>> tier1Cards = std::nullopt;
    std::optional<SharedList<GlimmoraCard>> tier2Cards = std::nullopt;
    std::optional<SharedList<GlimmoraCard>> tier3Cards = std::nullopt;
    std::optional<SharedList<Noble>> nobles = std::nullopt;
    std::optional<int> tier1DeckCount = std::nullopt;
    std::optional<int> tier2DeckCount = std::nullopt;
    std::optional<int> tier3DeckCount = std::nullopt;
    std::optional<SharedList<PlayerState>> playerStates = std::nullopt;
    std::optional<DraftAction> draftAction = std::nullopt;
    std::optional<bool> isDraftValid = std::nullopt;
  };

  struct Fields {
    std::string id;
    SharedList<PlayerIdentity> players;
    int turnIndex = 0;
    GameStatus status = GameStatus::playing;
    GemCounts availableGems;
    SharedList<GlimmoraCard> tier1Cards;
    SharedList<GlimmoraCard> tier2Cards;
    SharedList<GlimmoraCard> tier3Cards;
    SharedList<Noble> nobles;
    int tier1DeckCount = 0;
    int tier2DeckCount = 0;
    int tier3DeckCount = 0;
    SharedList<PlayerState> playerStates;
    DraftAction draftAction;
    bool isDraftValid = false;
  };

  // An empty game with no seats; what a default-constructed value holder (a Qt signal argument,
  // say) needs.
  GameState() = default;
  explicit GameState(Fields fields) : f_(std::move(fields)) {}

  const std::string& id() const { return f_.id; }
  const SharedList<PlayerIdentity>& players() const { return f_.players; }
  int turnIndex() const { return f_.turnIndex; }
  GameStatus status() const { return f_.status; }
  const GemCounts& availableGems() const { return f_.availableGems; }
  const SharedList<GlimmoraCard>& tier1Cards() const { return f_.tier1Cards; }
  const SharedList<GlimmoraCard>& tier2Cards() const { return f_.tier2Cards; }
  const SharedList<GlimmoraCard>& tier3Cards() const { return f_.tier3Cards; }
  // The face-up row of tier 1, 2 or 3.
  const SharedList<GlimmoraCard>& tierCards(int tier) const;
  const SharedList<Noble>& nobles() const { return f_.nobles; }
  int tier1DeckCount() const { return f_.tier1DeckCount; }
  int tier2DeckCount() const { return f_.tier2DeckCount; }
  int tier3DeckCount() const { return f_.tier3DeckCount; }
  // The pile count of tier 1, 2 or 3.
  int deckCount(int tier) const;
  const SharedList<PlayerState>& playerStates() const { return f_.playerStates; }
  // The staged action, or nullptr when there is none.
  const Json* draftAction() const { return f_.draftAction.get(); }
  const DraftAction& sharedDraftAction() const { return f_.draftAction; }
  bool isDraftValid() const { return f_.isDraftValid; }

  // The player whose turn it is, or nullptr when turnIndex points at no player state (a state
  // read from outside may break the invariants).
  const PlayerState* currentPlayer() const { return playerAt(f_.turnIndex); }
  const PlayerState* playerAt(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < f_.playerStates.size()
               ? &f_.playerStates[static_cast<std::size_t>(index)]
               : nullptr;
  }

  // The identity seated at turnIndex, or nullptr when turnIndex points at no seat.
  const PlayerIdentity* seatAtTurn() const;
  // Where the player with that id sits in playerStates, if any player has it.
  std::optional<std::size_t> playerIndex(std::string_view playerId) const;
  // The state of the player with that id, or nullptr when no player has it.
  const PlayerState* playerState(std::string_view playerId) const;

  GameState copyWith(Changes changes) const;

  Json toJson() const;
  static GameState fromJson(const Json& json);
  std::string toString() const;

  bool operator==(const GameState& other) const;

 private:
  Fields f_;
};

std::ostream& operator<<(std::ostream& out, const GameState& state);

}  // namespace glimmora

template <>
struct std::hash<glimmora::GameState> {
  std::size_t operator()(const glimmora::GameState& state) const;
};
