// The client side of a run: the server's loopback address and one event loop bounded in time.
#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>

#include <chrono>
#include <cstdint>

namespace glimmora::loadtest {

boost::asio::ip::tcp::endpoint loopback(std::uint16_t port);

// Runs `io` until its work is done or `limit` has passed. Whoever finishes the work cancels
// `deadline`, which otherwise would keep the loop waiting.
void runWithin(boost::asio::io_context& io, boost::asio::steady_timer& deadline,
               std::chrono::seconds limit);

}  // namespace glimmora::loadtest
