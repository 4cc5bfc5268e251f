/*
 * Keeps one holder, created on demand, whose Init fills it from the registered factories.
 */
#include "game/data/hooks/BuildVariantHolder.h"

#include "engine/core/StaticReset.h"
#include "game/data/hooks/VariantTypes.h"

namespace game {

namespace {
std::unique_ptr<BuildVariantHolder>& Slot() {
    static std::unique_ptr<BuildVariantHolder> instance;
    // After a reset the next Instance call builds a new holder without a source, so the id is 0
    // until Init or Install runs again.
    ENG_REGISTER_STATIC_RESET([] { instance.reset(); });
    return instance;
}
}  // namespace

BuildVariantHolder& BuildVariantHolder::Instance() {
    auto& instance = Slot();
    if (!instance)
        instance = std::make_unique<BuildVariantHolder>();
    return *instance;
}

void BuildVariantHolder::Init() {
    const auto& factories = VariantTypes<BuildVariantSource>::All();
    // With no factory registered, a source installed earlier stays.
    if (!factories.empty())
        source_ = factories.back()();
}

}  // namespace game
