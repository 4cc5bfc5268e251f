#include "game/ui/managers/FormationWidgetHost.h"

#include <array>

#include "engine/core/Engine.h"
#include "game/state/userdata/PartyFacade.h"

namespace game {

namespace {
struct SinkHolder {
    std::function<void(std::int32_t, std::int32_t)> sink;
};
}  // namespace

void FormationWidgetHost::Tick() {
    if (widgetActive && widget != nullptr)
        widget->Update();
}

namespace {
eng::Routine RunSequence(FormationWidgetHost::SequenceStep first, FormationWidgetHost::SequenceStep second,
                         std::int32_t a, std::int32_t b, std::any value) {
    for (const auto* step : {&first, &second}) {
        if (!*step)
            continue;
        if (eng::EnumeratorPtr routine = (*step)(a, b, value))
            co_yield routine;
    }
}
}  // namespace

eng::Coroutine FormationWidgetHost::StartRoutine(eng::EnumeratorPtr routine) {
    return StartCoroutine(std::move(routine));
}

eng::Coroutine FormationWidgetHost::StartSequence(SequenceStep first, SequenceStep second, std::int32_t a,
                                                  std::int32_t b, std::any value) {
    return StartCoroutine(RunSequence(std::move(first), std::move(second), a, b, std::move(value)));
}

std::function<void(std::int32_t, std::int32_t)>& FormationWidgetHost::LeadPositionSink() {
    return eng::Engine::Current().Service<SinkHolder>().sink;
}

std::int32_t FormationWidgetHost::SetLeadPosition(std::span<const std::int32_t> ids) {
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (ids[i] > 0)
            return static_cast<std::int32_t>(i);
    return 0;
}

void FormationWidgetHost::SetupFormations(std::span<const std::int32_t> first,
                                          std::span<const std::int32_t> second,
                                          std::span<const std::int32_t> third) {
    const std::array<std::span<const std::int32_t>, 3> lists{first, second, third};
    PartyFacade& facade = PartyFacade::Instance();
    for (std::size_t k = 0; k < lists.size(); ++k)
        for (std::size_t i = 0; i < lists[k].size(); ++i)
            facade.SetFormationEntry(static_cast<std::int32_t>(k), static_cast<std::int32_t>(i), lists[k][i],
                                     1);
    const auto& sink = LeadPositionSink();
    for (std::size_t k = 0; k < lists.size(); ++k)
        if (sink)
            sink(static_cast<std::int32_t>(k), SetLeadPosition(lists[k]));
}

}  // namespace game
