/*
 * Keeps one maker function in a function-local static and calls it for each behaviour asked for;
 * setting another maker replaces the earlier one.
 */
#include "game/system/config/VariantBehaviourFactory.h"

#include "engine/core/StaticReset.h"

namespace game {

namespace {

VariantBehaviourFactory::Maker& PartyInputMaker() {
    static VariantBehaviourFactory::Maker maker;
    ENG_REGISTER_STATIC_RESET([] { maker = nullptr; });
    return maker;
}

}  // namespace

void VariantBehaviourFactory::SetPartyInputMaker(Maker maker) {
    PartyInputMaker() = std::move(maker);
}

bool VariantBehaviourFactory::HasPartyInputMaker() {
    return static_cast<bool>(PartyInputMaker());
}

std::shared_ptr<AiBehaviourBase> VariantBehaviourFactory::CreatePartyInput() {
    const Maker& maker = PartyInputMaker();
    // Calling an empty std::function would throw std::bad_function_call, so it is tested first.
    return maker ? maker() : nullptr;
}

}  // namespace game
