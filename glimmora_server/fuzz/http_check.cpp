// Plain HTTP requests read as the server's HTTP session reads them: headers only, into a buffer
// of the server's size, pipelined one after the other, each answered from its header alone.
#include <boost/beast/core/flat_buffer.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <sstream>
#include <string_view>

#include "glimmora_server/fuzz/fuzz_script.h"
#include "glimmora_server/http_answer.h"

namespace glimmora::fuzz {

namespace beast = boost::beast;
namespace http = beast::http;

namespace {

[[noreturn]] void broken(const char* rule, std::string_view text) {
  std::fprintf(stderr, "HTTP answer: %s\ninput (%zu bytes): %.*s\n", rule, text.size(),
               static_cast<int>(std::min<std::size_t>(text.size(), 400)), text.data());
  std::abort();
}

// Moves what fits of the input into the buffer, as a read would; false when nothing could.
bool readMore(std::string_view& input, beast::flat_buffer& buffer) {
  std::size_t room = buffer.max_size() - buffer.size();
  std::size_t count = std::min(room, input.size());
  if (count == 0) {
    return false;
  }
  auto space = buffer.prepare(count);
  std::memcpy(space.data(), input.data(), count);
  buffer.commit(count);
  input.remove_prefix(count);
  return true;
}

}  // namespace

void answerHttpBytes(const std::uint8_t* data, std::size_t size) {
  const std::string_view all(reinterpret_cast<const char*>(data), size);
  std::string_view input = all;
  ServerLimits limits;
  limits.allowedOrigins = {"https://play.example"};
  beast::flat_buffer buffer(limits.maxHttpBufferBytes);
  try {
    for (std::size_t count = 1;; ++count) {
      http::request_parser<http::string_body> parser;
      parser.header_limit(static_cast<std::uint32_t>(limits.maxHttpHeaderBytes));
      parser.body_limit(std::numeric_limits<std::uint64_t>::max());
      parser.eager(false);
      while (!parser.is_header_done()) {
        beast::error_code error;
        std::size_t used = parser.put(buffer.data(), error);
        buffer.consume(used);
        if (error == http::error::need_more) {
          if (!readMore(input, buffer)) {
            // The client says no more, or has filled the buffer: the server waits for its
            // timeout, or closes at once.
            return;
          }
        } else if (error) {
          return;
        }
      }
      HttpAnswer answer = answerHttpRequest(parser, count, limits);
      if (answer.upgrade) {
        return;
      }
      bool body = parser.chunked() || parser.content_length().value_or(0) > 0 ||
                  parser.get().find(http::field::transfer_encoding) != parser.get().end();
      if (body && (answer.keepAlive || answer.response.result_int() / 100 != 4)) {
        broken("a request with a body was not refused", all);
      }
      if (answer.keepAlive && count >= limits.maxHttpRequestsPerConnection) {
        broken("a connection was kept past its most requests", all);
      }
      if (answer.response.keep_alive() != answer.keepAlive) {
        broken("the response says otherwise than the connection does", all);
      }
      std::ostringstream written;
      written << answer.response;
      if (written.str().size() > 1024) {
        broken("an answer of more than 1 KiB", all);
      }
      if (!answer.keepAlive) {
        return;
      }
      if (buffer.size() == 0 && !readMore(input, buffer)) {
        return;
      }
    }
  } catch (const std::exception& error) {
    broken(error.what(), all);
  }
}

}  // namespace glimmora::fuzz
