// The client connection's asynchronous steps.
#include "ws_peer.h"

#include <boost/asio/ip/tcp.hpp>

namespace glimmora::loadtest {

namespace beast = boost::beast;
namespace net = boost::asio;
namespace websocket = beast::websocket;

WsPeer::WsPeer(net::io_context& io, net::ip::tcp::endpoint server,
               std::optional<net::ip::address> source)
    : ws_(io), openTimer_(io), server_(server), source_(source) {}

// The peer must already be owned by a shared_ptr, since each handler holds one to keep it alive
// until the operation completes.
void WsPeer::start() {
  auto self = shared_from_this();
  openTimer_.expires_after(std::chrono::seconds(30));
  openTimer_.async_wait([self](beast::error_code error) {
    // Cancelling the timer completes this wait with an error, so only a real expiry closes the
    // socket.
    if (!error) {
      // The pending connect or handshake fails, and with it the connection.
      beast::error_code ignored;
      beast::get_lowest_layer(self->ws_).close(ignored);
    }
  });
  if (source_) {
    // A failed bind shows as the connect failing.
    beast::error_code ignored;
    auto& socket = beast::get_lowest_layer(ws_);
    // Binding needs an open socket, and async_connect keeps one that is already open. Port 0 lets
    // the system choose the local port.
    socket.open(server_.protocol(), ignored);
    socket.bind(net::ip::tcp::endpoint(*source_, 0), ignored);
  }
  beast::get_lowest_layer(ws_).async_connect(server_, [self](beast::error_code error) {
    if (error) {
      self->openTimer_.cancel();
      return self->finish();
    }
    beast::error_code ignored;
    beast::get_lowest_layer(self->ws_).set_option(net::ip::tcp::no_delay(true), ignored);
    self->ws_.async_handshake("127.0.0.1", "/", [self](beast::error_code handshakeError) {
      self->openTimer_.cancel();
      if (handshakeError) {
        return self->finish();
      }
      // Set before onOpen so that a send from there is not dropped. The read started next cannot
      // complete inside this handler, so onOpen still runs before the first onMessage.
      self->open_ = true;
      self->readNext();
      self->onOpen();
    });
  });
}

void WsPeer::send(std::string text, bool binary) {
  if (!open_ || closing_) {
    return;
  }
  queue_.emplace_back(std::move(text), binary);
  // The stream allows one write at a time; while one is running, its handler picks up whatever was
  // queued.
  if (!writing_) {
    writeNext();
  }
}

void WsPeer::close() {
  if (!open_ || closing_) {
    return;
  }
  closing_ = true;
  // With a write running, its handler sends the close frame once the queue is empty. Two texts
  // queued before close() both go out first.
  if (!writing_) {
    ws_.async_close(websocket::close_code::normal,
                    [self = shared_from_this()](beast::error_code) {});
  }
}

void WsPeer::abort() {
  // The pending operations fail, and the read loop's failure ends the connection.
  beast::error_code ignored;
  beast::get_lowest_layer(ws_).close(ignored);
}

void WsPeer::readNext() {
  ws_.async_read(buffer_, [self = shared_from_this()](beast::error_code error, std::size_t) {
    if (error) {
      return self->finish();
    }
    auto data = self->buffer_.data();
    self->onMessage(std::string_view(static_cast<const char*>(data.data()), data.size()));
    // Cleared only after onMessage, whose view points into the buffer. Without this the next
    // message would be appended to the old one.
    self->buffer_.clear();
    self->readNext();
  });
}

void WsPeer::writeNext() {
  writing_ = true;
  // The text or binary mode is a setting of the stream, so it is set anew for each message.
  ws_.binary(queue_.front().second);
  ws_.async_write(net::buffer(queue_.front().first), [self = shared_from_this()](
                                                         beast::error_code error, std::size_t) {
    self->writing_ = false;
    // The write does not copy the text, so the entry stays at the front of the queue until the
    // write has completed.
    self->queue_.pop_front();
    if (error) {
      beast::error_code ignored;
      beast::get_lowest_layer(self->ws_).close(ignored);
      return;
    }
    if (!self->queue_.empty()) {
      self->writeNext();
    } else if (self->closing_) {
      self->ws_.async_close(websocket::close_code::normal, [self](beast::error_code) {});
    }
  });
}

void WsPeer::finish() {
  if (finished_) {
    return;
  }
  finished_ = true;
  open_ = false;
  std::optional<int> code;
  // The reason holds a code only if the server's close frame arrived. A close with 1012 passes
  // 1012 on, a dropped connection passes nothing.
  if (ws_.reason().code != websocket::close_code::none) {
    code = static_cast<int>(ws_.reason().code);
  }
  onClosed(code);
}

}  // namespace glimmora::loadtest
