// Accepts TCP connections and gives each its own strand and HTTP session, within the server's
// connection limit.
#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>

#include <memory>

#include "glimmora_server/server_context.h"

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
  void onAccept(boost::beast::error_code error, boost::asio::ip::tcp::socket socket);

  ServerContext& context_;
  boost::asio::ip::tcp::acceptor acceptor_;
};

}  // namespace glimmora
