// The executor every connection and room runs on: a strand of the server's io_context, named by
// its concrete type. Sockets, streams and timers bound to it post straight to the strand; the
// type-erased any_io_executor would copy a reference-counted wrapper on every operation.
#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core/tcp_stream.hpp>

namespace glimmora {

using Strand = boost::asio::strand<boost::asio::io_context::executor_type>;
using StrandSocket = boost::asio::ip::tcp::socket::rebind_executor<Strand>::other;
using StrandTimer = boost::asio::steady_timer::rebind_executor<Strand>::other;
using StrandStream = boost::beast::basic_stream<boost::asio::ip::tcp, Strand>;

}  // namespace glimmora
