// The accept loop.
#include "glimmora_server/listener.h"

#include <boost/asio/post.hpp>
#include <boost/asio/strand.hpp>

#include <algorithm>

#include "glimmora_server/connection_tracker.h"
#include "glimmora_server/host_key.h"
#include "glimmora_server/http_session.h"
#include "glimmora_server/server_log.h"

namespace glimmora {

namespace beast = boost::beast;
namespace net = boost::asio;
using tcp = net::ip::tcp;

namespace {

constexpr std::chrono::milliseconds kFirstPause{100};
constexpr std::chrono::milliseconds kLongestPause{1000};

// Errors that say the process or the system is out of something an accept needs: accepting
// again at once would fail the same way.
bool outOfResources(const beast::error_code& error) {
  return error == net::error::no_descriptors ||
         error == boost::system::errc::too_many_files_open_in_system ||
         error == net::error::no_buffer_space || error == net::error::no_memory;
}

std::string refusalResponse(int status, const char* reason, const std::string& body) {
  return "HTTP/1.1 " + std::to_string(status) + " " + reason +
         "\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: " +
         std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

}  // namespace

Listener::Listener(ServerContext& context, const tcp::endpoint& endpoint)
    : context_(context),
      acceptor_(newStrand(context.io, context.threads)),
      pause_(acceptor_.get_executor()) {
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
    self->pause_.cancel();
  });
}

void Listener::acceptNext() {
  // Every connection gets its own strand, so its handlers never run concurrently.
  acceptor_.async_accept(newStrand(context_.io, context_.threads),
                         beast::bind_front_handler(&Listener::onAccept, shared_from_this()));
}

void Listener::onAccept(beast::error_code error, StrandSocket socket) {
  if (error == net::error::operation_aborted || !acceptor_.is_open()) {
    return;
  }
  if (error && outOfResources(error)) {
    return pauseAccepting(error);
  }
  if (backoff_.count() != 0) {
    context_.log.write("accepting again after " + std::to_string(failedAccepts_) +
                       " failed accepts");
    backoff_ = std::chrono::milliseconds(0);
    failedAccepts_ = 0;
  }
  if (error) {
    // The peer gave up between its connect and the accept, and the like: only that one failed.
    return acceptNext();
  }
  beast::error_code addressError;
  tcp::endpoint peer = socket.remote_endpoint(addressError);
  if (addressError) {
    return acceptNext();
  }
  std::string host = hostKey(peer.address());
  ConnectionTracker::Opened opened = context_.connections.tryOpen(host);
  if (!opened.slot) {
    refuse(socket, opened.refusal == ConnectionTracker::Refusal::hostFull, host);
    return acceptNext();
  }
  // A turn is a small message each way; Nagle's delay would hold the answers back.
  beast::error_code ignored;
  socket.set_option(tcp::no_delay(true), ignored);
  std::make_shared<HttpSession>(std::move(socket), peer, context_, std::move(*opened.slot))->run();
  acceptNext();
}

void Listener::pauseAccepting(const beast::error_code& error) {
  ++failedAccepts_;
  if (backoff_.count() == 0) {
    context_.log.write("accept failed: " + error.message() + "; pausing accepts from " +
                       std::to_string(kFirstPause.count()) + " ms up to " +
                       std::to_string(kLongestPause.count()) + " ms while it lasts");
    backoff_ = kFirstPause;
  } else {
    backoff_ = std::min(backoff_ * 2, kLongestPause);
  }
  pause_.expires_after(backoff_);
  pause_.async_wait([self = shared_from_this()](beast::error_code waitError) {
    if (!waitError && self->acceptor_.is_open()) {
      self->acceptNext();
    }
  });
}

void Listener::refuse(StrandSocket& socket, bool hostFull, const std::string& host) {
  // A short answer the client can show, written without waiting: a fresh socket's send buffer
  // takes it whole, and a peer that does not read loses it, which is its own affair.
  std::string response =
      hostFull
          ? refusalResponse(429, "Too Many Requests",
                            "Too many connections from your address (at most " +
                                std::to_string(context_.limits.maxConnectionsPerHost) + ")\n")
          : refusalResponse(503, "Service Unavailable", "The server is full; try again later\n");
  beast::error_code ignored;
  socket.non_blocking(true, ignored);
  socket.write_some(net::buffer(response), ignored);
  socket.shutdown(tcp::socket::shutdown_both, ignored);
  socket.close(ignored);

  auto now = std::chrono::steady_clock::now();
  if (now - lastRefusalLog_ < std::chrono::seconds(1)) {
    ++unloggedRefusals_;
    return;
  }
  std::string line =
      hostFull ? "refused a connection from " + host + ": " +
                     std::to_string(context_.limits.maxConnectionsPerHost) +
                     " connections open from that host"
               : "refused a connection: " + std::to_string(context_.limits.maxConnections) +
                     " connections open";
  if (unloggedRefusals_ > 0) {
    line += " (and " + std::to_string(unloggedRefusals_) + " more refused since the last line)";
  }
  context_.log.write(line);
  lastRefusalLog_ = now;
  unloggedRefusals_ = 0;
}

}  // namespace glimmora
