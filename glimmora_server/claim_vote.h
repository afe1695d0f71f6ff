// A claim on the seat of a player who has been away too long, decided by the players still at
// the table: each answers "end" (the seat goes out and the game is over) or "continue" (its
// turns pass at once until its player is back). A decision that more than half of them chose is
// taken; once all of them have answered without one, the claim is undecided. A plain table: the
// room runs its timer, says who may vote, and carries the decision out.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace glimmora {

class ClaimVote {
 public:
  enum class Outcome { open, end, carryOn, undecided };

  ClaimVote(std::size_t seat, std::string playerId) : seat_(seat), playerId_(std::move(playerId)) {}

  std::size_t seat() const { return seat_; }
  // The claimed seat's player.
  const std::string& playerId() const { return playerId_; }

  // The voter's answer, in place of any earlier one of theirs.
  void vote(const std::string& voter, bool end);
  // With `voters` the players who may vote now (the answers of others do not count).
  Outcome outcome(const std::vector<std::string>& voters) const;
  // The votes that count, in the order they came: {"p0":"end","p2":"continue"} as JSON text.
  std::string votesText(const std::vector<std::string>& voters) const;

 private:
  std::size_t seat_;
  std::string playerId_;
  // Voter and whether they chose "end"; at most one per voter.
  std::vector<std::pair<std::string, bool>> votes_;
};

}  // namespace glimmora
