// Made-up cards cost one or two of a colour, so whether they are affordable is easy to arrange.
#include "fixture_repository.h"

#include "game_page_fixture.h"
#include "glimmora_client/ui/game/game_view_data.h"

namespace glimmora {

FixtureRepository::FixtureRepository(QObject* parent) : FakeGameRepository(std::nullopt, parent) {}

// Comes before the other calls, which edit the `state_` and `seats_` set here. Seats are cut from
// the end of a list of four, so `seats` runs from 1 to 4 and the human stays at seat 0.
void FixtureRepository::deal(int seats) {
  seats_ = humanAndThreeBots();
  seats_.erase(seats_.begin() + seats, seats_.end());
  state_ = dealtGame(seats_);
  publish(state_);
}

QVariantList FixtureRepository::seatList() const {
  return seatsData(seats_);
}

void FixtureRepository::showTierCards(int tier, int count) {
  std::vector<GlimmoraCard> row;
  for (int i = 0; i < count; ++i) {
    // Colours cycle and costs alternate: in tier 2, card 3 is "fx_t2_3" and costs 1 + 3 % 2 = 2 of
    // the fourth colour.
    Gem colour = kColourGems[static_cast<std::size_t>(i) % kColourGems.size()];
    row.push_back(makeCard("fx_t" + std::to_string(tier) + "_" + std::to_string(i), tier,
                           {{colour, 1 + i % 2}}, i % 3));
  }
  SharedList<GlimmoraCard> cards(std::move(row));
  // Only the matching tier gets a list; the other two pass nullopt and keep their rows.
  state_ = state_.copyWith({.tier1Cards = tier == 1 ? std::optional(cards) : std::nullopt,
                            .tier2Cards = tier == 2 ? std::optional(cards) : std::nullopt,
                            .tier3Cards = tier == 3 ? std::optional(cards) : std::nullopt});
  publish(state_);
}

void FixtureRepository::giveLocalPlayer(const QVariantMap& gems, int reserved) {
  // Tokens and hand are built from nothing, so they replace what the player held; `reserved` 0
  // empties the hand.
  GemCounts tokens;
  for (auto it = gems.begin(); it != gems.end(); ++it) {
    tokens.set(gemFromName(it.key().toStdString()), it.value().toInt());
  }
  std::vector<GlimmoraCard> hand;
  for (int i = 0; i < reserved; ++i) {
    hand.push_back(makeCard("fx_r" + std::to_string(i), 2, {{Gem::black, 5}}, 2));
  }
  state_ = withPlayer(state_, 0,
                      {.gems = tokens, .reservedCards = SharedList<GlimmoraCard>(std::move(hand))});
  publish(state_);
}

void FixtureRepository::nameEverySeat(const QString& name) {
  for (PlayerIdentity& seat : seats_) {
    // The uuid is kept, so seats sharing a name can still be told apart.
    seat = PlayerIdentity(seat.uuid(), name.toStdString(), seat.avatarId(), seat.isBot());
  }
  state_ = state_.copyWith({.players = SharedList<PlayerIdentity>(seats_)});
  publish(state_);
}

void FixtureRepository::passTurn() {
  // The remainder wraps the turn: with four seats, 3 goes to 0.
  state_ = state_.copyWith(
      {.turnIndex = (state_.turnIndex() + 1) % static_cast<int>(state_.players().size())});
  publish(state_);
}

void FixtureRepository::scoreSeat(int seat, int score) {
  state_ = withPlayer(state_, static_cast<std::size_t>(seat), {.score = score});
  publish(state_);
}

void FixtureRepository::applyAction(const Action& action) {
  // The base records the action first, so whoever reads `appliedCount` on the signal finds it
  // counted.
  FakeGameRepository::applyAction(action);
  emit appliedCountChanged();
}

}  // namespace glimmora
