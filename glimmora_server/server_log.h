// The server's event log: one line per connection or room event, from any thread.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>

namespace glimmora {

class ServerLog {
 public:
  using Sink = std::function<void(std::string_view line)>;

  // Without a sink, lines go to standard error with a UTC timestamp, in batches written a few
  // milliseconds later by a thread of the log's own; all are written when the log goes.
  explicit ServerLog(Sink sink = {});

  void write(std::string_view line);

  // A value a client chose (an id, a name), made safe to put into a log line or a message:
  // control characters and bytes that are not UTF-8 become '?', and a value longer than
  // maxBytes is cut before the first character that would pass the limit, so a client can
  // neither forge nor flood lines, nor make the text unencodable.
  static std::string quote(std::string_view value, std::size_t maxBytes = 64);

 private:
  std::mutex mutex_;
  Sink sink_;
};

}  // namespace glimmora
