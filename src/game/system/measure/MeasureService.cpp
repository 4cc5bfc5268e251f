/*
 * Forwards measurement calls to a provider that Initialize fetches; until then the pointer is null
 * and the calls have no effect.
 */
#include "game/system/measure/MeasureService.h"

#include "game/data/hooks/MeasureHolder.h"
#include "game/data/hooks/ServiceHub.h"

namespace game {

void MeasureService::Initialize() {
    provider_ = ServiceHub::Instance().GetSideHook<MeasureHolder>().Provider();
    // Setup runs here, ahead of any Begin, because the other methods reach the provider only
    // through this pointer.
    if (provider_ != nullptr)
        provider_->Setup(setupValue);
}

void MeasureService::Begin() {
    if (provider_ != nullptr)
        provider_->Begin();
}

void MeasureService::End() {
    if (provider_ != nullptr)
        provider_->End();
}

bool MeasureService::IsActive() const {
    return provider_ != nullptr && provider_->IsActive();
}

std::int32_t MeasureService::GetResult() const {
    return provider_ != nullptr ? provider_->GetResult() : 0;
}

}  // namespace game
