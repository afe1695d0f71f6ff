// Ranking the seats of a finished game.
#include "glimmora_server/game_standings.h"

#include <algorithm>

#include "glimmora_server/state_text/json_text.h"

namespace glimmora {

// The views point at string literals, so a Standing can keep one as its result without owning it.
std::string_view seatOutName(SeatOut out) {
  switch (out) {
    case SeatOut::resigned:
      return "resigned";
    case SeatOut::away:
      return "away";
    case SeatOut::none:
      break;
  }
  return {};
}

// Compares with seatOutName, so both directions share one spelling; empty or unknown text gives
// nullopt.
std::optional<SeatOut> seatOutFromName(std::string_view name) {
  for (SeatOut out : {SeatOut::resigned, SeatOut::away}) {
    if (seatOutName(out) == name) {
      return out;
    }
  }
  return std::nullopt;
}

// Takes the highest order given so far plus one: with orders 1 and 2 present, the next seat gets
// 3. The new standing also clears skipped. The index is not checked, so seat must be below size().
void SeatStandings::goOut(std::size_t seat, SeatOut why) {
  int order = 0;
  for (const SeatStanding& standing : seats_) {
    order = std::max(order, standing.outOrder);
  }
  seats_[seat] = SeatStanding{why, order + 1, false};
}

std::size_t SeatStandings::inGame() const {
  return static_cast<std::size_t>(std::count_if(
      seats_.begin(), seats_.end(), [](const SeatStanding& s) { return s.out == SeatOut::none; }));
}

std::vector<Standing> standingsOf(const GameState& state, const SeatStandings& seats) {
  const auto& players = state.playerStates();
  std::vector<std::size_t> order;
  // Stops at the shorter of the two lists, since the sort below indexes both.
  for (std::size_t seat = 0; seat < players.size() && seat < seats.size(); ++seat) {
    order.push_back(seat);
  }
  auto points = [&](std::size_t seat) { return players[seat].score(); };
  auto cards = [&](std::size_t seat) { return players[seat].purchasedCards().size(); };
  // Stable: seats that tie keep their seat order.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    if (seats.isOut(a) != seats.isOut(b)) {
      return !seats.isOut(a);
    }
    // Both seats are out here; the higher outOrder, the later exit, goes first.
    if (seats.isOut(a)) {
      return seats[a].outOrder > seats[b].outOrder;
    }
    if (points(a) != points(b)) {
      return points(a) > points(b);
    }
    return cards(a) < cards(b);
  });
  std::vector<Standing> standings;
  for (std::size_t i = 0; i < order.size(); ++i) {
    std::size_t seat = order[i];
    int place = static_cast<int>(i) + 1;
    // Seats out of the game never share a place. The seat ahead of one still in the game is in the
    // game too, as the sort puts those first. With equal cards, points 15, 15, 12 give places 1,
    // 1, 3.
    if (i > 0 && !seats.isOut(seat)) {
      std::size_t ahead = order[i - 1];
      if (points(ahead) == points(seat) && cards(ahead) == cards(seat)) {
        place = standings.back().place;
      }
    }
    // Being out is tested before the place, so a seat ranked first when all are out is not "won".
    std::string_view result = seats.isOut(seat) ? seatOutName(seats[seat].out)
                              : place == 1      ? std::string_view("won")
                                                : std::string_view("lost");
    standings.push_back(Standing{players[seat].playerId(), place, points(seat),
                                 static_cast<int>(cards(seat)), result});
  }
  return standings;
}

std::string standingsText(const std::vector<Standing>& standings) {
  using namespace json_text;
  std::string out = "[";
  for (const Standing& standing : standings) {
    // A length of 1 means only the bracket is there, so the first entry gets no comma.
    if (out.size() > 1) {
      out += ',';
    }
    out += R"({"playerId":)";
    appendString(out, standing.playerId);
    out += R"(,"place":)";
    appendInt(out, standing.place);
    out += R"(,"points":)";
    appendInt(out, standing.points);
    out += R"(,"cards":)";
    appendInt(out, standing.cards);
    out += R"(,"result":)";
    appendString(out, standing.result);
    out += '}';
  }
  out += ']';
  return out;
}

}  // namespace glimmora
