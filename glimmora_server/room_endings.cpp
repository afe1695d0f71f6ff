// How a game ends apart from its rules: a player resigns, or the players still at the table
// claim the seat of one who has been away too long; and what the room becomes at the end.
#include "glimmora_server/room.h"

#include "glimmora_server/server_log.h"
#include "glimmora_server/state_text/json_text.h"

namespace glimmora {

namespace {

constexpr const char* kStopping = "The server is shutting down; try again in a moment";
constexpr const char* kNotSaved = "The server could not save this, so nothing changed; try again";

// Why a request about the game under way is refused; empty when it is not.
std::string gameRefusal(bool closed, bool seated, bool dealt, bool finished) {
  // The first reason that applies wins, and the order matters: callers pass `finished` as false
  // when no game was dealt, so `dealt` has to be tested before it.
  if (closed) {
    return kStopping;
  }
  if (!seated) {
    return "Join a room first";
  }
  if (!dealt) {
    return "Game has not started";
  }
  if (finished) {
    return "The game is over";
  }
  return {};
}

}  // namespace

// The resignation is applied to the game first and told to the table only from the step `commit`
// runs after the save; `before` is what a failed save goes back to.
void Room::resign(std::shared_ptr<Connection> connection) {
  post(std::move(connection), "resigning",
       [this](const std::shared_ptr<Connection>& connection, const SharedCheckpoint& before) {
         Seat* seat = seats_.of(connection.get());
         std::string refusal =
             gameRefusal(closed_, seat != nullptr, game_.has_value(), game_ && game_->finished());
         // The 0 for a missing seat is only a filler: without a seat the refusal is already set,
         // so the index is never used.
         const std::size_t index = seat != nullptr ? seats_.indexOf(*seat) : 0;
         if (refusal.empty() && game_->seats().isOut(index)) {
           refusal = "You have already resigned";
         }
         if (!refusal.empty()) {
           return connection->answer(makeError(refusal));
         }
         const std::string playerId = seat->identity.uuid();
         game_->resign(index);
         std::optional<SeatFrames> update;
         // Resigning changes the seats' standings, not the engine's state, so the text last sent
         // still fits. Only when the resignation leaves at most one seat in the game does the
         // state become finished and need new text.
         SharedStateText text = shown_;
         if (game_->finished()) {
           // The frames are made before the save and kept for the step after it, so the text that
           // is saved is the same one the players are then sent.
           update = updateFrames(fullTurn());
           text = update->whole.state;
         }
         commit(
             "resigning", gameStatus(), turnLeft(), std::move(text),
             [this, connection, playerId, update = std::move(update)] {
               logEvent(ServerLog::quote(playerId) + " resigned");
               gameLog_.seatEvent("resigned", playerId);
               Json data = Json::object();
               data["kind"] = "resigned";
               data["playerId"] = playerId;
               // This broadcast is the answer to the request; the ones after it are not given the
               // connection, so the player is answered once.
               broadcast(makeMessage("game_event", std::move(data)), connection.get());
               if (update) {
                 afterStateChange(*update);
               } else {
                 // The game goes on with one player fewer: the turn may now be one to pass without
                 // waiting, and an open claim has lost a possible voter, which can decide it.
                 announceRoster();
                 passIfDue();
                 reviewClaim();
               }
             },
             before, connection, kNotSaved);
       });
}

void Room::claim(std::shared_ptr<Connection> connection, ClaimRequest request) {
  post(std::move(connection), "claiming a seat",
       [this, request](const std::shared_ptr<Connection>& connection,
                       const SharedCheckpoint& before) {
         Seat* seat = seats_.of(connection.get());
         std::string refusal =
             gameRefusal(closed_, seat != nullptr, game_.has_value(), game_ && game_->finished());
         if (refusal.empty()) {
           // `claimRefusal` takes the seat by reference, so it may be called only after
           // `gameRefusal` has ruled out a missing seat and a missing game.
           refusal = claimRefusal(*seat, request);
         }
         if (!refusal.empty()) {
           return connection->answer(makeError(refusal));
         }
         const Seat& claimed = *(seats_.begin() + static_cast<std::ptrdiff_t>(request.seat));
         // The first request opens the claim and also counts as its first vote. The timer is armed
         // only here, so later votes do not extend the time.
         if (!claim_) {
           claim_.emplace(request.seat, claimed.identity.uuid());
           logEvent(ServerLog::quote(seat->identity.uuid()) + " claims the seat of " +
                    ServerLog::quote(claimed.identity.uuid()));
           armClaimTimer();
         }
         claim_->vote(seat->identity.uuid(), request.end);
         reviewClaim(connection, before);
       });
}

std::string Room::claimRefusal(const Seat& asking, const ClaimRequest& request) const {
  if (game_->seats().isOut(seats_.indexOf(asking))) {
    return "You have resigned from this game";
  }
  // This range check comes before every use of `request.seat` as an index, here and in `claim`.
  if (request.seat >= seats_.size()) {
    return "There is no seat " + std::to_string(request.seat) + " at this table";
  }
  const Seat& claimed = *(seats_.begin() + static_cast<std::ptrdiff_t>(request.seat));
  const std::string name = ServerLog::quote(claimed.identity.name());
  // Both references point into `seats_`, so comparing addresses tells whether they are the same
  // seat.
  if (&claimed == &asking) {
    return "You cannot claim your own seat";
  }
  if (game_->seats().isOut(request.seat)) {
    return name + " is out of the game already";
  }
  if (claimed.connection || !claimed.awaySince) {
    return name + " is connected";
  }
  if (claim_ && claim_->seat() != request.seat) {
    return "A claim on " +
           ServerLog::quote(
               (seats_.begin() + static_cast<std::ptrdiff_t>(claim_->seat()))->identity.name()) +
           " is being decided first";
  }
  // Applies only to opening a claim. For a skipped seat a claim to end the game may still be
  // opened, and once it is open, voting to carry on is a valid answer.
  if (!claim_ && !request.end && game_->seats()[request.seat].skipped) {
    return name + "'s turns already pass while they are away";
  }
  using namespace std::chrono;
  const auto away = RoomSeats::Clock::now() - *claimed.awaySince;
  const auto limit = seconds(awayLimitSeconds_);
  if (away < limit) {
    // Rounded up: "in 0 s" would not be true yet.
    auto left = duration_cast<milliseconds>(limit - away).count();
    return name + " can be claimed in " + std::to_string((left + 999) / 1000) + " s";
  }
  return {};
}

// Worked out afresh at each review, so a player who drops or resigns no longer counts, and one who
// returns does. The claimed seat is not among them while its player is away.
std::vector<std::string> Room::claimVoters() const {
  std::vector<std::string> voters;
  for (const Seat& seat : seats_) {
    if (seat.connection && !game_->seats().isOut(seats_.indexOf(seat))) {
      voters.push_back(seat.identity.uuid());
    }
  }
  return voters;
}

void Room::reviewClaim(const std::shared_ptr<Connection>& asking, const SharedCheckpoint& before) {
  if (!claim_) {
    return;
  }
  const Seat& claimed = *(seats_.begin() + static_cast<std::ptrdiff_t>(claim_->seat()));
  // The claim has lost its object: the game is over, or the player is back. A finished game gives
  // "lapsed" even if that player is connected.
  if (!playing() || claimed.connection) {
    // The announcement reads the seat and the votes from `claim_`, so it has to come before the
    // reset.
    announceClaim(playing() ? "back" : "lapsed", asking.get());
    claim_.reset();
    claimTimer_.cancel();
    return;
  }
  switch (claim_->outcome(claimVoters())) {
    case ClaimVote::Outcome::open:
      // Still undecided with votes to come: the claim and its running timer stay as they are.
      return announceClaim("open", asking.get());
    case ClaimVote::Outcome::undecided:
      announceClaim("undecided", asking.get());
      claim_.reset();
      claimTimer_.cancel();
      return;
    case ClaimVote::Outcome::end:
      return carryOutClaim(true, asking, before);
    case ClaimVote::Outcome::carryOn:
      return carryOutClaim(false, asking, before);
  }
}

void Room::carryOutClaim(bool end, const std::shared_ptr<Connection>& asking,
                         const SharedCheckpoint& before) {
  // Copied out because the step after the save needs the player's id for the log.
  const std::size_t seat = claim_->seat();
  const std::string playerId = claim_->playerId();
  // Those who decided, as they were before the game ended.
  std::vector<std::string> voters = claimVoters();
  std::optional<SeatFrames> update;
  SharedStateText text = shown_;
  if (end) {
    // Every seat whose player is gone goes out with it: the claimed one, then any skipped.
    std::vector<std::size_t> away{seat};
    // With seat 2 claimed, seat 1 away and skipped, and seat 3 away but not skipped, `away`
    // becomes {2, 1}; seat 3 stays in the game's standings.
    for (const Seat& other : seats_) {
      std::size_t index = seats_.indexOf(other);
      if (index != seat && !other.connection && game_->seats()[index].skipped) {
        away.push_back(index);
      }
    }
    game_->endWithout(away);
    update = updateFrames(fullTurn());
    text = update->whole.state;
  } else {
    // Only the standings change here, so the text in `shown_` is saved again as it is.
    game_->skip(seat, true);
  }
  // When a departure or a return settled the vote, `asking` is null and there is nobody to give
  // the not-saved message to.
  commit(
      "carrying out a claim", gameStatus(), turnLeft(), std::move(text),
      [this, end, playerId, asking, voters = std::move(voters), update = std::move(update)] {
        const char* decision = end ? "end" : "continue";
        logEvent("the seat of " + ServerLog::quote(playerId) + " was claimed: " + decision);
        gameLog_.seatEvent("claimed", playerId, decision);
        announceClaim(decision, asking.get(), voters);
        // The claim stays open until the save is written. It is closed before `afterStateChange`,
        // because `afterGameOver` announces a claim it still finds as "lapsed".
        claim_.reset();
        claimTimer_.cancel();
        if (update) {
          afterStateChange(*update);
        } else {
          // The seat just skipped may be the one whose turn it is, so the turn is checked at once.
          announceRoster();
          passIfDue();
        }
      },
      before, asking, asking ? kNotSaved : nullptr);
}

// Needs an open claim. The result is sent as given; closing the claim is left to the caller.
void Room::announceClaim(const char* result, Connection* asking,
                         std::optional<std::vector<std::string>> given) {
  using namespace json_text;
  // Once the game is over the default is an empty list, which is why `carryOutClaim` passes the
  // voters it noted before ending the game.
  std::vector<std::string> voters = given       ? std::move(*given)
                                    : playing() ? claimVoters()
                                                : std::vector<std::string>{};
  std::string text = R"({"type":"claim_vote","data":{"seat":)";
  appendInt(text, static_cast<std::int64_t>(claim_->seat()));
  text += R"(,"playerId":)";
  appendString(text, claim_->playerId());
  text += R"(,"votes":)";
  text += claim_->votesText(voters);
  text += R"(,"voters":)";
  text += std::to_string(voters.size());
  text += R"(,"result":)";
  appendString(text, result);
  text += "}}";
  broadcast(std::make_shared<const std::string>(std::move(text)), asking);
}

void Room::armClaimTimer() {
  claimTimer_.expires_after(context_.limits.claimVoteTimeout);
  // The handler holds the room alive while it waits, and the generation ties it to the claim it
  // was armed for.
  claimTimer_.async_wait([self = shared_from_this(),
                          generation = ++claimGeneration_](boost::system::error_code error) {
    // Cancelling or re-arming the timer ends the earlier wait with an error, and that wait must do
    // nothing.
    if (error) {
      return;
    }
    self->whenIdle("letting a claim lapse", [generation](Room& room) {
      // Cancelling cannot call back a handler that is already queued, and this step may also wait
      // behind a save. By then the claim may be decided, or a newer one open under another
      // generation.
      if (!room.claim_ || generation != room.claimGeneration_ || room.closed_) {
        return;
      }
      room.logEvent("the claim on " + ServerLog::quote(room.claim_->playerId()) + " lapsed");
      room.announceClaim("lapsed");
      room.claim_.reset();
    });
  });
}

void Room::afterGameOver() {
  turnDeadline_.cancel();
  // A time-out already waiting behind a save carries the old generation and so no longer matches.
  ++turnGeneration_;
  abandonTimer_.cancel();
  // Reached when the game ended some other way than by this claim, for instance by a resignation
  // or a winning move.
  if (claim_) {
    announceClaim("lapsed");
    claim_.reset();
    claimTimer_.cancel();
  }
  logEvent("game finished");
  // The room waits for a new game as a lobby does: the seats of players who are gone are kept a
  // while, and the room closes if nobody deals again in time.
  seats_.keepAwayUntil(RoomSeats::Clock::now() + context_.limits.lobbySeatGrace);
  // Armed after `keepAwayUntil`, since the timer waits for the times that call has just set.
  armSeatGrace();
  armLobbyTimer();
  announceRoster();
}

}  // namespace glimmora
