// What the server does with one plain HTTP request, decided from its header alone: answer it
// (health check, 404, 405), refuse it (a body, an origin not allowed) and close, or take it as
// a WebSocket upgrade. No I/O here, so that the fuzz target runs it on any bytes.
#pragma once

#include <boost/beast/http.hpp>

#include <cstddef>
#include <string>

#include "glimmora_server/server_options.h"

namespace glimmora {

struct HttpAnswer {
  using Response = boost::beast::http::response<boost::beast::http::string_body>;

  // An upgrade to hand to the WebSocket session; `response` is then unused.
  bool upgrade = false;
  Response response;
  // The connection stays open for the next request.
  bool keepAlive = false;
  // For the log's bursts (see LogTally): what the event is counted as, and its own line;
  // no line for an event that is only counted.
  std::string kind;
  std::string line;
};

// The answer to the connection's `count`-th request (from 1), whose header the parser has read
// (with no byte of any body).
HttpAnswer answerHttpRequest(
    const boost::beast::http::request_parser<boost::beast::http::string_body>& parser,
    std::size_t count, const ServerLimits& limits);

}  // namespace glimmora
