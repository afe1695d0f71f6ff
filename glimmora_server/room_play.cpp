// A room's game: the start, actions and time-outs, its turn clock and timers, and the saves
// that go with them.
#include "glimmora_server/room.h"

#include <algorithm>

#include "glimmora_server/player_directory.h"
#include "glimmora_server/server_log.h"
#include "glimmora_server/state_text/json_text.h"

namespace glimmora {

namespace {

constexpr const char* kMoveNotSaved =
    "The server could not save this move, so it was not played; try again";
constexpr const char* kStartNotSaved = "The server could not save the new game; try again";
constexpr const char* kStopping = "The server is shutting down; try again in a moment";

}  // namespace

void Room::start(std::shared_ptr<Connection> connection) {
  requestDeal(std::move(connection), false);
}

void Room::playAgain(std::shared_ptr<Connection> connection) {
  requestDeal(std::move(connection), true);
}

void Room::requestDeal(std::shared_ptr<Connection> connection, bool again) {
  post(
      std::move(connection), again ? "dealing a new game" : "starting the game",
      [this, again](const std::shared_ptr<Connection>& connection, const SharedCheckpoint& before) {
        std::string refusal =
            hostRefusal(seats_.of(connection.get()), again ? "Only the host can deal a new game"
                                                           : "Only the host can start the game");
        // Starting needs a room without a game, playing again one with a game. Start with a game
        // gives true != false, play again without one gives false != true, so both are refused.
        if (refusal.empty() && game_.has_value() != again) {
          refusal = again
                        ? "No game has been played in this room yet; the host starts the first one"
                        : "This room's game is over; the host may deal a new one with play_again";
        }
        if (refusal.empty() && seats_.size() < RoomSeats::kMinSeatsToStart) {
          refusal = again ? "At least 2 players are needed to play again"
                          : "At least 2 players are needed to start";
        }
        if (!refusal.empty()) {
          return connection->answer(makeError(refusal));
        }
        deal(connection, before);
      });
}

// Sets up the new game in memory first, then saves it; the players hear of it in the step given to
// commit(). If the save fails, `before` puts back what the room held and the host is answered with
// kStartNotSaved.
void Room::deal(const std::shared_ptr<Connection>& connection, const SharedCheckpoint& before) {
  game_.emplace(context_.deal(seats_.identities()));
  playersText_ = playersText(seats_.identities());
  SeatFrames started = startedFrames(fullTurn());
  // Taken out in a statement of its own: `started` is moved into the lambda in the call below, and
  // C++ leaves open in which order a call's arguments are evaluated.
  SharedStateText text = started.whole.state;
  commit(
      "starting the game", RoomStatus::playing, fullTurn(), std::move(text),
      [this, connection, started = std::move(started)] {
        logEvent("game started with " + std::to_string(seats_.size()) + " players");
        shown_ = started.whole.state;
        // The log of a game before this one is not this game's.
        gameLog_ = RoomLog();
        lobbyTimer_.cancel();
        seatGraceTimer_.cancel();
        seats_.keepEveryone();
        broadcast(started, connection.get());
        // The turn is timed from here, after the write, so a slow save takes nothing from the
        // first player's time.
        armTurnTimer(fullTurn());
      },
      before, connection, kStartNotSaved);
}

void Room::act(std::shared_ptr<Connection> connection, Json action) {
  post(std::move(connection), "applying an action",
       [this, action = std::move(action)](const std::shared_ptr<Connection>& connection,
                                          const SharedCheckpoint& before) mutable {
         Seat* seat = seats_.of(connection.get());
         std::optional<GameState> previous;
         std::optional<std::string> refusal;
         if (closed_) {
           refusal = kStopping;
         } else if (seat == nullptr) {
           refusal = "Join a room first";
         } else if (!game_) {
           refusal = "Game has not started";
         } else {
           // Copied before apply() changes the game: the log later derives the move's events from
           // the two states.
           previous = game_->state();
           refusal = game_->apply(seat->identity.uuid(), std::move(action));
         }
         if (refusal) {
           return connection->answer(makeError(*refusal));
         }
         SeatFrames update = updateFrames(fullTurn());
         SharedStateText text = update.whole.state;
         commit(
             "applying an action", gameStatus(), fullTurn(), std::move(text),
             [this, connection, update = std::move(update), previous = std::move(*previous)] {
               afterStateChange(update, connection.get());
               // Read here, not captured: other steps wait while the save is in flight, so this is
               // still the state the move made.
               gameLog_.afterMove(previous, game_->state());
             },
             before, connection, kMoveNotSaved);
       });
}

// Builds the record from the room as it is now, so the change must already be made.
// shared_from_this() keeps the room alive until the store answers, and with it the `this` held by
// `tell` and the undo. Without a checkpoint there is no undo.
void Room::commit(const char* what, RoomStatus status, std::chrono::milliseconds turnLeft,
                  SharedStateText stateText, RoomJournal::Step tell, SharedCheckpoint before,
                  std::shared_ptr<Connection> asking, const char* notSaved,
                  RoomJournal::Stored stored) {
  RoomJournal::Step undo;
  if (before) {
    undo = [this, before = std::move(before)] { restore(*before); };
  }
  journal_.commit(
      shared_from_this(),
      RoomJournal::Change{what, record(status, turnLeft, std::move(stateText)), std::move(tell),
                          std::move(undo), std::move(asking), notSaved, std::move(stored)});
}

// Saves without changing the game, so it reuses shown_, the text of the state last told. With no
// `notSaved` text the journal runs `done` even when the write fails; whether the record was
// written is told by `stored` alone.
void Room::saveThen(const char* what, RoomStatus status, std::function<void()> done,
                    RoomJournal::Stored stored) {
  bool handedOver = false;
  guarded(nullptr, what, [&] {
    // `done` and `stored` are passed as copies, because both are needed below when commit() throws
    // before handing over.
    commit(what, status, turnLeft(), shown_, done, nullptr, nullptr, nullptr, stored);
    handedOver = true;
  });
  if (!handedOver) {
    if (stored) {
      stored(false);
    }
    done();
  }
}

// Needs game_ to be set. The token hashes are looked up anew for each record, so saving again with
// the game unchanged is enough to store a new token.
RoomRecord Room::record(RoomStatus status, std::chrono::milliseconds turnLeft,
                        SharedStateText stateText) const {
  RoomRecord record;
  record.roomId = id_;
  record.status = status;
  record.turnSeconds = turnSeconds_;
  record.awayLimitSeconds = awayLimitSeconds_;
  // A deadline that has passed but not yet fired gives a negative time. With a turn of 60000 ms,
  // -15 is stored as 0 and 60020 as 60000.
  record.turnMillisLeft = std::clamp<std::int64_t>(turnLeft.count(), 0, fullTurn().count());
  for (const Seat& seat : seats_) {
    std::size_t index = record.seats.size();
    record.seats.push_back(
        SeatRecord{seat.identity, context_.players.tokenHash(seat.identity.uuid()),
                   index < game_->seats().size() ? game_->seats()[index] : SeatStanding{}});
  }
  record.state = game_->state();
  record.piles = game_->piles();
  record.stateText = std::move(stateText);
  return record;
}

RoomStatus Room::gameStatus() const {
  return game_->finished() ? RoomStatus::finished : RoomStatus::playing;
}

// A stopped clock answers first, since its deadline is cancelled and no longer tells the time. The
// result can fall below zero when the deadline is just past; record() clamps it.
std::chrono::milliseconds Room::turnLeft() const {
  if (stoppedTurnLeft_) {
    return *stoppedTurnLeft_;
  }
  std::optional<Deadline::Clock::time_point> expiry = turnDeadline_.expiry();
  if (!expiry) {
    // The turn has run out, or no game is being played.
    return std::chrono::milliseconds(0);
  }
  return std::chrono::duration_cast<std::chrono::milliseconds>(*expiry - Deadline::Clock::now());
}

// A second call returns early, so it cannot overwrite the time already kept. The time is read
// before the deadline is cancelled, because turnLeft() works from the deadline's expiry.
void Room::stopClock() {
  if (stoppedTurnLeft_ || !game_ || game_->finished()) {
    return;
  }
  stoppedTurnLeft_ = turnLeft();
  turnDeadline_.cancel();
  // A time-out already waiting behind a save must not pass the turn either.
  ++turnGeneration_;
  logEvent("nobody connected: the turn's clock stops with " +
           std::to_string(stoppedTurnLeft_->count()) + " ms left");
}

void Room::restartClock() {
  if (!stoppedTurnLeft_) {
    return;
  }
  std::chrono::milliseconds left = *stoppedTurnLeft_;
  // Cleared before arming: while it is set, passIfDue() holds back a pass and turnLeft() reports
  // the stopped time.
  stoppedTurnLeft_.reset();
  if (game_ && !game_->finished()) {
    armTurnTimer(left);
  }
}

void Room::resume(std::chrono::milliseconds turnLeft) {
  boost::asio::post(strand_, [self = shared_from_this(), turnLeft] {
    self->guarded(nullptr, "resuming a restored game", [&] {
      // Nobody is back yet: the clock waits for the first player, as after everyone dropped.
      self->stoppedTurnLeft_ = turnLeft;
      self->armAbandonTimer();
    });
  });
}

// `done` runs without a save when the room is closed or has no game in progress. Otherwise the
// whole game is written again, because the token hashes are part of its record.
void Room::keepTokens(std::function<void()> done) {
  boost::asio::post(strand_, [self = shared_from_this(), done = std::move(done)]() mutable {
    self->journal_.whenIdle([self, done = std::move(done)]() mutable {
      if (self->closed_ || !self->game_ || self->game_->finished()) {
        return done();
      }
      self->saveThen("saving a new token", RoomStatus::playing, std::move(done));
    });
  });
}

void Room::shutdown(RoomJournal::Stored saved) {
  boost::asio::post(strand_, [self = shared_from_this(), saved = std::move(saved)]() mutable {
    self->journal_.whenIdle([self, saved = std::move(saved)]() mutable {
      bool keep = !self->closed_ && self->game_ && !self->game_->finished();
      self->closed_ = true;
      if (keep) {
        // With the time the turn has left: the time the server is down does not count.
        self->saveThen(
            "saving the game at shutdown", RoomStatus::playing, [] {}, std::move(saved));
      } else {
        saved(true);
      }
      // Comes after saveThen(), which builds the record at once from the seats and the turn's
      // deadline; clearing them first would save a game without its seats.
      self->stopTimers();
      self->seats_.clear();
    });
  });
}

// Does not wait for the journal to be idle, since a save that is never answered would hold it up
// for ever. The dropped steps hold shared pointers to the room, which holds the journal, so
// dropping them also breaks that cycle.
void Room::release() {
  boost::asio::post(strand_, [self = shared_from_this()] {
    self->closed_ = true;
    self->journal_.dropWaiting();
    self->stopTimers();
    self->seats_.clear();
  });
}

SeatFrames Room::startedFrames(std::chrono::milliseconds turnEndsIn) {
  return frameWriter_.started(game_->state(), turnSeconds_, playersText_,
                              game_->finished() ? std::chrono::milliseconds(0) : turnEndsIn,
                              stateMore());
}

// `more` holds extra JSON fields, each starting with a comma, such as ,"timedOut":"id".
// stateMore() keeps the same form, so the pieces can simply be joined.
SeatFrames Room::updateFrames(std::chrono::milliseconds turnEndsIn, std::string more) {
  more += stateMore();
  return frameWriter_.update(game_->state(), playersText_,
                             game_->finished() ? std::chrono::milliseconds(0) : turnEndsIn, more);
}

std::string Room::stateMore() const {
  std::string more = R"(,"seats":)" + presenceText();
  if (game_->finished()) {
    more += R"(,"standings":)";
    more += standingsText(game_->standings());
  }
  return more;
}

std::string Room::presenceText() const {
  const auto now = RoomSeats::Clock::now();
  std::string text = "[";
  for (const Seat& seat : seats_) {
    if (text.size() > 1) {
      text += ',';
    }
    text += R"({"playerId":)";
    json_text::appendString(text, seat.identity.uuid());
    text += R"(,"connected":)";
    json_text::appendBool(text, seat.connection != nullptr);
    if (!seat.connection && seat.awaySince) {
      text += R"(,"awayForMs":)";
      json_text::appendInt(
          text,
          std::chrono::duration_cast<std::chrono::milliseconds>(now - *seat.awaySince).count());
    }
    // After the end the seats may change; the standings tell who went out of the game.
    std::size_t index = seats_.indexOf(seat);
    if (playing() && index < game_->seats().size()) {
      const SeatStanding& standing = game_->seats()[index];
      if (standing.out != SeatOut::none) {
        text += R"(,"out":)";
        json_text::appendString(text, seatOutName(standing.out));
      }
      if (standing.skipped) {
        text += R"(,"skipped":true)";
      }
    }
    text += '}';
  }
  text += ']';
  return text;
}

void Room::tellPresence(const char* kind, const std::string& playerId) {
  gameLog_.seatEvent(kind, playerId);
  Json data = Json::object();
  data["kind"] = kind;
  data["playerId"] = playerId;
  OutgoingMessage event = makeMessage("game_event", std::move(data));
  for (const Seat& seat : seats_) {
    if (seat.connection && seat.identity.uuid() != playerId) {
      seat.connection->send(event);
    }
  }
  announceRoster();
  reviewClaim();
}

// Runs once the journal has settled the save, so shown_ stays in step with what the players are
// sent, and a later save without a move can reuse it.
void Room::afterStateChange(const SeatFrames& update, Connection* asking) {
  shown_ = update.whole.state;
  broadcast(update, asking);
  if (game_->finished()) {
    afterGameOver();
  } else {
    armTurnTimer(fullTurn());
  }
}

// Raising the generation makes a time-out still queued for the previous turn stale:
// onTurnTimeout() returns when its number differs.
void Room::armTurnTimer(std::chrono::milliseconds length) {
  ++turnGeneration_;
  turnDeadline_.expiresAfter(length, shared_from_this());
  passIfDue();
}

// The posted pass carries the raised generation. If arming made it 7, this makes it 8; should
// another turn be armed first, the number is 9 and the pass does nothing. With the clock stopped,
// skipped turns wait for restartClock() too.
void Room::passIfDue() {
  if (!game_ || !game_->turnPassesAtOnce() || stoppedTurnLeft_) {
    return;
  }
  // The deadline must go, since onTurnDeadline() takes whatever generation is current and would
  // pass this turn as timed out.
  turnDeadline_.cancel();
  // After the step that made it due, as a step of its own: each pass is saved and told as one.
  boost::asio::post(strand_, [self = shared_from_this(), generation = ++turnGeneration_] {
    self->whenIdle("passing a skipped turn",
                   [generation](Room& room) { room.onTurnTimeout(generation, true); });
  });
}

// The generation is taken when the deadline fires, not when the step runs. Say it fires at 5 while
// a move is being saved: telling that move arms the next turn at 6, and the waiting time-out,
// still carrying 5, leaves the new turn alone.
void Room::onTurnDeadline() {
  whenIdle("passing a timed-out turn",
           [generation = turnGeneration_](Room& room) { room.onTurnTimeout(generation, false); });
}

void Room::onTurnTimeout(std::uint64_t generation, bool skipped) {
  if (closed_ || generation != turnGeneration_ || !game_ || game_->finished()) {
    return;
  }
  // Taken before timeout() changes the game. As the pass cannot be refused, it serves to undo only
  // when telling the players throws.
  auto before = std::make_shared<const Checkpoint>(checkpoint());
  GameState previous = game_->state();
  const std::string passed =
      previous.players()[static_cast<std::size_t>(previous.turnIndex())].uuid();
  game_->timeout();
  // Unlike a player's move, a pass the server plays cannot be refused: should its save fail
  // (which is logged), the game goes on, and the room's next save writes the whole game again.
  std::string more = skipped ? R"(,"skipped":)" : R"(,"timedOut":)";
  json_text::appendString(more, passed);
  SeatFrames update = updateFrames(fullTurn(), std::move(more));
  SharedStateText text = update.whole.state;
  commit(
      skipped ? "passing a skipped turn" : "passing a timed-out turn", gameStatus(), fullTurn(),
      std::move(text),
      [this, update = std::move(update), previous = std::move(previous), skipped] {
        afterStateChange(update);
        gameLog_.afterMove(previous, game_->state(), skipped ? "skipped" : "timedOut");
      },
      std::move(before));
}

// Arming again restarts the wait: expires_after() cancels the pending one, whose handler then gets
// an error and does nothing.
void Room::armAbandonTimer() {
  abandonTimer_.expires_after(context_.limits.abandonedRoomTimeout);
  abandonTimer_.async_wait([self = shared_from_this()](boost::system::error_code error) {
    if (!error) {
      self->whenIdle("closing an abandoned room", [](Room& room) {
        // Checked when the step runs, as a player may have come back while it waited behind a
        // save.
        if (room.seats_.anyoneConnected() || room.closed_) {
          return;
        }
        if (room.game_ && !room.game_->finished()) {
          // Not restored at the next start; kept in the data file like a finished game.
          room.saveThen("saving an abandoned game", RoomStatus::abandoned, [] {});
        }
        room.close("abandoned");
      });
    }
  });
}

// A pending abandon wait holds a shared pointer to the room; cancelling ends it, so the room need
// not outlast the timer.
void Room::stopTimers() {
  turnDeadline_.cancel();
  abandonTimer_.cancel();
  lobbyTimer_.cancel();
  seatGraceTimer_.cancel();
  claimTimer_.cancel();
}

}  // namespace glimmora
