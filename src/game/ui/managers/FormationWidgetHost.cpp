/*
 * Steps the held widget, chains coroutines for the UI flow and writes party formations. A sequence
 * is built from two CreateStep routines, and StartSequence runs it on this component. Formation
 * data goes to two places: the entries to the party facade and the lead positions to the field
 * location record.
 */
#include "game/ui/managers/FormationWidgetHost.h"

#include <array>

#include "game/state/field/FieldLocationState.h"
#include "game/state/userdata/PartyFacade.h"

namespace game {

void FormationWidgetHost::Tick() {
    if (widgetActive && widget != nullptr)
        widget->Update();
}

// The arguments are taken by value so that they live in the coroutine's frame while it is
// suspended.
eng::Routine FormationWidgetHost::CreateStep(SequenceStep step, std::int32_t a, std::int32_t b,
                                             std::any value) {
    if (!step)
        co_return;
    if (eng::EnumeratorPtr routine = step(a, b, value))
        co_yield routine;
}

eng::Routine FormationWidgetHost::CreateSequence(SequenceStep first, SequenceStep second, std::int32_t a,
                                                 std::int32_t b, std::any value) {
    // Each step is bound only when its turn comes, so the second sees what the first left.
    co_yield CreateStep(std::move(first), a, b, value).Share();
    // This is the last use of the value, so it is moved; the first step was given a copy.
    co_yield CreateStep(std::move(second), a, b, std::move(value)).Share();
}

eng::Routine FormationWidgetHost::CreateBringUp() {
    co_yield nullptr;
    // The widget is checked after the wait, so one assigned during that frame still counts.
    widgetActive = widget != nullptr;
}

eng::Coroutine FormationWidgetHost::StartRoutine(eng::EnumeratorPtr routine) {
    return StartCoroutine(std::move(routine));
}

eng::Coroutine FormationWidgetHost::StartSequence(SequenceStep first, SequenceStep second, std::int32_t a,
                                                  std::int32_t b, std::any value) {
    return StartCoroutine(CreateSequence(std::move(first), std::move(second), a, b, std::move(value)));
}

std::int32_t FormationWidgetHost::SetLeadPosition(std::int32_t formation, std::span<const std::int32_t> ids) {
    // Ids {0, 0, 7, 3} give 2. A result of 0 means either that the first slot leads or that no id
    // is above 0.
    std::int32_t position = 0;
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (ids[i] > 0) {
            position = static_cast<std::int32_t>(i);
            break;
        }
    std::vector<std::int32_t>& leaders = FieldLocationState::Instance().location.setLeaderSlots;
    if (formation >= 0 && static_cast<std::size_t>(formation) < leaders.size())
        leaders[static_cast<std::size_t>(formation)] = position;
    return position;
}

void FormationWidgetHost::SetupFormations(std::span<const std::int32_t> first,
                                          std::span<const std::int32_t> second,
                                          std::span<const std::int32_t> third) {
    const std::array<std::span<const std::int32_t>, 3> lists{first, second, third};
    PartyFacade& facade = PartyFacade::Instance();
    // Only the slots a list covers are written: {5, 0} as the first list sets slots 0 and 1 of
    // formation 0, the 0 included.
    for (std::size_t k = 0; k < lists.size(); ++k)
        for (std::size_t i = 0; i < lists[k].size(); ++i)
            facade.SetFormationEntry(static_cast<std::int32_t>(k), static_cast<std::int32_t>(i), lists[k][i],
                                     1);
    for (std::size_t k = 0; k < lists.size(); ++k)
        SetLeadPosition(static_cast<std::int32_t>(k), lists[k]);
}

}  // namespace game
