/*
 * Builds and tears down one run: it selects a profile store, resets the shared log, random
 * generator and class state, then drives a fresh engine frame by frame.
 */
#include "platform/engine/launch.h"

#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/reflect.h"
#include "platform/store/memory_store.h"
#include "platform/store/prefs.h"

namespace outbreak {

Launch::Launch(const LaunchOptions& options) {
  if (options.store) {
    store_ = options.store;
  } else {
    ownStore_ = std::make_unique<MemoryStore>();
    store_ = ownStore_.get();
  }
  Prefs::Use(store_);
  Log::Clear();
  Random::Seed(options.seed);
  TypeRegistry::ResetClassState();
  engine_ = std::make_unique<Engine>();
}

Launch::~Launch() {
  // The engine goes first, while Prefs still has its store; Prefs lets go before ownStore_ is
  // freed with the members.
  engine_.reset();
  TypeRegistry::ResetClassState();
  Prefs::Use(nullptr);
}

void Launch::Frames(int n, float frameSeconds) {
  for (int i = 0; i < n; ++i) engine_->Frame(frameSeconds);
}

void Launch::RunFor(double seconds, float frameSeconds) {
  // The 1e-9 slack stops a tiny rounding shortfall from costing an extra frame.
  double end = engine_->time().unscaledTime + seconds - 1e-9;
  while (engine_->time().unscaledTime < end) engine_->Frame(frameSeconds);
}

}  // namespace outbreak
