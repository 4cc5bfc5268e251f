#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Coroutine.h"
#include "game/core/MonoSingleton.h"
#include "game/ui/managers/FormationWidget.h"

namespace game {

// Hosts a render widget of the UI scene (stepped each frame while it is active) and fills the three stored
// party formations from lists of character ids. It also runs coroutines for the UI scene's flow, so they
// live as long as the UI scene does. Main thread only.
class FormationWidgetHost : public MonoSingleton<FormationWidgetHost> {
public:
    // One step of a sequence: given the sequence's two numbers and its value, the routine to run to its end
    // (null: nothing to wait for).
    using SequenceStep = std::function<eng::EnumeratorPtr(std::int32_t, std::int32_t, const std::any&)>;

    std::shared_ptr<FormationWidget> widget;
    bool widgetActive = false;

    // The widget's step, while it is active: the per-frame step of the UI scene's flow (not the engine's
    // Update, so it runs once a frame).
    void Tick();

    // Runs a routine on this component.
    eng::Coroutine StartRoutine(eng::EnumeratorPtr routine);
    // Runs `first` to its end, then `second`, each given the two numbers and the value. An empty step is
    // skipped.
    eng::Coroutine StartSequence(SequenceStep first, SequenceStep second, std::int32_t a, std::int32_t b,
                                 std::any value);

    // Writes list k's ids into the slots of stored formation k (k = 0, 1, 2; slot value 1), then gives each
    // formation's lead position (SetLeadPosition) to the field location record.
    static void SetupFormations(std::span<const std::int32_t> first, std::span<const std::int32_t> second,
                                std::span<const std::int32_t> third);
    // The position of the list's first id above 0; 0 when there is none.
    static std::int32_t SetLeadPosition(std::span<const std::int32_t> ids);
    // Where the lead positions go: (formation, position). The field location record fills it when it exists;
    // while it is empty the positions are dropped.
    static std::function<void(std::int32_t formation, std::int32_t position)>& LeadPositionSink();
};

}  // namespace game
