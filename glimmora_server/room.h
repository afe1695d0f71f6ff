// One game room: its seats, the host's start, the authoritative game and its turn clock.
// Everything inside runs on the room's own strand; the public operations may be called from
// any thread and answer the connection that asked. Each of them is all-or-nothing: an
// unexpected error puts the seats and the game back as they were and closes the connection
// that asked, and the room goes on.
//
// Who sits where is a plain table (room_seats.h); saving before telling, and undoing what
// could not be saved, is the journal's (room_journal.h). With a room store, every change to a
// started game is saved before anyone hears of it: the start, each action and each time-out
// is answered only once its record is written, and what players are told is always what the
// data file holds, in the same order.
#pragma once

#include <boost/asio/post.hpp>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "glimmora_server/claim_vote.h"
#include "glimmora_server/connection.h"
#include "glimmora_server/deadline.h"
#include "glimmora_server/protocol.h"
#include "glimmora_server/room_game.h"
#include "glimmora_server/room_journal.h"
#include "glimmora_server/room_log.h"
#include "glimmora_server/room_seats.h"
#include "glimmora_server/server_context.h"
#include "glimmora_server/state_text/seat_frames.h"
#include "glimmora_server/store/room_record.h"
#include "glimmora_server/strand.h"

namespace glimmora {

class Room : public std::enable_shared_from_this<Room> {
 public:
  // The creator takes seat 0 and is the host.
  Room(ServerContext& context, std::string id, int turnSeconds, std::shared_ptr<Connection> creator,
       const LoginRequest& host);
  // A game read back from the data file: every seat empty until its player returns with
  // their token. Call resume() once it is registered.
  Room(ServerContext& context, const RoomRecord& record);
  ~Room();
  Room(const Room&) = delete;
  Room& operator=(const Room&) = delete;

  const std::string& id() const { return id_; }

  // Answers the creator with "room_created".
  void announceCreated(std::shared_ptr<Connection> creator);
  // Seats a new player before the start, or gives a seated player (back) their seat; in a
  // running game the player is sent the current state.
  void join(std::shared_ptr<Connection> connection, LoginRequest player);
  // The host sets the turn length and the away limit while no game is under way; every member
  // is sent the new roster.
  void configure(std::shared_ptr<Connection> connection, SettingsChange change);
  void start(std::shared_ptr<Connection> connection);
  // After a game: the host deals a new one to the players still in the room.
  void playAgain(std::shared_ptr<Connection> connection);
  void act(std::shared_ptr<Connection> connection, Json action);
  // The player gives up the game under way (room_endings.cpp).
  void resign(std::shared_ptr<Connection> connection);
  // The player answers a claim on a seat whose player has been away too long, opening the
  // claim when none is (room_endings.cpp).
  void claim(std::shared_ptr<Connection> connection, ClaimRequest request);
  // The player leaves on purpose: while no game is under way (before the start, after the end)
  // the seat is freed and the roster goes to the others at once; during a game it counts as a
  // drop, as detach().
  void leaveRoom(std::shared_ptr<Connection> connection);
  // The connection has closed. Its seat is kept: while no game is under way for a grace
  // period, in a game until the game is abandoned. Meanwhile the id needs its resume token to log
  // in.
  void detach(std::shared_ptr<Connection> connection);
  // A restored game waits for its players: its turn goes on, with the time it had left, once
  // one of them is back.
  void resume(std::chrono::milliseconds turnLeft);
  // A seated player has a new resume token: a started game saves it, then `done` runs (also
  // when the save failed, which is logged).
  void keepTokens(std::function<void()> done);
  // Server shutdown: stops the timers and saves the game with the time left on its turn, after
  // any save in flight. `saved` is told once whether the game is in the store: on the store's
  // thread as soon as it has answered; true at once when there was nothing to save; false when
  // the save failed, could not be handed over or was dropped unanswered.
  void shutdown(RoomJournal::Stored saved);
  // Server shutdown, once the store has stopped: work still waiting for a save that will never
  // be answered is dropped and the timers stop, so that nothing holds the room any more.
  void release();

 private:
  using Seat = RoomSeats::Seat;
  struct Checkpoint {
    RoomSeats seats;
    std::optional<RoomGame::Checkpoint> game;
    SharedStateText shown;
    int turnSeconds;
    int awayLimitSeconds;
  };
  using SharedCheckpoint = std::shared_ptr<const Checkpoint>;

