#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/ui/managers/ITouchMarkerSource.h"
#include "game/ui/managers/TouchBindingGroup.h"
#include "game/ui/managers/TouchPointer.h"

namespace game {

// The field's touch movement, as far as the touch pointer needs it: it makes the field's touch binding on its
// own object into its binding group (its source's press shows the pointer, the release reveals it and fades
// it out), has the pointer follow the binding's contact every frame, gives the pointer its tap-marker time,
// and clears the group when it shuts down. Main thread only.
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
    float markerSeconds = kDefaultMarkerSeconds;

private:
    TouchBindingGroup bindings;
    eng::Ref<TouchInputBinding> binding;
};

}  // namespace game
