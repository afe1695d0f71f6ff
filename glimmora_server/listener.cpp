// The accept loop.
#include "glimmora_server/listener.h"

#include <boost/asio/post.hpp>
#include <boost/asio/strand.hpp>

#include "glimmora_server/connection_tracker.h"
#include "glimmora_server/http_session.h"
#include "glimmora_server/server_log.h"

namespace glimmora {

namespace beast = boost::beast;
namespace net = boost::asio;
using tcp = net::ip::tcp;

Listener::Listener(ServerContext& context, const tcp::endpoint& endpoint)
    : context_(context), acceptor_(net::make_strand(context.io)) {
  acceptor_.open(endpoint.protocol());
  acceptor_.set_option(net::socket_base::reuse_address(true));
  acceptor_.bind(endpoint);
  acceptor_.listen(net::socket_base::max_listen_connections);
}

void Listener::run() {
  net::post(acceptor_.get_executor(), [self = shared_from_this()] { self->acceptNext(); });
}

void Listener::stop() {
  net::post(acceptor_.get_executor(), [self = shared_from_this()] {
    beast::error_code ignored;
    self->acceptor_.close(ignored);
  });
}

void Listener::acceptNext() {
  // Every connection gets its own strand, so its handlers never run concurrently.
  acceptor_.async_accept(net::make_strand(context_.io),
                         beast::bind_front_handler(&Listener::onAccept, shared_from_this()));
}

void Listener::onAccept(beast::error_code error, tcp::socket socket) {
  if (error == net::error::operation_aborted || !acceptor_.is_open()) {
    return;
  }
  if (error) {
    // Out of descriptors and the like: log, and keep accepting.
    context_.log.write("accept failed: " + error.message());
    return acceptNext();
  }
  std::optional<ConnectionSlot> slot = context_.connections.tryOpen();
  if (!slot) {
    context_.log.write("refused a connection: " + std::to_string(context_.limits.maxConnections) +
                       " connections open");
    beast::error_code ignored;
    socket.close(ignored);
    return acceptNext();
  }
  // A turn is a small message each way; Nagle's delay would hold the answers back.
  beast::error_code ignored;
  socket.set_option(tcp::no_delay(true), ignored);
  std::make_shared<HttpSession>(std::move(socket), context_, std::move(*slot))->run();
  acceptNext();
}

}  // namespace glimmora
