// One blocking request at a time, each with a deadline.
#include "health_probe.h"

#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

namespace glimmora::loadtest {

namespace beast = boost::beast;
namespace http = beast::http;
namespace net = boost::asio;

// The thread starts in the initializer list and uses the other members at once, so thread_ must
// stay the last one declared.
HealthProbe::HealthProbe(net::ip::tcp::endpoint server, std::chrono::milliseconds interval)
    : server_(server), interval_(interval), thread_([this] { run(); }) {}

HealthProbe::~HealthProbe() {
  stop();
}

// The join waits for the probe under way and the pause after it. A second call, such as the
// destructor's, finds nothing to join and returns.
void HealthProbe::stop() {
  stopping_ = true;
  if (thread_.joinable()) {
    thread_.join();
  }
}

void HealthProbe::run() {
  while (!stopping_) {
    auto started = std::chrono::steady_clock::now();
    bool ok = false;
    try {
      net::io_context io;
      beast::tcp_stream stream(io);
      stream.expires_after(std::chrono::seconds(5));
      stream.connect(server_);
      http::request<http::empty_body> request{http::verb::get, "/health", 11};
      request.set(http::field::host, "127.0.0.1");
      request.keep_alive(false);
      http::write(stream, request);
      beast::flat_buffer buffer;
      http::response<http::string_body> response;
      http::read(stream, buffer, response);
      ok = response.result() == http::status::ok;
    } catch (const std::exception&) {
    }
    auto took = std::chrono::steady_clock::now() - started;
    if (ok) {
      latencies_.add(took);
    } else {
      ++failures_;
    }
    // The interval runs from start to start: at 100 ms, a probe of 30 ms is followed by 70 ms of
    // sleep, and one of 120 ms by the next probe immediately.
    if (took < interval_) {
      std::this_thread::sleep_for(interval_ - took);
    }
  }
}

}  // namespace glimmora::loadtest
