/*
 * Passes static calls on to the measurement service, which it fetches anew each time and which
 * must exist by then.
 */
#include "game/system/measure/MeasureFacade.h"

#include "game/system/measure/MeasureService.h"

namespace game {

MeasureFacade& MeasureFacade::Instance() {
    static MeasureFacade instance;
    return instance;
}

void MeasureFacade::BeginIfIdle() {
    const eng::Ref<MeasureService> service = MeasureService::Instance();
    // Without a provider IsActive is false, so Begin is still called and does nothing.
    if (!service->IsActive())
        service->Begin();
}

void MeasureFacade::End() {
    MeasureService::Instance()->End();
}

bool MeasureFacade::IsActive() {
    return MeasureService::Instance()->IsActive();
}

std::int32_t MeasureFacade::GetResult() {
    return MeasureService::Instance()->GetResult();
}

}  // namespace game
