// The executor every connection and room runs on, named by its concrete type: sockets, streams
// and timers bound to it post straight to it, where the type-erased any_io_executor would copy a
// reference-counted wrapper on every operation.
//
// With more than one thread running the io_context it is a strand of it. With one thread it is
// the io_context's executor itself: that thread already runs one handler at a time, in the order
// they were posted, and a strand would add a lock, a queue and a reference count to every
// handler and every copy of the executor. Either way, no two handlers on it run at once.
#pragma once

#include <boost/asio/execution.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/prefer.hpp>
#include <boost/asio/query.hpp>
#include <boost/asio/require.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core/tcp_stream.hpp>

#include <optional>
#include <type_traits>
#include <utility>

namespace glimmora {

// `Executor`, run through a strand of its own or not. Its properties (blocking, outstanding
// work) are the inner executor's, as a strand's are.
template <class Executor>
class SerialExecutor {
 public:
  using inner_executor_type = Executor;

  // `executor` in a strand of its own when `strand`, else `executor` itself.
  SerialExecutor(const Executor& executor, bool strand) : executor_(executor) {
    if (strand) {
      strand_.emplace(executor);
    }
  }

  SerialExecutor(Executor executor, std::optional<boost::asio::strand<Executor>> strand) noexcept
      : executor_(std::move(executor)), strand_(std::move(strand)) {}

  // An executor is copied and moved without throwing; a strand's copy counts a reference.
  SerialExecutor(const SerialExecutor& other) noexcept
      : executor_(other.executor_), strand_(other.strand_) {}
  SerialExecutor(SerialExecutor&& other) noexcept
      : executor_(std::move(other.executor_)), strand_(std::move(other.strand_)) {}
  SerialExecutor& operator=(const SerialExecutor& other) noexcept {
    executor_ = other.executor_;
    strand_ = other.strand_;
    return *this;
  }
  SerialExecutor& operator=(SerialExecutor&& other) noexcept {
    executor_ = std::move(other.executor_);
    strand_ = std::move(other.strand_);
    return *this;
  }
  ~SerialExecutor() = default;

  template <class Function>
  void execute(Function&& function) const {
    if (strand_) {
      strand_->execute(std::forward<Function>(function));
    } else {
      boost::asio::execution::execute(executor_, std::forward<Function>(function));
    }
  }

  template <class Property,
            class = std::enable_if_t<boost::asio::can_query<const Executor&, Property>::value>>
  decltype(auto) query(const Property& property) const
      noexcept(boost::asio::is_nothrow_query<const Executor&, Property>::value) {
    return boost::asio::query(executor_, property);
  }

  template <class Property,
            class = std::enable_if_t<boost::asio::can_require<const Executor&, Property>::value>>
  auto require(const Property& property) const {
    return with(
        [](const auto& executor, const Property& p) { return boost::asio::require(executor, p); },
        property);
  }

  template <class Property,
            class = std::enable_if_t<boost::asio::can_prefer<const Executor&, Property>::value>>
  auto prefer(const Property& property) const {
    return with(
        [](const auto& executor, const Property& p) { return boost::asio::prefer(executor, p); },
        property);
  }

  friend bool operator==(const SerialExecutor& a, const SerialExecutor& b) noexcept {
    return a.executor_ == b.executor_ && a.strand_ == b.strand_;
  }
  friend bool operator!=(const SerialExecutor& a, const SerialExecutor& b) noexcept {
    return !(a == b);
  }

 private:
  // This executor with `property` applied by `apply` (require or prefer) to the executor and to
  // the strand alike.
  template <class Apply, class Property>
  auto with(Apply apply, const Property& property) const {
    using Applied = std::decay_t<decltype(apply(executor_, property))>;
    std::optional<boost::asio::strand<Applied>> strand;
    if (strand_) {
      strand.emplace(apply(*strand_, property));
    }
    return SerialExecutor<Applied>(apply(executor_, property), std::move(strand));
  }

  Executor executor_;
  std::optional<boost::asio::strand<Executor>> strand_;
};

using Strand = SerialExecutor<boost::asio::io_context::executor_type>;
using StrandSocket = boost::asio::ip::tcp::socket::rebind_executor<Strand>::other;
using StrandTimer = boost::asio::steady_timer::rebind_executor<Strand>::other;
using StrandStream = boost::beast::basic_stream<boost::asio::ip::tcp, Strand>;

// A new executor for a connection or room of the server whose io_context `threads` threads run.
inline Strand newStrand(boost::asio::io_context& io, int threads) {
  return Strand(io.get_executor(), threads > 1);
}

}  // namespace glimmora
