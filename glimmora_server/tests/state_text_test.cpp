// The state writer against the JSON library: every state of many bot games, its frames and its
// game record come out byte for byte as dumping the JSON trees gives them, and so does text a
// player chose or a file held, however odd.
#include <gtest/gtest.h>

#include "glimmora_server/protocol.h"
#include "glimmora_server/state_text/game_frames.h"
#include "glimmora_server/state_text/seat_frames.h"
#include "glimmora_server/store/room_record.h"
#include "glimmora_shared/ai/utils/bot_game.h"
#include "glimmora_shared/logic/data/standard_deck_data.h"
#include "glimmora_shared/logic/utils/hidden_cards.h"

namespace glimmora::test {
namespace {

std::vector<PlayerIdentity> identities(const GameState& state) {
  return {state.players().begin(), state.players().end()};
}

// The record as the data file has always held it: a JSON tree, dumped.
std::string recordDumped(const RoomRecord& record) {
  Json seats = Json::array();
  for (const SeatRecord& seat : record.seats) {
    seats.push_back(Json{{"player", seat.player.toJson()}, {"tokenHash", seat.tokenHash}});
  }
  Json piles = Json::array();
  for (const std::vector<GlimmoraCard>& pile : record.piles) {
    Json ids = Json::array();
    for (const GlimmoraCard& card : pile) {
      ids.push_back(card.id());
    }
    piles.push_back(std::move(ids));
  }
  Json json = Json::object();
  json["roomId"] = record.roomId;
  json["status"] = roomStatusName(record.status);
  json["turnDuration"] = record.turnSeconds;
  json["awayLimitSeconds"] = record.awayLimitSeconds;
  json["turnMillisLeft"] = record.turnMillisLeft;
  json["seats"] = std::move(seats);
  json["state"] = record.state.toJson();
  json["piles"] = std::move(piles);
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

constexpr std::chrono::milliseconds kTurnLeft{44'321};

Json updateData(const GameState& state, const std::vector<PlayerIdentity>& players) {
  Json data = Json::object();
  data["state"] = state.toJson();
  data["players"] = playersJson(players);
  data["turnEndsInMs"] = kTurnLeft.count();
  return data;
}

// The state's text and its update frame, the writer's work on every action.
void expectUpdateAsDumped(StateWriter& writer, const GameState& state) {
  const std::vector<PlayerIdentity> players = identities(state);
  StateFrame update = gameUpdateFrame(writer, state, playersText(players), kTurnLeft);
  Json data = updateData(state, players);
  ASSERT_EQ(update.state.text, data["state"].dump(-1, ' ', false, Json::error_handler_t::replace));
  ASSERT_EQ(*update.frame, *makeMessage("game_update", std::move(data)));
}

// Each seat's frame is the update of the state that seat may see, with hidden cards in their
// short form.
void expectSeatFramesAsDumped(SeatFrameWriter& writer, const GameState& state) {
  const std::vector<PlayerIdentity> players = identities(state);
  SeatFrames frames = writer.update(state, playersText(players), kTurnLeft);
  ASSERT_EQ(*frames.whole.frame, *makeMessage("game_update", updateData(state, players)));
  for (std::size_t seat = 0; seat < players.size(); ++seat) {
    ASSERT_EQ(*frames.forSeat(seat),
              *makeMessage("game_update", updateData(stateSeenBy(state, seat), players)))
        << "seat " << seat;
  }
}

// The start frame, and the record both with the update frame's text and without.
void expectStartAndRecordAsDumped(StateWriter& writer, const GameState& state,
                                  const std::array<std::vector<GlimmoraCard>, 3>& piles) {
  const std::vector<PlayerIdentity> players = identities(state);
  Json data = Json::object();
  data["initialState"] = state.toJson();
  data["settings"] = Json{{"turnDuration", 45}};
  data["players"] = playersJson(players);
  data["turnEndsInMs"] = kTurnLeft.count();
  ASSERT_EQ(*gameStartedFrame(writer, state, 45, playersText(players), kTurnLeft).frame,
            *makeMessage("game_started", std::move(data)));

  RoomRecord record;
  record.roomId = "ABCD2345";
  record.status =
      state.status() == GameStatus::finished ? RoomStatus::finished : RoomStatus::playing;
  record.turnSeconds = 45;
  record.turnMillisLeft = 44'321;
  for (const PlayerIdentity& player : players) {
    record.seats.push_back(SeatRecord{player, std::string(64, 'a')});
  }
  record.state = state;
  record.piles = piles;
  const std::string expected = recordDumped(record);
  ASSERT_EQ(encodeRoomRecord(record), expected);
  record.stateText = gameUpdateFrame(writer, state, playersText(players), kTurnLeft).state;
  ASSERT_EQ(encodeRoomRecord(record), expected);
}

void expectWrittenAsDumped(StateWriter& writer, const GameState& state,
                           const std::array<std::vector<GlimmoraCard>, 3>& piles) {
  expectUpdateAsDumped(writer, state);
  expectStartAndRecordAsDumped(writer, state, piles);
}

TEST(StateTextTest, EveryStateOfManyBotGamesIsWrittenAsTheLibraryDumpsIt) {
  const std::vector<std::vector<BotDifficulty>> tables = {
      {BotDifficulty::easy, BotDifficulty::easy},
      {BotDifficulty::easy, BotDifficulty::easy, BotDifficulty::easy},
      {BotDifficulty::easy, BotDifficulty::easy, BotDifficulty::easy, BotDifficulty::easy}};
  std::size_t states = 0;
  std::size_t hidden = 0;
  for (std::uint64_t seed = 1; seed <= 4; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    BotGame game(tables[seed % tables.size()], seed);
    // One writer for the whole game, as a room has: what it keeps from state to state must
    // never leak into a later state's text.
    StateWriter writer;
    SeatFrameWriter seatWriter;
    expectUpdateAsDumped(writer, game.initialState());
    game.play(400, [&](const BotTurn& turn) {
      expectUpdateAsDumped(writer, turn.state);
      expectSeatFramesAsDumped(seatWriter, turn.state);
      hidden += hidesCardsFrom(turn.state, std::nullopt) ? 1 : 0;
      // The rest is written by the same code around the state: a sample of positions does.
      if (++states % 4 == 0 || turn.state.status() == GameStatus::finished) {
        expectStartAndRecordAsDumped(writer, turn.state,
                                     {turn.piles.pile(1), turn.piles.pile(2), turn.piles.pile(3)});
      }
    });
    ASSERT_FALSE(HasFatalFailure());
  }
  EXPECT_GT(states, 4u * 20);
  // The bots reserve from the piles, so the views were written too.
  EXPECT_GT(hidden, 0u);
}

// A card like `card` with its cost in the reverse order: the same card to GemCounts' equality,
// not to the text.
GlimmoraCard withCostReversed(const GlimmoraCard& card) {
  GemCounts reversed;
  std::vector<GemCounts::Entry> entries(card.cost().begin(), card.cost().end());
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    reversed.set(entry->gem, entry->count);
  }
  return GlimmoraCard(card.id(), card.tier(), card.points(), card.bonusGem(), reversed);
}

// A row's text is edited from the last state's when one card is replaced, added at the end,
// taken out anywhere, or taken out with another added at the end; a card that differs only in
// its cost's order is a different card there.
TEST(StateTextTest, ListsThatDifferByOneCardAreWrittenAsTheLibraryDumpsThem) {
  const std::vector<GlimmoraCard>& deck = StandardDeckData::tier1();
  const GlimmoraCard a = deck[0];
  const GlimmoraCard b = deck[1];
  const GlimmoraCard c = deck[2];
  const GlimmoraCard d = deck[3];
  const GlimmoraCard twin = withCostReversed(b);
  ASSERT_GT(b.cost().size(), 1u);
  const std::vector<std::vector<GlimmoraCard>> rows = {
      {a, b, c}, {a, twin, c}, {a, c, d}, {a, c, d, b}, {c, d, b}, {c, b},    {c},   {},
      {a},       {twin},       {b},       {b, b},       {a, b, b}, {b, b, a}, {b, a}};
  StateWriter writer;
  for (const std::vector<GlimmoraCard>& row : rows) {
    SCOPED_TRACE(row.size());
    GameState::Fields fields;
    fields.id = "g";
    fields.tier1Cards = SharedList<GlimmoraCard>(row);
    fields.playerStates = SharedList<PlayerState>({PlayerState::fresh("p0")});
    expectWrittenAsDumped(writer, GameState(std::move(fields)), {});
  }
}

// The text of the counts at each place is kept while they stay the same, in the same order.
TEST(StateTextTest, GemCountsThatChangeOnlyTheirOrderAreWrittenAgain) {
  const std::vector<GemCounts> counts = {{{Gem::red, 1}, {Gem::blue, 2}},
                                         {{Gem::blue, 2}, {Gem::red, 1}},
                                         {{Gem::blue, 2}, {Gem::red, 1}},
                                         {},
                                         {{Gem::gold, 0}}};
  StateWriter writer;
  for (std::size_t i = 0; i < counts.size(); ++i) {
    SCOPED_TRACE(i);
    GameState::Fields fields;
    fields.id = "g";
    fields.availableGems = counts[i];
    fields.playerStates = SharedList<PlayerState>(
        {PlayerState("p0", counts[i], counts[counts.size() - 1 - i], {}, {}, {}, 0)});
    expectWrittenAsDumped(writer, GameState(std::move(fields)), {});
  }
}

// A state as a damaged file or a client's text could make it: names and ids that need escapes
// or are not UTF-8, a standard card's id on a card that is not that card, a draft.
TEST(StateTextTest, OddTextAndNonStandardCardsAreWrittenAsTheLibraryDumpsThem) {
  const GlimmoraCard standard = StandardDeckData::tier1().front();
  const std::vector<GlimmoraCard> oddCards = {
      GlimmoraCard(standard.id(), standard.tier(), standard.points() + 1, standard.bonusGem(),
                   standard.cost()),
      withCostReversed(standard),
      GlimmoraCard("q\"uote\\", 1, 0, Gem::red, {{Gem::white, 1}}),
  };
  const std::vector<std::string> oddTexts = {"plain",
                                             "€uro",
                                             "quote \" and \\",
                                             "tab\tand\nline",
                                             "\x01\x1f",
                                             "del \x7f",
                                             "bad \xff byte",
                                             "cut \xe2\x82",
                                             "",
                                             std::string(300, 'x')};
  StateWriter writer;
  for (const std::string& text : oddTexts) {
    SCOPED_TRACE(text);
    GameState::Fields fields;
    fields.id = text;
    fields.players = SharedList<PlayerIdentity>(
        {PlayerIdentity(text, text, text, true), PlayerIdentity("p1", "Bo", "2")});
    fields.tier1Cards = SharedList<GlimmoraCard>(oddCards);
    fields.nobles = SharedList<Noble>({Noble(text, 3, {{Gem::blue, 4}})});
    fields.playerStates = SharedList<PlayerState>(
        {PlayerState(text, {{Gem::gold, 1}}, {}, SharedList<GlimmoraCard>(oddCards), {}, {}, 2),
         PlayerState("p1", {}, {}, {}, {}, {}, 0)});
    fields.draftAction = makeDraft(Json{{"type", "take_gems"}, {"note", text}});
    expectWrittenAsDumped(writer, GameState(std::move(fields)), {});
  }
}

}  // namespace
}  // namespace glimmora::test
