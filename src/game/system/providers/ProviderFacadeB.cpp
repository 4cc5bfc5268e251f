/*
 * Passes static calls straight to the holder's singleton, which must exist because the result is
 * not checked for null. The facade object has no state; readiness and a missing implementation are
 * handled in the holder.
 */
#include "game/system/providers/ProviderFacadeB.h"

#include "game/system/providers/ProviderHolderB.h"

namespace game {

ProviderFacadeB& ProviderFacadeB::Instance() {
    static ProviderFacadeB instance;
    return instance;
}

std::int32_t ProviderFacadeB::QueryA(std::int32_t value) {
    return ProviderHolderB::Instance()->QueryA(value);
}

std::int32_t ProviderFacadeB::QueryB(std::int32_t value) {
    return ProviderHolderB::Instance()->QueryB(value);
}

void ProviderFacadeB::Submit(std::int32_t first, std::int32_t second, std::int32_t third) {
    ProviderHolderB::Instance()->Submit(first, second, third);
}

}  // namespace game
