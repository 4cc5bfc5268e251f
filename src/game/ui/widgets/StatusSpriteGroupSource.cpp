/*
 * Keeps the one installed source: Install takes ownership and destroys the source before it, while
 * Current lends a pointer that is good only until then.
 */
#include "game/ui/widgets/StatusSpriteGroupSource.h"

#include "engine/core/StaticReset.h"

namespace game {
namespace {

std::unique_ptr<StatusSpriteGroupSource>& Slot() {
    static std::unique_ptr<StatusSpriteGroupSource> source;
    // After a static reset the slot is empty, so Current gives null until the next Install.
    ENG_REGISTER_STATIC_RESET([] { source.reset(); });
    return source;
}

}  // namespace

const StatusSpriteGroupSource* StatusSpriteGroupSource::Current() {
    return Slot().get();
}

void StatusSpriteGroupSource::Install(std::unique_ptr<StatusSpriteGroupSource> source) {
    Slot() = std::move(source);
}

}  // namespace game