  // Runs `work(connection, before)` on the strand once the room is idle, guarded, with
  // `before` the checkpoint the guard restores on an unexpected error: the work keeps it for
  // the step after its save.
  template <class Work>
  void post(std::shared_ptr<Connection> connection, const char* what, Work work);
  // On the strand: runs `step(room)` once the room is idle, guarded; nobody is closed if it
  // fails.
  template <class Step>
  void whenIdle(const char* what, Step step);
  // Runs `step`; on an unexpected error, logs it, restores the checkpoint taken before, and
  // closes `asking` (when a connection asked).
  template <class Step>
  void guarded(Connection* asking, const char* what, Step step);
  Checkpoint checkpoint() const;
  void restore(const Checkpoint& checkpoint);

  // Seating (room.cpp).
  // Runs `work` on the connection's seat once the room is idle, if it still has one.
  void onSeatOf(std::shared_ptr<Connection> connection, const char* what,
                void (*work)(Room&, Seat&));
  // Why a request only the host may make before the start is refused (`notHost` when the seat
  // is not the host's); empty when it is not.
  std::string hostRefusal(const Seat* seat, const char* notHost) const;
  // The seat's connection has gone: the seat is kept (before the start, for a grace period).
  void leave(Seat& seat);
  // Before the start: gives the seat up; the next player in line becomes the host.
  void removeSeat(std::size_t index);
  // Before the start: the dropped seats whose grace has passed go, and the timer waits for the
  // next one.
  void armSeatGrace();
  void onSeatGraceOver();
  // While no game is under way, when the lobby's time is up: every member is told, and the room
  // closes.
  void armLobbyTimer();
  // A game is dealt and not over.
  bool playing() const { return game_ && !game_->finished(); }
  // To every member; when a member's request brought the message about, it is that request's
  // answer, and `asking` reads on.
  void broadcast(const OutgoingMessage& message, Connection* asking = nullptr);
  // A state to every member, each seat the frame of what it may see.
  void broadcast(const SeatFrames& frames, Connection* asking = nullptr);
  template <class MessageFor>
  void broadcastEach(Connection* asking, MessageFor messageFor);
  // "room_update" to every member: who sits where, who is host, whether each is connected, and
  // the room's settings, and after a game its standings; the answer of `asking`'s request when
  // one brought it about.
  void announceRoster(Connection* asking = nullptr);
  void close(const char* why);
  void logEvent(const std::string& text);

  // The game and its timers (room_play.cpp).
  // start_game (`again` false) or play_again: the host's request for a game, refused or dealt.
  void requestDeal(std::shared_ptr<Connection> connection, bool again);
  // Deals a game to the seats and starts it; the answer of `connection`'s request.
  void deal(const std::shared_ptr<Connection>& connection, const SharedCheckpoint& before);
  // The one path of every save: the game as it is now, with `turnLeft` on its turn and
  // `stateText` the text of its state, goes to the journal, which tells or undoes it.
  void commit(const char* what, RoomStatus status, std::chrono::milliseconds turnLeft,
              SharedStateText stateText, RoomJournal::Step tell, SharedCheckpoint before = nullptr,
              std::shared_ptr<Connection> asking = nullptr, const char* notSaved = nullptr,
              RoomJournal::Stored stored = nullptr);
  // Saves with the time the turn has left, then runs `done`, whether the save was written,
  // failed or could not be handed over; `stored` hears of the outcome as the journal tells it.
  void saveThen(const char* what, RoomStatus status, std::function<void()> done,
                RoomJournal::Stored stored = nullptr);
  RoomRecord record(RoomStatus status, std::chrono::milliseconds turnLeft,
                    SharedStateText stateText) const;
  RoomStatus gameStatus() const;
  // The time the turn has left; while the clock is stopped, what it had when it stopped.
  std::chrono::milliseconds turnLeft() const;
  // Nobody seated is connected: the turn's clock stops, so no time-out is played or saved
  // while nobody is there to see it. Restarted by the first player back.
  void stopClock();
  void restartClock();
  std::chrono::milliseconds fullTurn() const { return std::chrono::seconds(turnSeconds_); }
  // The state's frames for each seat, with `turnEndsIn` on the clock; the frames of a new state
  // are made once, before it is saved.
  SeatFrames startedFrames(std::chrono::milliseconds turnEndsIn);
  // `more`: further members of the update, as gameUpdateFrame's. Both carry the seats'
  // presence.
  SeatFrames updateFrames(std::chrono::milliseconds turnEndsIn, std::string more = {});
  // Each seat's connection: [{"playerId":...,"connected":true}, {...,"connected":false,
  // "awayForMs":4200}], in seat order; during a game, a seat out of it has "out" ("resigned",
  // "away") and a skipped one "skipped":true.
  std::string presenceText() const;
  // `more` for a state's frames: the seats' presence, and the standings once the game is over.
  std::string stateMore() const;
  // A player's connection went or came back in a started game: the log keeps it and the others
  // are told ({"type":"game_event","data":{"kind":"left"|"back","playerId":...}}), then everyone
  // gets the roster with the seats' presence.
  void tellPresence(const char* kind, const std::string& playerId);
  void afterStateChange(const SeatFrames& update, Connection* asking = nullptr);
  void armTurnTimer(std::chrono::milliseconds length);
  void onTurnDeadline();
  // `skipped`: the turn is a seat's that passes at once, not one that ran out.
  void onTurnTimeout(std::uint64_t generation, bool skipped);
  // The turn is a seat's that passes at once: it is passed without waiting.
  void passIfDue();
  void armAbandonTimer();
  void stopTimers();

