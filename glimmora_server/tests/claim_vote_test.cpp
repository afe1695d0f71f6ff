// A claim is decided by more than half of the players who may answer it now; once all of them
// answered without such a majority it is undecided.
#include <gtest/gtest.h>

#include "glimmora_server/claim_vote.h"

namespace glimmora {
namespace {

TEST(ClaimVoteTest, AMajorityOfTheVotersNowDecides) {
  using Outcome = ClaimVote::Outcome;
  struct Case {
    const char* name;
    // Voter and whether they answered "end", in order.
    std::vector<std::pair<std::string, bool>> votes;
    std::vector<std::string> voters;
    Outcome outcome;
  };
  const std::vector<Case> cases = {
      {"the only one left", {{"a", true}}, {"a"}, Outcome::end},
      {"one of two", {{"a", true}}, {"a", "b"}, Outcome::open},
      {"two of two", {{"a", false}, {"b", false}}, {"a", "b"}, Outcome::carryOn},
      {"split", {{"a", true}, {"b", false}}, {"a", "b"}, Outcome::undecided},
      {"two of three", {{"a", true}, {"c", true}}, {"a", "b", "c"}, Outcome::end},
      {"a changed answer counts once", {{"a", true}, {"a", false}}, {"a", "b"}, Outcome::open},
      {"a voter who left does not count",
       {{"a", true}, {"gone", true}},
       {"a", "b", "c"},
       Outcome::open},
      {"nobody left to answer", {{"gone", true}}, {}, Outcome::undecided},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClaimVote vote(2, "away");
    for (const auto& [voter, end] : c.votes) {
      vote.vote(voter, end);
    }
    EXPECT_EQ(vote.outcome(c.voters), c.outcome);
  }
}

TEST(ClaimVoteTest, TellsTheVotesThatCount) {
  ClaimVote vote(1, "p1");
  vote.vote("p0", true);
  vote.vote("gone", false);
  vote.vote("p2", false);
  EXPECT_EQ(vote.votesText({"p0", "p2"}), R"({"p0":"end","p2":"continue"})");
}

}  // namespace
}  // namespace glimmora
