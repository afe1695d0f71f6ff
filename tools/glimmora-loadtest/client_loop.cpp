// Loopback endpoint and the bounded run.
#include "client_loop.h"

namespace glimmora::loadtest {

namespace net = boost::asio;

net::ip::tcp::endpoint loopback(std::uint16_t port) {
  return {net::ip::make_address("127.0.0.1"), port};
}

void runWithin(net::io_context& io, net::steady_timer& deadline, std::chrono::seconds limit) {
  deadline.expires_after(limit);
  deadline.async_wait([&io](boost::system::error_code error) {
    // Cancelling the deadline also calls this handler, with an error; the loop then isn't stopped
    // but returns once no work is left.
    if (!error) {
      io.stop();
    }
  });
  io.run();
}

}  // namespace glimmora::loadtest
