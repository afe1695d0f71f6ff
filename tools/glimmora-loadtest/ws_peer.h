// One asynchronous WebSocket client connection for the load runs: connect, handshake, a read
// loop and a write queue, on a single-threaded io_context shared by all the run's clients.
#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace glimmora::loadtest {

class WsPeer : public std::enable_shared_from_this<WsPeer> {
 public:
  // `source`, when given, is the local address the connection comes from (another loopback
  // address, so that the server counts it as another host).
  WsPeer(boost::asio::io_context& io, boost::asio::ip::tcp::endpoint server,
         std::optional<boost::asio::ip::address> source = std::nullopt);
  virtual ~WsPeer() = default;

  void start();
  void send(std::string text, bool binary = false);
  // Closes with a close frame once the queue is written.
  void close();
  // Drops the connection at once, without a close frame.
  void abort();
  bool isOpen() const { return open_; }

 protected:
  virtual void onOpen() = 0;
  // The text is the connection's read buffer, valid until the call returns.
  virtual void onMessage(std::string_view text) = 0;
  // The connection ended; the close code the server sent, if it sent one.
  virtual void onClosed(std::optional<int> closeCode) = 0;

 private:
  void readNext();
  void writeNext();
  void finish();

  // On the socket itself: a timed stream would arm a timer for every read and write, and the
  // clients must cost the machine less than the server they load.
  boost::beast::websocket::stream<boost::asio::ip::tcp::socket> ws_;
  // Bounds the connect and the handshake.
  boost::asio::steady_timer openTimer_;
  boost::asio::ip::tcp::endpoint server_;
  std::optional<boost::asio::ip::address> source_;
  boost::beast::flat_buffer buffer_;
  std::deque<std::pair<std::string, bool>> queue_;
  bool writing_ = false;
  bool open_ = false;
  bool closing_ = false;
  bool finished_ = false;
};

}  // namespace glimmora::loadtest
