/*
 * Keeps the one installed table source in a function-local static, which Install replaces and
 * Installed reads.
 */
#include "game/data/master/MasterTableSource.h"

#include <utility>

#include "engine/core/StaticReset.h"

namespace game {

namespace {

std::shared_ptr<MasterTableSource>& Slot() {
    static std::shared_ptr<MasterTableSource> source;
    ENG_REGISTER_STATIC_RESET([] { source.reset(); });
    return source;
}

}  // namespace

MasterTableSource* MasterTableSource::Installed() {
    // The slot keeps ownership; callers get a plain pointer.
    return Slot().get();
}

void MasterTableSource::Install(std::shared_ptr<MasterTableSource> source) {
    Slot() = std::move(source);
}

}  // namespace game
