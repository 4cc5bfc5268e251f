/*
 * Forwards static calls to the holder's singleton, looked up on each call and used without a null
 * check, so the holder must exist first.
 */
#include "game/system/providers/ProviderFacadeA.h"

#include "game/system/providers/ProviderHolderA.h"

namespace game {

ProviderFacadeA& ProviderFacadeA::Instance() {
    static ProviderFacadeA instance;
    return instance;
}

std::int32_t ProviderFacadeA::GetValue() {
    return ProviderHolderA::Instance()->GetValue();
}

bool ProviderFacadeA::IsReady() {
    return ProviderHolderA::Instance()->IsReady();
}

bool ProviderFacadeA::IsBusy() {
    return ProviderHolderA::Instance()->IsSkipped();
}

// Asking for the skip first matters: the holder's own Request checks readiness before skipping and
// could log a warning.
bool ProviderFacadeA::Request(std::int32_t value) {
    const eng::Ref<ProviderHolderA> holder = ProviderHolderA::Instance();
    return holder->IsSkipped() || holder->Request(value);
}

}  // namespace game
