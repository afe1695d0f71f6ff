// Counting a claim's answers.
#include "glimmora_server/claim_vote.h"

#include <algorithm>

#include "glimmora_server/state_text/json_text.h"

namespace glimmora {

namespace {

bool among(const std::vector<std::string>& voters, const std::string& id) {
  return std::find(voters.begin(), voters.end(), id) != voters.end();
}

}  // namespace

// A changed answer is overwritten where it stands, so a voter has one entry and keeps the place of
// their first answer in votesText().
void ClaimVote::vote(const std::string& voter, bool end) {
  for (auto& [who, chose] : votes_) {
    if (who == voter) {
      chose = end;
      return;
    }
  }
  votes_.emplace_back(voter, end);
}

ClaimVote::Outcome ClaimVote::outcome(const std::vector<std::string>& voters) const {
  std::size_t ends = 0;
  std::size_t carryOns = 0;
  for (const auto& [who, end] : votes_) {
    if (among(voters, who)) {
      ++(end ? ends : carryOns);
    }
  }
  // Doubling the count avoids a rounded half: of 4 voters, 2 ends give 4 > 4, no decision, while 3
  // give 6 > 4. With no voters neither majority holds and 0 + 0 == 0 makes the claim undecided.
  if (2 * ends > voters.size()) {
    return Outcome::end;
  }
  if (2 * carryOns > voters.size()) {
    return Outcome::carryOn;
  }
  return ends + carryOns == voters.size() ? Outcome::undecided : Outcome::open;
}

std::string ClaimVote::votesText(const std::vector<std::string>& voters) const {
  std::string out = "{";
  for (const auto& [who, end] : votes_) {
    if (!among(voters, who)) {
      continue;
    }
    // Skipped votes make an index useless here; text beyond the opening brace shows a member came
    // before.
    if (out.size() > 1) {
      out += ',';
    }
    json_text::appendString(out, who);
    out += ':';
    json_text::appendString(out, end ? "end" : "continue");
  }
  out += '}';
  return out;
}

}  // namespace glimmora
