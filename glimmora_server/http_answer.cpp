// The plain HTTP requests' answers.
#include "glimmora_server/http_answer.h"

#include <boost/beast/websocket/rfc6455.hpp>

#include <algorithm>
#include <string_view>

#include "glimmora_server/server_log.h"

namespace glimmora {

namespace http = boost::beast::http;

namespace {

// With `head` the body stays empty while the header still announces the length that a GET would
// have received.
HttpAnswer::Response plainResponse(http::status status, unsigned version, const std::string& body,
                                   bool head = false) {
  HttpAnswer::Response response{status, version};
  response.set(http::field::server, "glimmora-server");
  response.set(http::field::content_type, "text/plain; charset=utf-8");
  response.body() = head ? "" : body;
  response.prepare_payload();
  if (head) {
    // Must follow prepare_payload(), which has just set the length from the empty body: for "ok\n"
    // this turns 0 into 3.
    response.content_length(body.size());
  }
  return response;
}

// A view, not a copy: it is valid only as long as the request that holds the characters.
std::string_view text(boost::beast::string_view value) {
  return std::string_view(value.data(), value.size());
}

HttpAnswer refusal(http::status status, unsigned version, const std::string& body, std::string kind,
                   std::string line) {
  HttpAnswer answer{false, plainResponse(status, version, body), false, std::move(kind),
                    std::move(line)};
  // HTTP/1.1 keeps connections open by default, so the header has to announce the close that
  // `keepAlive` = false makes the session carry out.
  answer.response.keep_alive(false);
  return answer;
}

// A web page's script may open a WebSocket to any address, loopback included, and its browser
// names the page's origin: only origins the operator listed may drive the server. The desktop
// client names none.
bool originAllowed(const http::request_header<>& request, const ServerLimits& limits) {
  auto origin = request.find(http::field::origin);
  if (origin == request.end()) {
    return true;
  }
  // The comparison is exact, so scheme, port and letter case must match the listed entry; with an
  // empty list every request that names an origin is refused.
  return std::find(limits.allowedOrigins.begin(), limits.allowedOrigins.end(),
                   text(origin->value())) != limits.allowedOrigins.end();
}

}  // namespace

// The body checks come before the upgrade check, so an upgrade that announces a body is refused as
// well.
HttpAnswer answerHttpRequest(const http::request_parser<http::string_body>& parser,
                             std::size_t count, const ServerLimits& limits) {
  const http::request_header<>& request = parser.get().base();
  unsigned version = request.version();
  // The field is looked up too because chunked() covers only the chunked coding; another coding
  // carries no length and would pass the next check as 0.
  if (parser.chunked() || request.find(http::field::transfer_encoding) != request.end()) {
    return refusal(http::status::bad_request, version, "Request bodies are not accepted\n",
                   "requests with a body", "refused a request with Transfer-Encoding");
  }
  // A missing Content-Length counts as 0, and an explicit 0 is accepted.
  if (parser.content_length().value_or(0) > 0) {
    return refusal(http::status::payload_too_large, version, "Request bodies are not accepted\n",
                   "requests with a body", "refused a request with a body");
  }
  if (boost::beast::websocket::is_upgrade(parser.get())) {
    if (!originAllowed(request, limits)) {
      return refusal(http::status::forbidden, version,
                     "This origin may not connect to this server\n", "upgrades from other origins",
                     "refused an upgrade from origin " +
                         ServerLog::quote(text(request[http::field::origin]), 64));
    }
    // `kind` and `line` stay empty, so HttpSession::onHeader neither logs nor counts the upgrade
    // here.
    HttpAnswer answer;
    answer.upgrade = true;
    return answer;
  }
  bool head = request.method() == http::verb::head;
  HttpAnswer answer;
  // The whole target is compared, query included: "/health?x=1" gets 404. The path is decided
  // before the method, so a POST to another path is a 404, not a 405.
  if (request.target() != "/health") {
    answer.response = plainResponse(http::status::not_found, version, "Not found\n", head);
  } else if (request.method() == http::verb::get || head) {
    answer.response = plainResponse(http::status::ok, version, "ok\n", head);
  } else {
    answer.response =
        plainResponse(http::status::method_not_allowed, version, "Method not allowed\n");
    answer.response.set(http::field::allow, "GET, HEAD");
  }
  if (answer.response.result() == http::status::ok) {
    answer.kind = "health checks answered";
  } else {
    // The kind carries the status alone ("404 answers"), so targets chosen by clients add no
    // entries to the tally's map; the target goes into the line only.
    answer.kind = std::to_string(answer.response.result_int()) + " answers";
    answer.line = std::string(text(request.method_string())) + " " +
                  ServerLog::quote(text(request.target()), 64) + " " +
                  std::to_string(answer.response.result_int());
  }
  // `count` starts at 1, so with a limit of 100 request 99 may keep the connection open and
  // request 100 is answered and then closes it.
  answer.keepAlive = parser.get().keep_alive() && count < limits.maxHttpRequestsPerConnection;
  answer.response.keep_alive(answer.keepAlive);
  return answer;
}

}  // namespace glimmora
