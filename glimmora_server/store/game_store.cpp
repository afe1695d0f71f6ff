// The engine's games taken, and its writer started.
#include "glimmora_server/store/game_store.h"

namespace glimmora {

GameStore::GameStore(std::unique_ptr<StoreEngine> engine)
    : engine_(std::move(engine)), playing_(engine_->takePlaying()), queue_(*engine_) {}

}  // namespace glimmora