  // Resigning, claims and the game's end (room_endings.cpp).
  std::string claimRefusal(const Seat& asking, const ClaimRequest& request) const;
  // The players who may answer a claim: those connected and still in the game.
  std::vector<std::string> claimVoters() const;
  // Counts the open claim again (after an answer, or when someone left or came back) and
  // carries out what it came to; `asking` is answered when its request brought this about.
  void reviewClaim(const std::shared_ptr<Connection>& asking = nullptr,
                   const SharedCheckpoint& before = nullptr);
  // {"type":"claim_vote",...} to every member, with `result`: "open", "end", "continue",
  // "undecided", "lapsed" or "back"; `voters`, when given, those who could answer it (the
  // players connected and in the game now, by default).
  void announceClaim(const char* result, Connection* asking = nullptr,
                     std::optional<std::vector<std::string>> voters = std::nullopt);
  void armClaimTimer();
  // The claim decided: the seat goes out and the game ends, or its turns pass at once.
  void carryOutClaim(bool end, const std::shared_ptr<Connection>& asking,
                     const SharedCheckpoint& before);
  // The game has just ended: the room stays open, as before a start, for a new game.
  void afterGameOver();

  ServerContext& context_;
  const std::string id_;
  // Set by the host while no game is under way.
  int turnSeconds_;
  int awayLimitSeconds_;
  Strand strand_;
  RoomSeats seats_;
  std::optional<RoomGame> game_;
  // Of a started game: its seats' text, which no longer changes, and the writer of its states.
  std::string playersText_;
  SeatFrameWriter frameWriter_;
  // The text of the state the players were last sent, when that is game_'s state: what a save
  // that changes nothing keeps instead of writing the state again.
  SharedStateText shown_;
  // What happened in the game so far, for a player who takes their seat again.
  RoomLog gameLog_;
  // Moves with every action; a time-out that waits behind a save must not pass a newer turn.
  Deadline turnDeadline_;
  std::uint64_t turnGeneration_ = 0;
  // Set while the clock is stopped (see stopClock).
  std::optional<std::chrono::milliseconds> stoppedTurnLeft_;
  StrandTimer abandonTimer_;
  StrandTimer lobbyTimer_;
  StrandTimer seatGraceTimer_;
  // The claim being decided, if any; one at a time.
  std::optional<ClaimVote> claim_;
  std::uint64_t claimGeneration_ = 0;
  StrandTimer claimTimer_;
  bool closed_ = false;
  RoomJournal journal_;
};

template <class Work>
void Room::post(std::shared_ptr<Connection> connection, const char* what, Work work) {
  boost::asio::post(strand_, [self = shared_from_this(), connection = std::move(connection), what,
                              work = std::move(work)]() mutable {
    self->journal_.whenIdle(
        [self, connection = std::move(connection), what, work = std::move(work)]() mutable {
          // One copy for the request, shared by whatever finishes it after a save.
          auto before = std::make_shared<const Checkpoint>(self->checkpoint());
          self->journal_.guarded(
              what, connection.get(), [&] { self->restore(*before); },
              [&] { work(connection, before); });
        });
  });
}

template <class Step>
void Room::whenIdle(const char* what, Step step) {
  journal_.whenIdle([self = shared_from_this(), what, step = std::move(step)]() mutable {
    self->guarded(nullptr, what, [&] { step(*self); });
  });
}

template <class Step>
void Room::guarded(Connection* asking, const char* what, Step step) {
  Checkpoint before = checkpoint();
  journal_.guarded(
      what, asking, [&] { restore(before); }, std::move(step));
}

}  // namespace glimmora
