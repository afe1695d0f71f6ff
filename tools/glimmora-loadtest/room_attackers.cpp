// The room attacks as short scripts of messages, each step on the answer to the one before.
#include "room_attackers.h"

#include <boost/asio/steady_timer.hpp>

#include <functional>
#include <memory>
#include <string>

#include "attackers.h"
#include "glimmora_shared/util/json.h"
#include "ws_peer.h"

namespace glimmora::loadtest {

namespace {

// Plays three message scripts against the server, all built on ScriptedPeer: it sends a login once
// the connection opens, passes each JSON object received to a callback that chooses the next
// message by type, and runs a closing callback at the end. State shared between callbacks lives in
// shared_ptr objects captured by the lambdas, which refer back to peers only weakly. Each script
// keeps an outcome text up to date and hands it to the owner when its last connection closes. The
// owner is captured by reference, so it must outlive the peers.
std::string frame(const std::string& type, Json payload) {
  return Json{{"type", type}, {"payload", std::move(payload)}}.dump();
}

// Carries no token, so a second login under an id already used comes as a stranger's.
std::string login(const std::string& playerId) {
  return frame("login", Json{{"playerId", playerId}, {"name", "Attacker"}});
}

// The room id is sent as null; the scripts that need it read it from the room_created answer.
std::string createRoom(int turnSeconds) {
  return frame("create_room",
               Json{{"roomId", nullptr}, {"settings", Json{{"turnDuration", turnSeconds}}}});
}

// A connection whose steps are given as functions: what to send once open, what to do with each
// message, and what to do once it has ended.
class ScriptedPeer final : public WsPeer {
 public:
  using OnMessage = std::function<void(ScriptedPeer&, const Json& answer)>;
  using OnClosed = std::function<void()>;

  ScriptedPeer(Attackers& owner, std::string opening, OnMessage onMessage, OnClosed onClosed)
      : WsPeer(owner.io(), owner.server(), owner.source()),
        owner_(owner),
        opening_(std::move(opening)),
        onMessage_(std::move(onMessage)),
        onClosed_(std::move(onClosed)),
        endTimer_(owner.io()) {}

  // Opens a peer in two steps because the timer's handler needs a shared_ptr to it, which the
  // constructor cannot give. That handler keeps the peer alive until the attack's end or until
  // onClosed cancels the wait.
  static std::shared_ptr<ScriptedPeer> open(Attackers& owner, std::string opening,
                                            OnMessage onMessage, OnClosed onClosed) {
    auto peer = std::make_shared<ScriptedPeer>(owner, std::move(opening), std::move(onMessage),
                                               std::move(onClosed));
    peer->endTimer_.expires_at(owner.end());
    peer->endTimer_.async_wait([peer](boost::system::error_code error) {
      // A cancelled wait also lands here, with an error set, and must not abort anything.
      if (!error) {
        peer->abort();
      }
    });
    peer->start();
    return peer;
  }

  // Scripts send through here so that their frames are counted; the size is read before the text
  // is moved away.
  void say(std::string text) {
    owner_.countFrame(text.size());
    send(std::move(text));
  }

 protected:
  void onOpen() override { say(opening_); }
  void onMessage(std::string_view text) override {
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and is skipped like any other non-object.
    Json parsed = Json::parse(text, nullptr, false);
    if (parsed.is_object()) {
      onMessage_(*this, parsed);
    }
  }
  void onClosed(std::optional<int>) override {
    endTimer_.cancel();
    if (onClosed_) {
      // Emptying the member first makes the callback run at most once and frees what it captured
      // as soon as it returns.
      std::exchange(onClosed_, nullptr)();
    }
  }

