#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/field/view/FieldInputRelay.h"
#include "game/ui/managers/ITouchMarkerSource.h"
#include "game/ui/managers/TouchBindingGroup.h"
#include "game/ui/managers/TouchPointer.h"

namespace game {

// The field's touch movement, as far as the touch pointer needs it: it makes the field's touch binding on its
// own object into its binding group (its source's press shows the pointer, the release reveals it and fades
// it out), has the pointer follow the binding's contact every frame, gives the pointer its tap-marker time,
// and clears the group when it shuts down. In touch mode it starts the pointer (its appear state) and, each
// frame before the binding's source reads the pointers, tells the source's latch of pointer 0: a press that
// begins on the field (not over the interface, and while the field's input is on when it has one) sets the
// latch, the end of the hold clears it. Off touch mode the pointer stays as it was made and nothing latches.
// Main thread only.
class TouchMoveController : public eng::MonoBehaviour, public ITouchMarkerSource {
public:
    static constexpr float kDefaultMarkerSeconds = 0.5f;

    void Start() override { CreateBindings(); }
    void Update() override;
    void OnDestroy() override { Shutdown(); }

    void CreateBindings();
    void Shutdown();
    float GetMarkerDuration() const override { return markerSeconds; }
    TouchBindingGroup& GetBindings() { return bindings; }

    std::string TypeName() const override { return "TouchMoveController"; }

    eng::Ref<managers::TouchPointer> pointer;
    // Optional: the field's input; while it is off a new press does not latch.
    eng::Ref<FieldInputRelay> input;
    float markerSeconds = kDefaultMarkerSeconds;

private:
    void FeedLatch();

    TouchBindingGroup bindings;
    eng::Ref<TouchInputBinding> binding;
};

}  // namespace game
