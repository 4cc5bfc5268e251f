#pragma once

#include "game/data/hooks/ProviderImpl.h"

namespace game {

// What a variant derives its provider A from, so the hub offers it to ProviderImplHookA and not the other.
class ProviderImplA : public ProviderImpl {};

}  // namespace game
