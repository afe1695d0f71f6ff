// The local player's selection on the game page: the token rules, the card checks, the card
// dialog and the hover state.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "game_page_fixture.h"
#include "glimmora_client/ui/game/selection_rules.h"

namespace glimmora {
namespace {

// The tests compare whole messages, so these must match the page's wording to the letter. They
// say, in order, that gold cannot be taken directly but comes with reserving a card, that the pile
// has no tokens left, and that a take is at most three different tokens or two of one colour.
constexpr const char* kGold = "黄金筹码不能直接拿取，必须通过'预留卡牌'获得";
constexpr const char* kEmpty = "该筹码已无剩余";
constexpr const char* kTooMany = "最多只能拿3枚不同筹码，或2枚同色筹码";

// One round of taps on a fresh page. An empty lastMessage means that no message is expected, and
// turnIndex 0 is the local player's seat, so a case sets it just to test another player's turn.
struct TapCase {
  const char* name;
  GemCounts bank;
  std::vector<Gem> taps;
  GemCounts expected;  // compared with its order
  const char* lastMessage;
  int turnIndex = 0;
};

// Compares as text because the order counts: the action sent later lists the colours as they were
// chosen, and red before blue must not pass for blue before red.
std::string ordered(const GemCounts& counts) {
  return counts.toJson().dump();
}

// A second tap on a lone colour makes a pair if the pile holds four and takes the token back if it
// holds three. With another colour chosen, a second tap takes the token back even from a pile of
// seven, since a pair may not stand beside another colour.
TEST(GamePageSelection, TokenTaps) {
  GemCounts bank{{Gem::white, 7}, {Gem::blue, 7},  {Gem::green, 7},
                 {Gem::red, 4},   {Gem::black, 7}, {Gem::gold, 5}};
  GemCounts lowRed = bank;
  lowRed.set(Gem::red, 3);
  GemCounts noWhite = bank;
  noWhite.set(Gem::white, 0);
  // A tap on a chosen colour is read as a removal before the limit is checked: green as the fourth
  // tap on red, blue and green takes green away, while white as the fourth is refused. The last
  // case puts the turn check first: gold on another player's turn gets the turn message, not the
  // one about gold.
  std::vector<TapCase> cases = {
      {"pair from a pile of 4", bank, {Gem::red, Gem::red}, {{Gem::red, 2}}, ""},
      {"second tap on a pile of 3 removes", lowRed, {Gem::red, Gem::red}, {}, ""},
      {"three colours",
       bank,
       {Gem::green, Gem::red, Gem::white},
       {{Gem::green, 1}, {Gem::red, 1}, {Gem::white, 1}},
       ""},
      {"a chosen colour among others is removed",
       bank,
       {Gem::red, Gem::blue, Gem::red},
       {{Gem::blue, 1}},
       ""},
      {"third tap on a pair removes it", bank, {Gem::red, Gem::red, Gem::red}, {}, ""},
      {"nothing beside a pair", bank, {Gem::red, Gem::red, Gem::blue}, {{Gem::red, 2}}, kTooMany},
      {"no fourth colour",
       bank,
       {Gem::red, Gem::blue, Gem::green, Gem::white},
       {{Gem::red, 1}, {Gem::blue, 1}, {Gem::green, 1}},
       kTooMany},
      {"removal within three",
       bank,
       {Gem::red, Gem::blue, Gem::green, Gem::green},
       {{Gem::red, 1}, {Gem::blue, 1}},
       ""},
      {"empty pile", noWhite, {Gem::white}, {}, kEmpty},
      {"gold", bank, {Gem::red, Gem::gold}, {{Gem::red, 1}}, kGold},
      {"not your turn", bank, {Gem::red}, {}, "Not your turn!", 1},
      {"gold when not your turn", bank, {Gem::gold}, {}, "Not your turn!", 2},
  };
  // Seats 1 and 2 are bots, so the two cases on another player's turn run while the page is
  // processing a bot's turn. A token tap is answered with a message even then, whereas onCardTap
  // stays silent.
  std::vector<PlayerIdentity> seats = {kHuman, PlayerIdentity("p2", "Bea", "avatar_2", true),
                                       PlayerIdentity("p3", "Cy", "avatar_3", true)};
  for (const TapCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameState state =
        dealtGame(seats).copyWith({.turnIndex = c.turnIndex, .availableGems = c.bank});
    // A page for each case, so that neither the selection nor the messages of one case reach the
    // next.
    GamePageFixture fixture(seats, state);
    for (Gem gem : c.taps) {
      fixture.page.selection().onTakeGem(gem);
    }
    EXPECT_EQ(ordered(fixture.page.selection().selectedGems()), ordered(c.expected));
    EXPECT_EQ(fixture.lastMessage().toStdString(), c.lastMessage);
    // The kind and the third argument are read from the last message, which exists just when the
    // case expects one.
    if (*c.lastMessage != '\0') {
      EXPECT_EQ(fixture.messages.last().at(1).value<MessageBar::Kind>(), MessageBar::Kind::Failure);
      EXPECT_EQ(fixture.messages.last().at(2).toInt(), 1000);
    }
  }
}

TEST(GamePageSelection, ARefusedTapPlaysNoClickAndATokenDropsTheChosenCard) {
  GamePageFixture fixture(humanAndThreeBots(), dealtGame(humanAndThreeBots()));
  GamePageState& page = fixture.page;
  // The true chooses the card for reserving, so the later checks can show that a token clears both
  // the card and the reserving mark.
  page.selection().setDraftCard(fixture.repository->currentState().tier1Cards()[0], true);
  fixture.sounds.clear();
  page.selection().onTakeGem(Gem::gold);
  EXPECT_TRUE(
      page.selection().draftCard().has_value());  // gold is refused before the card is dropped
  page.selection().onTakeGem(Gem::blue);
  EXPECT_FALSE(page.selection().draftCard().has_value());
  EXPECT_FALSE(page.selection().isReserving());
  EXPECT_EQ(ordered(page.selection().selectedGems()), ordered({{Gem::blue, 1}}));
  // Two taps, one sound: the refused gold tap is silent and the click belongs to blue. The list
  // was cleared after the card was chosen, so nothing from that step is counted.
  ASSERT_EQ(fixture.sounds.size(), 1);
  EXPECT_EQ(fixture.sounds[0].at(0).toString(), "click");
}

// Seat 1 is a bot, so the page is processing from the start. The tap must not even bring "Not your
// turn!", which a card tap does bring when the player to move is a person.
TEST(GamePageSelection, TapsWhileProcessingAreIgnored) {
  GamePageFixture fixture(humanAndThreeBots(),
                          dealtGame(humanAndThreeBots()).copyWith({.turnIndex = 1}));
  ASSERT_TRUE(fixture.page.isProcessing());
  fixture.page.selection().onCardTap(fixture.repository->currentState().tier1Cards()[0]);
  EXPECT_EQ(fixture.messages.size(), 0);
}

// Bonuses lower the cost first, then tokens, and gold fills what is left. Three blue with one
// bonus, one blue token and one gold: 3 - 1 - 1 = 1, which the gold pays. Two red and two white
// with one red token lack 1 + 2 = 3, so two gold fail and three do. Four red bonuses against a
// cost of three count as paid, with no debt the other way.
TEST(GamePageSelection, CanBuyCountsBonusesTokensAndGold) {
  struct Case {
    GemCounts gems;
    GemCounts bonuses;
    GemCounts cost;
    bool affordable;
  };
  for (const Case& c : {
           Case{{{Gem::blue, 1}, {Gem::gold, 1}}, {{Gem::blue, 1}}, {{Gem::blue, 3}}, true},
           Case{{{Gem::blue, 1}}, {{Gem::blue, 1}}, {{Gem::blue, 3}}, false},
           Case{{}, {{Gem::red, 4}}, {{Gem::red, 3}}, true},
           Case{{{Gem::red, 1}, {Gem::gold, 2}}, {}, {{Gem::red, 2}, {Gem::white, 2}}, false},
           Case{{{Gem::red, 1}, {Gem::gold, 3}}, {}, {{Gem::red, 2}, {Gem::white, 2}}, true},
       }) {
    PlayerState player = PlayerState::fresh("p").copyWith({.gems = c.gems, .bonuses = c.bonuses});
    EXPECT_EQ(canBuy(player, makeCard("c", 1, c.cost)), c.affordable) << c.cost;
  }
}

// The place decides along with the purse and the hand. A board card can be bought if paid for and
// reserved while fewer than three are held; a card in the hand can be bought but never reserved
// again; a pile's card can be reserved but never bought. The player holds one red token, enough
// for cheap and not for dear.
TEST(GamePageSelection, TheCardDialogOffersOnlyWhatCanSucceed) {
  GlimmoraCard cheap = makeCard("cheap", 1, {{Gem::red, 1}});
  GlimmoraCard dear = makeCard("dear", 1, {{Gem::red, 9}});
  SharedList<GlimmoraCard> two{makeCard("r1", 1, {}), makeCard("r2", 1, {})};
  // append hands back a longer list and leaves two as it is, which the cases rely on when they use
  // two for a hand with room and three for a full one.
  SharedList<GlimmoraCard> three = two.append(makeCard("r3", 1, {}));
  // The hidden card costs nothing: a pile's card is refused a buy for being unseen, not unpaid.
  GlimmoraCard pileTop = GlimmoraCard::hidden(2);
  struct Case {
    const char* name;
    // A reference to one of the cards above, which therefore have to outlive the table.
    const GlimmoraCard& card;
    CardPlace place;
    SharedList<GlimmoraCard> hand;
    CardChoices expected;
  };
  for (const Case& c : {
           Case{"board card, paid, hand not full", cheap, CardPlace::board, two, {true, true}},
           Case{"board card, not paid", dear, CardPlace::board, two, {false, true}},
           Case{"board card, hand full", cheap, CardPlace::board, three, {true, false}},
           Case{"own reserved card, paid", cheap, CardPlace::hand, two, {true, false}},
           Case{"own reserved card, not paid", dear, CardPlace::hand, two, {false, false}},
           Case{"own reserved card, hand full", cheap, CardPlace::hand, three, {true, false}},
           Case{"pile, hand not full", pileTop, CardPlace::pile, two, {false, true}},
           Case{"pile, hand full", pileTop, CardPlace::pile, three, {false, false}},
       }) {
    PlayerState player = PlayerState::fresh("p").copyWith(
        {.gems = GemCounts{{Gem::red, 1}}, .reservedCards = c.hand});
    CardChoices choices = cardChoices(player, c.card, c.place);
    EXPECT_EQ(choices.buy, c.expected.buy) << c.name;
    EXPECT_EQ(choices.reserve, c.expected.reserve) << c.name;
  }
}

// A choice in the dialog goes to the repository without confirm. The signal carries the card,
// whether it can be bought and whether it can be reserved; chooseDialogCard takes true for
// reserving and false for buying, and acts on the card tapped last.
TEST(GamePageSelection, TheCardDialogIsEnabledByTheRulesAndSendsAtOnce) {
  GameState dealt = dealtGame(humanAndThreeBots());
  SharedList<GlimmoraCard> hand{makeCard("r1", 1, {{Gem::red, 9}}), makeCard("r2", 1, {}),
                                makeCard("r3", 1, {})};
  GamePageFixture fixture(humanAndThreeBots(), withPlayer(dealt, 0, {.reservedCards = hand}));
  GamePageState& page = fixture.page;
  QSignalSpy dialogs(&page.selection(), &GameSelection::cardDialogRequested);

  page.selection().tapCard("r1");  // a reserved card the player cannot pay, with a full hand
  ASSERT_EQ(dialogs.size(), 1);
  EXPECT_EQ(dialogs[0].at(0).toMap()["id"].toString(), "r1");
  EXPECT_FALSE(dialogs[0].at(1).toBool());   // "购买"
  EXPECT_FALSE(dialogs[0].at(2).toBool());   // "预留"
  page.selection().chooseDialogCard(false);  // a disabled button does nothing
  EXPECT_TRUE(fixture.repository->applied().empty());

  page.selection().tapCard("r2");
  EXPECT_TRUE(dialogs.last().at(1).toBool());
  page.selection().chooseDialogCard(false);
  // Exactly one action, for r2: the earlier choice on r1 was refused and is not kept back and sent
  // now.
  ASSERT_EQ(fixture.repository->applied().size(), 1u);
  EXPECT_EQ(fixture.repository->applied()[0]["type"], "buy_reserved");
  EXPECT_EQ(fixture.repository->applied()[0]["cardId"], "r2");
}

// The hand holds a single card, so there is room for more. Reserving r1 is refused because the
// player already has it, not because the hand is full, and the board card tapped next shows that
// the room is really there.
TEST(GamePageSelection, TheDialogOfAnOwnReservedCardOffersNoReservation) {
  GameState dealt = dealtGame(humanAndThreeBots());
  SharedList<GlimmoraCard> hand{makeCard("r1", 1, {})};
  GamePageFixture fixture(humanAndThreeBots(), withPlayer(dealt, 0, {.reservedCards = hand}));
  QSignalSpy dialogs(&fixture.page.selection(), &GameSelection::cardDialogRequested);
  fixture.page.selection().tapCard("r1");
  fixture.page.selection().tapCard(QString::fromStdString(dealt.tier1Cards()[0].id()));
  ASSERT_EQ(dialogs.size(), 2);
  EXPECT_FALSE(dialogs[0].at(2).toBool());
  EXPECT_TRUE(dialogs[1].at(2).toBool());
  // Two cards have been tapped by now. Reserving succeeds because the choice goes to the second
  // one, from the board; for r1 it would do nothing.
  fixture.page.selection().chooseDialogCard(true);
  ASSERT_EQ(fixture.repository->applied().size(), 1u);
  EXPECT_EQ(fixture.repository->applied()[0]["type"], "reserve_card");
}

// The player to move is a person, not a bot, so the page is not processing and the tap is answered
// with a message instead of being ignored.
TEST(GamePageSelection, TappingACardOnAnotherPlayersTurnIsRefused) {
  std::vector<PlayerIdentity> seats = {kHuman, PlayerIdentity("p2", "Bea", "avatar_2")};
  GamePageFixture fixture(seats, dealtGame(seats).copyWith({.turnIndex = 1}));
  QSignalSpy dialogs(&fixture.page.selection(), &GameSelection::cardDialogRequested);
  fixture.page.selection().tapCard(
      QString::fromStdString(fixture.repository->currentState().tier2Cards()[0].id()));
  EXPECT_EQ(dialogs.size(), 0);
  EXPECT_EQ(fixture.lastMessage(), "Not your turn!");
}

// The detail is a picture taken when it opens, while the opponents' column follows the state.
// While the detail is open no card can be enlarged, whichever of the two came first.
TEST(GamePageSelection, AnOpenOpponentDetailKeepsItsStateAndBlocksCardEnlargement) {
  GamePageFixture fixture(humanAndThreeBots(), dealtGame(humanAndThreeBots()));
  GamePageState& page = fixture.page;
  QString cardId = QString::fromStdString(fixture.repository->currentState().tier1Cards()[0].id());
  page.pointer().hoverCard(cardId);
  ASSERT_EQ(page.pointer().hoveredCardId(), cardId);

  page.pointer().hoverOpponent("bot_1");
  EXPECT_EQ(page.pointer().hoveredCardId(), "");  // opening the detail drops the enlargement
  page.pointer().hoverCard(cardId);
  EXPECT_EQ(page.pointer().hoveredCardId(), "");
  EXPECT_EQ(page.pointer().opponentDetail().toMap()["score"].toInt(), 0);

  // The opponent scores while the pointer rests: the column follows, the detail does not.
  fixture.repository->publish(withPlayer(fixture.repository->currentState(), 2, {.score = 4}));
  fixture.settle();
  // bot_1 sits at seat 2 but is the second opponent, because the local player at seat 0 has no
  // row; hence index 1 here and seat 2 in the published state.
  EXPECT_EQ(page.board().opponents().rows()[1].score, 4);
  EXPECT_EQ(page.pointer().opponentDetail().toMap()["score"].toInt(), 0);
  page.pointer().leaveOpponent();
  // Leaving and resting again takes a new picture, which now has the score of 4.
  page.pointer().hoverOpponent("bot_1");
  EXPECT_EQ(page.pointer().opponentDetail().toMap()["score"].toInt(), 4);
}

// The steps run on one page, each from where the last one ended, so their order is part of the
// test. Resting opens a detail loosely; a click pins it, after which leaving or resting elsewhere
// changes nothing. A click on another opponent moves the pin, and a click on the pinned one closes
// it.
TEST(GamePageSelection, AClickPinsTheOpponentDetailAndASecondClickClosesIt) {
  GamePageFixture fixture(humanAndThreeBots(), dealtGame(humanAndThreeBots()));
  GamePageState& page = fixture.page;
  struct Step {
    const char* what;
    std::function<void()> act;
    const char* openFor;  // "" when closed
  };
  for (const Step& step : std::vector<Step>{
           {"resting opens", [&] { page.pointer().hoverOpponent("bot_1"); }, "bot_1"},
           {"a click while resting keeps it", [&] { page.pointer().toggleOpponent("bot_1"); },
            "bot_1"},
           {"leaving a pinned detail keeps it", [&] { page.pointer().leaveOpponent(); }, "bot_1"},
           {"resting on another keeps the pinned one",
            [&] { page.pointer().hoverOpponent("bot_2"); }, "bot_1"},
           {"a click on another moves it", [&] { page.pointer().toggleOpponent("bot_2"); },
            "bot_2"},
           {"a second click closes", [&] { page.pointer().toggleOpponent("bot_2"); }, ""},
           {"a click opens", [&] { page.pointer().toggleOpponent("bot_0"); }, "bot_0"},
           {"and the next click closes", [&] { page.pointer().toggleOpponent("bot_0"); }, ""},
       }) {
    step.act();
    EXPECT_EQ(page.pointer().hoveredOpponentId().toStdString(), step.openFor) << step.what;
    // The id and the detail have to agree at each step: the detail is null exactly when no
    // opponent is open.
    EXPECT_EQ(page.pointer().opponentDetail().isNull(), *step.openFor == '\0') << step.what;
  }
  page.pointer().toggleOpponent("bot_0");
  EXPECT_EQ(page.pointer().opponentDetail().toMap()["name"].toString(), "HARD BOT 1");
}

// An exit names the card it belongs to and clears the enlargement just if that card is still the
// enlarged one. Without this, moving from the first card to the second could lose the second when
// the first one's exit arrives late. clearHover without a card clears whatever is enlarged.
TEST(GamePageSelection, TheEnlargedCardIsDroppedByItsOwnExitAndWhenItLeavesTheBoard) {
  GamePageFixture fixture(humanAndThreeBots(), dealtGame(humanAndThreeBots()));
  GamePageState& page = fixture.page;
  const GameState state = fixture.repository->currentState();
  QString first = QString::fromStdString(state.tier1Cards()[0].id());
  QString second = QString::fromStdString(state.tier1Cards()[1].id());
  page.pointer().hoverCard("no-such-card");
  EXPECT_EQ(page.pointer().hoveredCardId(), "");
  page.pointer().hoverCard(first);
  page.pointer().hoverCard(second);
  page.pointer().clearHover(first);  // the first card's late exit
  EXPECT_EQ(page.pointer().hoveredCardId(), second);
  page.pointer().clearHover();
  EXPECT_EQ(page.pointer().hoveredCardId(), "");

  // Another player buys the enlarged card: it goes with its row.
  page.pointer().hoverCard(second);
  // Index 1 is the place of second in the first tier, so the published state lacks exactly the
  // card that is enlarged.
  fixture.repository->publish(state.copyWith({.tier1Cards = state.tier1Cards().removeAt(1)}));
  fixture.settle();
  EXPECT_EQ(page.pointer().hoveredCardId(), "");
}

}  // namespace
}  // namespace glimmora
