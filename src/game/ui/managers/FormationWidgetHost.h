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

// Hosts a render widget of the UI scene (stepped each frame by the UI scene root while it is active) and
// fills the three stored party formations from lists of character ids. It also makes and runs coroutines for
// the UI scene's flow, so they live as long as the kept UI does. Main thread only.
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
    // Runs `first` to its end, then `second`, each given the two numbers and the value (CreateSequence,
    // started on this component).
    eng::Coroutine StartSequence(SequenceStep first, SequenceStep second, std::int32_t a, std::int32_t b,
                                 std::any value);

    // The routine factories of the UI scene's flow: each makes a routine bound to this host, not started.
    // The sequence StartSequence runs: each step bound to the values in turn (CreateStep). An empty step is
    // skipped.
    eng::Routine CreateSequence(SequenceStep first, SequenceStep second, std::int32_t a, std::int32_t b,
                                std::any value);
    // One step bound to its values: the routine it gives, run to its end; ends at once when the step is
    // empty or gives nothing to wait for.
    static eng::Routine CreateStep(SequenceStep step, std::int32_t a, std::int32_t b, std::any value);
    // The host's bring-up, which the UI scene root starts when it initialises: a frame later, once every
    // manager of the UI is up, the held widget starts stepping (no widget: it stays off). Ends then.
    eng::Routine CreateBringUp();

    // Writes list k's ids into the slots of stored formation k (k = 0, 1, 2; slot value 1), then stores each
    // formation's lead position (SetLeadPosition) in the field location record.
    static void SetupFormations(std::span<const std::int32_t> first, std::span<const std::int32_t> second,
                                std::span<const std::int32_t> third);
    // The position of the list's first id above 0 (0 when there is none), stored as the remembered leader
    // slot of that formation in the field location record; answered as well. A formation outside 0 to 2
    // stores nothing.
    static std::int32_t SetLeadPosition(std::int32_t formation, std::span<const std::int32_t> ids);
};

}  // namespace game
