#pragma once

#include "game/data/hooks/ProviderImpl.h"

namespace game {

// What a variant derives its provider B from, so the hub offers it to ProviderImplHookB and not the other.
class ProviderImplB : public ProviderImpl {};

}  // namespace game