 private:
  Attackers& owner_;
  std::string opening_;
  OnMessage onMessage_;
  OnClosed onClosed_;
  boost::asio::steady_timer endTimer_;
};

// An answer without a type gives an empty string, which matches no branch in the scripts.
std::string typeOf(const Json& answer) {
  return answer.value("type", "");
}

// Logs in as the dropped victim without its token and joins its room; `done` runs with how it
// went. Until the server has seen the victim's connection close, the id is still connected: the
// stranger tries again shortly.
void stealId(Attackers& owner, const std::string& victim, const std::string& roomId, int tries,
             std::function<void(const std::string&)> done) {
  // Both values are shared because the message and closing callbacks are separate lambdas: one
  // records how the attempt went, the other acts on it. The initial text stands if the connection
  // ends without a decisive answer.
  auto outcome = std::make_shared<std::string>("refused the id");
  auto again = std::make_shared<bool>(false);
  ScriptedPeer::open(
      owner, login(victim),
      [&owner, roomId, outcome, again, tries](ScriptedPeer& thief, const Json& answer) {
        std::string type = typeOf(answer);
        if (type == "login_ack") {
          thief.say(frame("join_room", Json{{"roomId", roomId}}));
        } else if (type == "joined_room") {
          ++owner.stats().idsTaken;
          *outcome = "took the seat";
          thief.abort();
        } else if (type == "error") {
          // Only this one refusal is retried. Counting from 0, tries 0 to 19 may each lead to
          // another, so there are at most 21 logins, and idsRefused rises only for a refusal that
          // is final.
          std::string text = answer["data"].value("message", "");
          *again = text.find("is already connected") != std::string::npos && tries < 20;
          if (!*again) {
            ++owner.stats().idsRefused;
          }
          thief.abort();
        }
      },
      [&owner, victim, roomId, outcome, again, tries, done] {
        // Each attempt either reports through `done` or schedules the next one, so `done` runs
        // once for the whole chain.
        if (!*again || owner.over()) {
          return done(*outcome);
        }
        // The handler captures the timer to keep it alive; otherwise it would be destroyed on
        // return, cancelling the wait and losing the pause.
        auto pause =
            std::make_shared<boost::asio::steady_timer>(owner.io(), std::chrono::milliseconds(50));
        pause->async_wait([&owner, victim, roomId, tries, done, pause](boost::system::error_code) {
          stealId(owner, victim, roomId, tries + 1, done);
        });
      });
}

}  // namespace

void hoardRoom(Attackers& owner) {
  std::string id = owner.freshId("hoarder");
  // This text stays if the connection ends before the server has granted or refused a room.
  auto outcome = std::make_shared<std::string>("dropped by server");
  ScriptedPeer::open(
      owner, login(id),
      [&owner, outcome](ScriptedPeer& peer, const Json& answer) {
        std::string type = typeOf(answer);
        if (type == "login_ack") {
          peer.say(createRoom(60));
        } else if (type == "room_created") {
          ++owner.stats().roomsCreated;
          *outcome = "left a room behind";
          peer.abort();
        } else if (type == "error") {
          ++owner.stats().roomsRefused;
          *outcome = "refused a room";
          peer.abort();
        }
      },
      [&owner, outcome] { owner.ended("room hoarder", *outcome); });
}

void abandonGame(Attackers& owner) {
  // State common to both players. The peers' callbacks own the Pair, so strong pointers back to
  // the peers would form a cycle. `open` counts connections not yet closed and starts at 1 for the
  // host.
  struct Pair {
    std::weak_ptr<ScriptedPeer> host;
    std::weak_ptr<ScriptedPeer> guest;
    std::string outcome = "dropped by server";
    int open = 1;
    void leaveBoth() {
      // The list holds both locked pointers for the whole loop, so neither peer can be freed
      // midway; one that is already gone is null.
      for (const auto& peer : {host.lock(), guest.lock()}) {
        if (peer) {
          peer->abort();
        }
      }
    }
  };
  auto pair = std::make_shared<Pair>();
  // Whichever drops first takes the other along; the attack has ended once both have.
  auto closed = [&owner, pair] {
    // With both connected, the first close takes the count from 2 to 1 and drops the other, and
    // the second reaches 0 and reports. A host lost before any guest exists goes from 1 to 0 and
    // reports at once.
    if (--pair->open == 0) {
      owner.ended("game abandoner", pair->outcome);
    } else {
      pair->leaveBoth();
    }
  };
  std::string guestId = owner.freshId("abandoner");
  pair->host = ScriptedPeer::open(
      owner, login(owner.freshId("abandoner")),
      [&owner, pair, guestId, closed](ScriptedPeer& host, const Json& answer) {
        std::string type = typeOf(answer);
        if (type == "login_ack") {
          host.say(createRoom(1));
        } else if (type == "room_created") {
          std::string roomId = answer["data"].value("roomId", "");
          // Raised before the guest opens, so that neither close can bring the count to 0 while
          // the other connection remains.
          ++pair->open;
          pair->guest = ScriptedPeer::open(
              owner, login(guestId),
              [pair, roomId](ScriptedPeer& guest, const Json& reply) {
                std::string kind = typeOf(reply);
                if (kind == "login_ack") {
                  guest.say(frame("join_room", Json{{"roomId", roomId}}));
                } else if (kind == "joined_room") {
                  // The host sends the start, and only once the guest is seated; the lock fails if
                  // the host has gone meanwhile.
                  if (auto started = pair->host.lock()) {
                    started->say(frame("start_game", Json::object()));
                  }
                } else if (kind == "error") {
                  pair->leaveBoth();
                }
              },
              closed);
        } else if (type == "game_started") {
          // The guest's script ignores this type, so a game is counted once.
          ++owner.stats().gamesAbandoned;
          pair->outcome = "left a started game";
          pair->leaveBoth();
        } else if (type == "error") {
          pair->outcome = "refused";
          pair->leaveBoth();
        }
      },
      closed);
}

void takeLobbyId(Attackers& owner) {
  // The host stays in the room; the victim joins it, drops, and a stranger takes the id.
  struct Theft {
    std::weak_ptr<ScriptedPeer> host;
    std::string outcome = "no room to steal from";
  };
  auto theft = std::make_shared<Theft>();
  std::string victim = owner.freshId("victim");
  // Ends the whole theft: the outcome is stored before the host is aborted, because the host's
  // closing callback is what reports it.
  auto endTheft = [theft](const std::string& how) {
    theft->outcome = how;
    if (auto host = theft->host.lock()) {
      host->abort();
    }
  };
  theft->host = ScriptedPeer::open(
      owner, login(owner.freshId("host")),
      [&owner, victim, endTheft](ScriptedPeer& host, const Json& answer) {
        std::string type = typeOf(answer);
        if (type == "login_ack") {
          host.say(createRoom(60));
        } else if (type == "error") {
          endTheft("no room to steal from");
        } else if (type == "room_created") {
          std::string roomId = answer["data"].value("roomId", "");
          // Tells the victim's planned drop after joining from a connection that ended earlier,
          // when there is no seat to take.
          auto joined = std::make_shared<bool>(false);
          ScriptedPeer::open(
              owner, login(victim),
              [roomId, joined](ScriptedPeer& peer, const Json& reply) {
                std::string kind = typeOf(reply);
                if (kind == "login_ack") {
                  peer.say(frame("join_room", Json{{"roomId", roomId}}));
                } else if (kind == "joined_room") {
                  // The victim drops, as a player whose network fails.
                  *joined = true;
                  peer.abort();
                } else if (kind == "error") {
                  peer.abort();
                }
              },
              [&owner, victim, roomId, joined, endTheft] {
                if (!*joined || owner.over()) {
                  return endTheft("no room to steal from");
                }
                // Started from the victim's closing callback, so this side of the connection has
                // ended before the stranger logs in.
                stealId(owner, victim, roomId, 0, endTheft);
              });
        }
      },
      [&owner, theft] { owner.ended("lobby id thief", theft->outcome); });
}

}  // namespace glimmora::loadtest
