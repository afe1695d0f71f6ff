// The card and noble tables of the standard game. Costs list their gems black, blue, green,
// red, white; a 0 in a table means the gem is absent from the cost.
#include "glimmora_shared/logic/data/standard_deck_data.h"

#include <array>

namespace glimmora {

namespace {

// A card as plain constant data, so that the tables can be constexpr; buildTier turns it into a
// GlimmoraCard. The tier is not stored, since each table holds one tier and the caller passes its
// number.
struct CardRow {
  const char* id;
  Gem bonus;
  int points;
  std::array<int, 5> cost;  // black, blue, green, red, white
};

// Names the gem of each cost column, so position i here must match position i of CardRow::cost.
// Reordering one without the other would silently change card prices.
constexpr std::array<Gem, 5> kCostOrder = {Gem::black, Gem::blue, Gem::green, Gem::red, Gem::white};

// Keeps the cards in row order, and that order matters: unseenCards preserves it and
// sampleUnseenCard picks by index, so moving a row changes which card a given seed yields.
template <std::size_t N>
std::vector<GlimmoraCard> buildTier(int tier, const std::array<CardRow, N>& rows) {
  std::vector<GlimmoraCard> cards;
  cards.reserve(N);
  for (const CardRow& row : rows) {
    GemCounts cost;
    for (std::size_t i = 0; i < kCostOrder.size(); ++i) {
      // Zero columns are skipped, leaving only gems with a price in the cost. Row t1_k_4 with {1,
      // 0, 1, 3, 0} becomes 1 black, 1 green and 3 red, with no blue or white entry.
      if (row.cost[i] > 0) {
        cost.set(kCostOrder[i], row.cost[i]);
      }
    }
    cards.emplace_back(row.id, tier, row.points, row.bonus, cost);
  }
  return cards;
}

// Eight rows for each of the five bonus colours. The declared size must equal the number of rows:
// one row too many does not compile, but one too few leaves a zeroed row whose null id buildTier
// would still pass on. Ids must be unique across the three tables, because the engine and
// unseenCards find cards by id alone.
constexpr std::array<CardRow, 40> kTier1 = {{
    {"t1_k_1", Gem::black, 0, {0, 1, 1, 1, 1}}, {"t1_k_2", Gem::black, 0, {0, 2, 1, 1, 1}},
    {"t1_k_3", Gem::black, 0, {0, 2, 0, 1, 2}}, {"t1_k_4", Gem::black, 0, {1, 0, 1, 3, 0}},
    {"t1_k_5", Gem::black, 0, {0, 0, 2, 1, 0}}, {"t1_k_6", Gem::black, 0, {0, 0, 2, 0, 2}},
    {"t1_k_7", Gem::black, 0, {0, 0, 3, 0, 0}}, {"t1_k_8", Gem::black, 1, {0, 4, 0, 0, 0}},
    {"t1_u_1", Gem::blue, 0, {1, 0, 1, 1, 1}},  {"t1_u_2", Gem::blue, 0, {1, 0, 1, 2, 1}},
    {"t1_u_3", Gem::blue, 0, {0, 0, 2, 2, 1}},  {"t1_u_4", Gem::blue, 0, {0, 1, 3, 1, 0}},
    {"t1_u_5", Gem::blue, 0, {2, 0, 0, 0, 1}},  {"t1_u_6", Gem::blue, 0, {2, 0, 0, 2, 0}},
    {"t1_u_7", Gem::blue, 0, {3, 0, 0, 0, 0}},  {"t1_u_8", Gem::blue, 1, {0, 0, 0, 4, 0}},
    {"t1_w_1", Gem::white, 0, {1, 1, 1, 1, 0}}, {"t1_w_2", Gem::white, 0, {1, 1, 2, 1, 0}},
    {"t1_w_3", Gem::white, 0, {1, 2, 2, 0, 0}}, {"t1_w_4", Gem::white, 0, {1, 1, 0, 0, 3}},
    {"t1_w_5", Gem::white, 0, {1, 0, 0, 2, 0}}, {"t1_w_6", Gem::white, 0, {2, 2, 0, 0, 0}},
    {"t1_w_7", Gem::white, 0, {0, 3, 0, 0, 0}}, {"t1_w_8", Gem::white, 1, {0, 0, 4, 0, 0}},
    {"t1_g_1", Gem::green, 0, {1, 1, 0, 1, 1}}, {"t1_g_2", Gem::green, 0, {2, 1, 0, 1, 1}},
    {"t1_g_3", Gem::green, 0, {2, 1, 0, 2, 0}}, {"t1_g_4", Gem::green, 0, {0, 3, 1, 0, 1}},
    {"t1_g_5", Gem::green, 0, {0, 1, 0, 0, 2}}, {"t1_g_6", Gem::green, 0, {0, 2, 0, 2, 0}},
    {"t1_g_7", Gem::green, 0, {0, 0, 0, 3, 0}}, {"t1_g_8", Gem::green, 1, {4, 0, 0, 0, 0}},
    {"t1_r_1", Gem::red, 0, {1, 1, 1, 0, 1}},   {"t1_r_2", Gem::red, 0, {1, 1, 1, 0, 2}},
    {"t1_r_3", Gem::red, 0, {2, 0, 1, 0, 2}},   {"t1_r_4", Gem::red, 0, {3, 0, 0, 1, 1}},
    {"t1_r_5", Gem::red, 0, {0, 2, 1, 0, 0}},   {"t1_r_6", Gem::red, 0, {0, 0, 0, 2, 2}},
    {"t1_r_7", Gem::red, 0, {0, 0, 0, 0, 3}},   {"t1_r_8", Gem::red, 1, {0, 0, 0, 0, 4}},
}};

// Six rows per bonus colour, worth 1 to 3 points. The sixth of each colour costs six of its own
// colour: t2_k_6 asks for 6 black and gives a black bonus.
constexpr std::array<CardRow, 30> kTier2 = {{
    {"t2_k_1", Gem::black, 1, {0, 2, 2, 0, 3}}, {"t2_k_2", Gem::black, 1, {2, 0, 3, 0, 3}},
    {"t2_k_3", Gem::black, 2, {0, 1, 4, 2, 0}}, {"t2_k_4", Gem::black, 2, {0, 0, 5, 3, 0}},
    {"t2_k_5", Gem::black, 2, {0, 0, 0, 0, 5}}, {"t2_k_6", Gem::black, 3, {6, 0, 0, 0, 0}},
    {"t2_u_1", Gem::blue, 1, {0, 2, 2, 3, 0}},  {"t2_u_2", Gem::blue, 1, {3, 2, 3, 0, 0}},
    {"t2_u_3", Gem::blue, 2, {0, 3, 0, 0, 5}},  {"t2_u_4", Gem::blue, 2, {4, 0, 0, 1, 2}},
    {"t2_u_5", Gem::blue, 2, {0, 5, 0, 0, 0}},  {"t2_u_6", Gem::blue, 3, {0, 6, 0, 0, 0}},
    {"t2_w_1", Gem::white, 1, {2, 0, 3, 2, 0}}, {"t2_w_2", Gem::white, 1, {0, 3, 0, 3, 2}},
    {"t2_w_3", Gem::white, 2, {2, 0, 1, 4, 0}}, {"t2_w_4", Gem::white, 2, {3, 0, 0, 5, 0}},
    {"t2_w_5", Gem::white, 2, {0, 0, 0, 5, 0}}, {"t2_w_6", Gem::white, 3, {0, 0, 0, 0, 6}},
    {"t2_g_1", Gem::green, 1, {0, 0, 2, 3, 3}}, {"t2_g_2", Gem::green, 1, {2, 3, 0, 0, 2}},
    {"t2_g_3", Gem::green, 2, {1, 2, 0, 0, 4}}, {"t2_g_4", Gem::green, 2, {0, 5, 3, 0, 0}},
    {"t2_g_5", Gem::green, 2, {0, 0, 5, 0, 0}}, {"t2_g_6", Gem::green, 3, {0, 0, 6, 0, 0}},
    {"t2_r_1", Gem::red, 1, {3, 0, 0, 2, 2}},   {"t2_r_2", Gem::red, 1, {3, 3, 0, 2, 0}},
    {"t2_r_3", Gem::red, 2, {0, 4, 2, 0, 1}},   {"t2_r_4", Gem::red, 2, {5, 0, 0, 0, 3}},
    {"t2_r_5", Gem::red, 2, {5, 0, 0, 0, 0}},   {"t2_r_6", Gem::red, 3, {0, 0, 0, 6, 0}},
}};

// Four rows per bonus colour, worth 3, 4, 4 and 5 points in that order.
constexpr std::array<CardRow, 20> kTier3 = {{
    {"t3_k_1", Gem::black, 3, {0, 3, 5, 3, 3}}, {"t3_k_2", Gem::black, 4, {0, 0, 0, 7, 0}},
    {"t3_k_3", Gem::black, 4, {3, 0, 0, 3, 6}}, {"t3_k_4", Gem::black, 5, {3, 0, 0, 7, 0}},
    {"t3_u_1", Gem::blue, 3, {3, 3, 0, 3, 5}},  {"t3_u_2", Gem::blue, 4, {0, 0, 0, 0, 7}},
    {"t3_u_3", Gem::blue, 4, {3, 3, 0, 0, 6}},  {"t3_u_4", Gem::blue, 5, {0, 3, 0, 0, 7}},
    {"t3_w_1", Gem::white, 3, {3, 3, 3, 5, 0}}, {"t3_w_2", Gem::white, 4, {7, 0, 0, 0, 0}},
    {"t3_w_3", Gem::white, 4, {6, 0, 0, 3, 3}}, {"t3_w_4", Gem::white, 5, {7, 0, 0, 0, 3}},
    {"t3_g_1", Gem::green, 3, {3, 3, 0, 5, 3}}, {"t3_g_2", Gem::green, 4, {0, 7, 0, 0, 0}},
    {"t3_g_3", Gem::green, 4, {0, 6, 3, 0, 3}}, {"t3_g_4", Gem::green, 5, {0, 7, 3, 0, 0}},
    {"t3_r_1", Gem::red, 3, {3, 5, 3, 0, 3}},   {"t3_r_2", Gem::red, 4, {0, 0, 7, 0, 0}},
    {"t3_r_3", Gem::red, 4, {0, 3, 6, 3, 0}},   {"t3_r_4", Gem::red, 5, {0, 0, 7, 3, 0}},
}};

}  // namespace

// The list is built on the first call and lives until the program ends, so a caller can hold a
// reference or pointer to it, as unseenCards does. Initialisation of a local static is
// thread-safe, so concurrent first calls build it once.
const std::vector<GlimmoraCard>& StandardDeckData::tier1() {
  static const std::vector<GlimmoraCard> cards = buildTier(1, kTier1);
  return cards;
}

const std::vector<GlimmoraCard>& StandardDeckData::tier2() {
  static const std::vector<GlimmoraCard> cards = buildTier(2, kTier2);
  return cards;
}

const std::vector<GlimmoraCard>& StandardDeckData::tier3() {
  static const std::vector<GlimmoraCard> cards = buildTier(3, kTier3);
  return cards;
}

// Requirements count bonuses, not tokens: the engine compares them with the player's bonuses when
// a turn ends. n_0 to n_4 ask for four each of two colours, n_5 to n_9 for three each of three.
const std::vector<Noble>& StandardDeckData::nobles() {
  static const std::vector<Noble> nobles = {
      Noble("n_0", 3, {{Gem::green, 4}, {Gem::red, 4}}),
      Noble("n_1", 3, {{Gem::white, 4}, {Gem::blue, 4}}),
      Noble("n_2", 3, {{Gem::black, 4}, {Gem::white, 4}}),
      Noble("n_3", 3, {{Gem::green, 4}, {Gem::blue, 4}}),
      Noble("n_4", 3, {{Gem::black, 4}, {Gem::green, 4}}),
      Noble("n_5", 3, {{Gem::black, 3}, {Gem::red, 3}, {Gem::white, 3}}),
      Noble("n_6", 3, {{Gem::green, 3}, {Gem::blue, 3}, {Gem::red, 3}}),
      Noble("n_7", 3, {{Gem::green, 3}, {Gem::blue, 3}, {Gem::white, 3}}),
      Noble("n_8", 3, {{Gem::black, 3}, {Gem::blue, 3}, {Gem::white, 3}}),
      Noble("n_9", 3, {{Gem::black, 3}, {Gem::red, 3}, {Gem::green, 3}}),
  };
  return nobles;
}

std::vector<GlimmoraCard> StandardDeckData::allCards() {
  std::vector<GlimmoraCard> cards;
  // Room for 40 + 30 + 20 = 90 cards, so the inserts need no reallocation. The cards are copied,
  // so the caller can shuffle or shrink the list without touching the shared tiers.
  cards.reserve(tier1().size() + tier2().size() + tier3().size());
  for (const auto* tier : {&tier1(), &tier2(), &tier3()}) {
    cards.insert(cards.end(), tier->begin(), tier->end());
  }
  return cards;
}

}  // namespace glimmora
