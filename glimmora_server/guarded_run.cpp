// io_context::run may be called again after a handler threw, without a restart in between.
#include "glimmora_server/guarded_run.h"

#include "glimmora_shared/util/errors.h"

namespace glimmora {

void runGuarded(boost::asio::io_context& io, ServerLog& log) {
  for (;;) {
    try {
      io.run();
      return;
    } catch (const std::exception& error) {
      log.write("unexpected error outside any connection or room: " +
                ServerLog::quote(errorText(error), 300));
    } catch (...) {
      log.write("unexpected error outside any connection or room");
    }
  }
}

}  // namespace glimmora
