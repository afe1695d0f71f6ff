// Accepts TCP connections and gives each its own strand and HTTP session, within the server's
// connection limits; backs off while the process is out of descriptors.
#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>

#include <chrono>
#include <memory>

#include "glimmora_server/server_context.h"
#include "glimmora_server/strand.h"

namespace glimmora {

class Listener : public std::enable_shared_from_this<Listener> {
 public:
  // Binds and listens at once; throws boost::system::system_error when it cannot.
  Listener(ServerContext& context, const boost::asio::ip::tcp::endpoint& endpoint);

  boost::asio::ip::tcp::endpoint localEndpoint() const { return acceptor_.local_endpoint(); }

  void run();
  // Stops accepting (from any thread).
  void stop();

 private:
  void acceptNext();
  void onAccept(boost::beast::error_code error, StrandSocket socket);
  void pauseAccepting(const boost::beast::error_code& error);
  void refuse(StrandSocket& socket, bool hostFull, const std::string& host);

  ServerContext& context_;
  boost::asio::ip::tcp::acceptor acceptor_;
  boost::asio::steady_timer pause_;
  // The pause after the next failed accept; zero while accepts succeed.
  std::chrono::milliseconds backoff_{0};
  std::size_t failedAccepts_ = 0;
  // Refusals are logged at most once a second, with a count of those in between.
  std::chrono::steady_clock::time_point lastRefusalLog_{};
  std::size_t unloggedRefusals_ = 0;
};

}  // namespace glimmora
