/*
 * Holds the one attribute cache shared by lookups of all enumerations and attribute types.
 */
#include "game/core/EnumAttributes.h"

#include "engine/core/StaticReset.h"

namespace game {

EnumAttributes::Cached& EnumAttributes::Cache() {
    static Cached cache;
    ENG_REGISTER_STATIC_RESET([] { cache.clear(); });
    return cache;
}

}  // namespace game
