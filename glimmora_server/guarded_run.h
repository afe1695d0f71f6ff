// A worker thread's loop over the io_context that no handler's exception can end.
#pragma once

#include <boost/asio/io_context.hpp>

#include "glimmora_server/server_log.h"

namespace glimmora {

// Runs `io` until it is stopped or out of work. Every connection and room guards its own work;
// an exception that still escapes a handler is logged and the loop goes on with the next one.
void runGuarded(boost::asio::io_context& io, ServerLog& log);

}  // namespace glimmora
