// Echo round trips on one client thread.
#include "echo_load.h"

#include "client_loop.h"
#include "ws_peer.h"

namespace glimmora::loadtest {

namespace net = boost::asio;

namespace {

// One connection's ping-pong: sendOne starts a round, onMessage counts its echoes and starts the
// next, and onClosed reports the end. The counters are plain references shared by all clients,
// which works because one thread runs the loop.
class EchoClient final : public WsPeer {
 public:
  EchoClient(net::io_context& io, net::ip::tcp::endpoint server, const EchoLoadOptions& options,
             EchoLoadStats& stats, std::size_t& running, net::steady_timer& deadline)
      : WsPeer(io, server),
        options_(options),
        stats_(stats),
        running_(running),
        deadline_(deadline),
        // A JSON-looking text of the requested size, like a game message.
        message_("{\"type\":\"echo\",\"payload\":\"" +
                 std::string(options.messageBytes > 30 ? options.messageBytes - 30 : 1, 'x') +
                 "\"}") {}

 protected:
  void onOpen() override { sendOne(); }

  void onMessage(std::string_view) override {
    stats_.lastEcho = std::chrono::steady_clock::now();
    // Only the first echo of a round is timed and counted as a message; further copies just move
    // lastEcho on.
    if (++echoes_ == 1) {
      stats_.roundTrips.add(stats_.lastEcho - sentAt_);
      ++stats_.messages;
    }
    // The next message waits for every copy. With copies = 2, the first echo returns here and the
    // second goes on, so echoes of two rounds never mix.
    if (echoes_ < options_.copies) {
      return;
    }
    if (++sent_ < options_.messagesPerConnection) {
      sendOne();
    } else {
      // Set before closing, so that onClosed can tell a completed run from a lost connection.
      done_ = true;
      close();
    }
  }

  void onClosed(std::optional<int>) override {
    if (!done_) {
      ++stats_.connectionsLost;
    }
    // The last client to close cancels the deadline, which would otherwise keep the loop running
    // until the time limit.
    if (--running_ == 0) {
      deadline_.cancel();
    }
  }

 private:
  void sendOne() {
    echoes_ = 0;
    sentAt_ = std::chrono::steady_clock::now();
    if (!stats_.firstSent) {
      stats_.firstSent = sentAt_;
    }
    send(message_);
  }

  const EchoLoadOptions& options_;
  EchoLoadStats& stats_;
  std::size_t& running_;
  net::steady_timer& deadline_;
  std::string message_;
  std::chrono::steady_clock::time_point sentAt_;
  std::size_t sent_ = 0;
  std::size_t echoes_ = 0;
  bool done_ = false;
};

}  // namespace

EchoLoadStats runEchoLoad(const EchoLoadOptions& options) {
  net::io_context io(1);
  net::steady_timer deadline(io);
  EchoLoadStats stats;
  // Set to the full number before any client starts, so that an early close can't bring it to zero
  // while others are still to come.
  std::size_t running = options.connections;
  std::vector<std::shared_ptr<EchoClient>> clients;
  for (std::size_t i = 0; i < options.connections; ++i) {
    clients.push_back(
        std::make_shared<EchoClient>(io, options.server, options, stats, running, deadline));
    clients.back()->start();
  }
  runWithin(io, deadline, options.timeLimit);
  return stats;
}

}  // namespace glimmora::loadtest
