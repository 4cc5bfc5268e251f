/*
 * Fetches an implementation from the service hub in Setup and guards each forwarded call against
 * its absence. Until Setup finds one, the queries give false or 0 and the other calls forward
 * nothing.
 */
#include "game/system/providers/ProviderHolderA.h"

#include "game/core/log/Log.h"
#include "game/data/hooks/ProviderImplHookA.h"
#include "game/data/hooks/ServiceHub.h"

namespace game {

// The settings text is read only here, so it must be filled in before this call.
void ProviderHolderA::Setup() {
    impl_ = ServiceHub::Instance().GetSideHook<ProviderImplHookA>().Provider();
    if (impl_ != nullptr)
        impl_->Initialise(settings);
}

bool ProviderHolderA::IsReady() const {
    return impl_ != nullptr && impl_->IsReady();
}

bool ProviderHolderA::IsSkipped() const {
    return impl_ != nullptr && impl_->IsSkipped();
}

std::int32_t ProviderHolderA::GetValue() const {
    return impl_ != nullptr ? impl_->GetValue() : 0;
}

// The warning does not end the call: an implementation that is present but not ready is still
// asked. With none, the warning is followed by false.
bool ProviderHolderA::Request(std::int32_t value) {
    if (!IsReady())
        Log::Instance().WriteWarning(LogLevel::General,
                                     "ProviderHolderA: a request while provider A is not ready");
    if (impl_ == nullptr)
        return false;
    return impl_->IsSkipped() || impl_->Request(value);
}

void ProviderHolderA::CallWithTwo(std::int32_t first, std::int32_t second) {
    if (impl_ != nullptr)
        impl_->CallWithTwo(first, second);
}

void ProviderHolderA::CallWithTwoB(std::int32_t first, std::int32_t second) {
    if (impl_ != nullptr)
        impl_->CallWithTwoB(first, second);
}

void ProviderHolderA::Tick() {
    if (impl_ != nullptr)
        impl_->Tick();
}

}  // namespace game
