// Accept loop and echo sessions.
#include "echo_server.h"

#include <signal.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

namespace glimmora::loadtest {

namespace beast = boost::beast;
namespace net = boost::asio;
namespace websocket = beast::websocket;
using tcp = net::ip::tcp;
// The least an echo can cost: each session and the listener have one operation outstanding at
// a time, so their handlers never run at once, with any number of threads. They need no strand,
// and their sockets take the io_context's own executor, without type erasure or timers.
using Socket = tcp::socket::rebind_executor<net::io_context::executor_type>::other;
using Acceptor = tcp::acceptor::rebind_executor<net::io_context::executor_type>::other;

namespace {

// A session owns itself: each pending handler holds a shared pointer to it. When an operation
// fails, no new one is started, the last pointer goes, and the socket closes with the session.
class EchoSession : public std::enable_shared_from_this<EchoSession> {
 public:
  EchoSession(Socket&& socket, int copies) : ws_(std::move(socket)), copies_(copies) {}

  void run() {
    // A message over 1,048,576 bytes fails the read, which ends the session.
    ws_.read_message_max(1 << 20);
    ws_.async_accept([self = shared_from_this()](beast::error_code error) {
      if (!error) {
        self->read();
      }
    });
  }

 private:
  void read() {
    ws_.async_read(buffer_, [self = shared_from_this()](beast::error_code error, std::size_t) {
      if (error) {
        return;
      }
      // The echo goes out as text or binary, whichever the message came in as.
      self->ws_.text(self->ws_.got_text());
      self->write(self->copies_);
    });
  }

  // Sends the copies one after another, each started by the completion of the one before, since a
  // stream allows one write at a time. With two copies it runs as write(2), write(1), write(0),
  // and the last goes back to reading. The buffer is cleared only then: the writes send straight
  // from it, and a read would append to what is left.
  void write(int copiesLeft) {
    if (copiesLeft == 0) {
      buffer_.clear();
      return read();
    }
    ws_.async_write(buffer_.data(),
                    [self = shared_from_this(), copiesLeft](beast::error_code error, std::size_t) {
                      if (!error) {
                        self->write(copiesLeft - 1);
                      }
                    });
  }

  websocket::stream<Socket> ws_;
  const int copies_;
  beast::flat_buffer buffer_;
};

class EchoListener : public std::enable_shared_from_this<EchoListener> {
 public:
  EchoListener(net::io_context& io, tcp::endpoint endpoint, int copies)
      : io_(io), acceptor_(io.get_executor()), copies_(copies) {
    acceptor_.open(endpoint.protocol());
    acceptor_.set_option(net::socket_base::reuse_address(true));
    acceptor_.bind(endpoint);
    acceptor_.listen(net::socket_base::max_listen_connections);
  }

  // Asks the socket rather than the endpoint given, so that port 0 yields the port the system
  // picked.
  std::uint16_t port() const { return acceptor_.local_endpoint().port(); }

  void accept() {
    acceptor_.async_accept(
        io_.get_executor(), [self = shared_from_this()](beast::error_code error, Socket socket) {
          if (!error) {
            // The error goes into the variable instead of being thrown, so a socket that refuses
            // the option is still served.
            socket.set_option(tcp::no_delay(true), error);
            std::make_shared<EchoSession>(std::move(socket), self->copies_)->run();
          }
          // Accepting goes on after a failed accept too; this call also keeps the listener alive
          // through its new handler.
          self->accept();
        });
  }

 private:
  net::io_context& io_;
  Acceptor acceptor_;
  const int copies_;
};

}  // namespace

int runEchoServer(const std::string& host, std::uint16_t port, int threads, int copies) {
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  // Blocked before any worker exists, because threads inherit the mask. Otherwise a signal could
  // reach a worker and end the process by its default action instead of waking sigwait below.
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  net::io_context io(threads);
  auto listener =
      std::make_shared<EchoListener>(io, tcp::endpoint(net::ip::make_address(host), port), copies);
  // The pending accept gives the loop work before the workers start; without it run() would return
  // at once.
  listener->accept();
  std::fprintf(stderr, "echo server listening on %s:%u\n", host.c_str(), listener->port());
  std::vector<std::thread> workers;
  for (int i = 0; i < threads; ++i) {
    workers.emplace_back([&io] { io.run(); });
  }
  int received = 0;
  sigwait(&stopSignals, &received);
  // Stopping makes every run() return without waiting for open sessions; the workers are joined
  // before io goes out of scope.
  io.stop();
  for (std::thread& worker : workers) {
    worker.join();
  }
  return 0;
}

}  // namespace glimmora::loadtest
