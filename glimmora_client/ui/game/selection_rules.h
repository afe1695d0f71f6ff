// The checks the game screen makes on the client before anything is sent: which tokens may be
// chosen, whether a card can be paid for now, whether another card may be reserved.
#pragma once

#include <optional>
#include <string>

#include <QtGlobal>

#include "glimmora_shared/models/gem_counts.h"
#include "glimmora_shared/models/glimmora_card.h"
#include "glimmora_shared/models/player_state.h"

namespace glimmora {

// Marked for translation; the game page shows them in the screens' language.
inline constexpr const char* kNoTokensLeftMessage =
    QT_TRANSLATE_NOOP("glimmora::GameSelection", "该筹码已无剩余");
inline constexpr const char* kTooManyTokensMessage =
    QT_TRANSLATE_NOOP("glimmora::GameSelection", "最多只能拿3枚不同筹码，或2枚同色筹码");

struct GemTapOutcome {
  // The selection after the tap; the one before it when the tap was refused.
  GemCounts selection;
  // The message for a refused tap.
  std::optional<std::string> refusal;
};

// One tap on a colour token: a first tap chooses it, a second tap on the only chosen colour makes
// a pair when the bank holds at least 4 of it, any other tap on a chosen colour removes it. Gold
// and the turn are the caller's business.
GemTapOutcome tapGem(const GemCounts& selected, Gem gem, const GemCounts& bank);

// The selection without `gem`, the others kept in the order they were chosen.
GemCounts withoutGem(const GemCounts& counts, Gem gem);

// Whether the player's bonuses, tokens and gold pay for the card now.
bool canBuy(const PlayerState& player, const GlimmoraCard& card);

// Whether the player holds fewer than 3 reserved cards.
bool canReserve(const PlayerState& player);

// The card dialog's two buttons, each enabled only when its move can succeed.
struct CardChoices {
  bool buy = false;
  bool reserve = false;
};

// Where the card of the dialog lies: face up on the board, in the player's own hand, or unseen
// on top of a pile that still holds one (the card is then the hidden card of the pile's tier).
enum class CardPlace { board, hand, pile };

// A card is bought when the player can pay for it, from the board or the hand; a pile's card is
// unseen and cannot be bought. A card on the board or on a pile can be reserved into a hand of
// fewer than three; a card of the player's own hand offers no reservation.
CardChoices cardChoices(const PlayerState& player, const GlimmoraCard& card, CardPlace place);

}  // namespace glimmora
