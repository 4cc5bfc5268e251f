/*
 * Connects callers to an implementation that Setup fetches and Release lets go. Outside that span
 * the pointer is null, queries give 0 and calls are dropped.
 */
#include "game/system/providers/ProviderHolderB.h"

#include "game/core/log/Log.h"
#include "game/data/hooks/ProviderImplHookB.h"
#include "game/data/hooks/ServiceHub.h"

namespace game {

void ProviderHolderB::Setup() {
    impl_ = ServiceHub::Instance().GetSideHook<ProviderImplHookB>().Provider();
    if (impl_ != nullptr)
        impl_->Initialise(settings);
}

// End must run while the pointer is still held. Clearing it afterwards makes a second Release
// harmless and keeps later calls away from the ended implementation; the object itself is not
// deleted here.
void ProviderHolderB::Release() {
    if (impl_ != nullptr)
        impl_->End();
    impl_ = nullptr;
}

bool ProviderHolderB::IsReady() const {
    return impl_ != nullptr && impl_->IsReady();
}

std::int32_t ProviderHolderB::QueryA(std::int32_t value) const {
    return impl_ != nullptr ? impl_->QueryA(value) : 0;
}

std::int32_t ProviderHolderB::QueryB(std::int32_t value) const {
    return impl_ != nullptr ? impl_->QueryB(value) : 0;
}

// Not being ready only adds the warning; an implementation that is present still receives the
// submit. After Release, only the warning remains.
void ProviderHolderB::Submit(std::int32_t first, std::int32_t second, std::int32_t third) {
    if (!IsReady())
        Log::Instance().WriteWarning(LogLevel::General,
                                     "ProviderHolderB: a submit while provider B is not ready");
    if (impl_ != nullptr)
        impl_->Submit(first, second, third);
}

void ProviderHolderB::CallWithTwo(std::int32_t first, std::int32_t second) {
    if (impl_ != nullptr)
        impl_->CallWithTwo(first, second);
}

void ProviderHolderB::CallWithTwoB(std::int32_t first, std::int32_t second) {
    if (impl_ != nullptr)
        impl_->CallWithTwoB(first, second);
}

void ProviderHolderB::Tick() {
    if (impl_ != nullptr)
        impl_->Tick();
}

}  // namespace game
