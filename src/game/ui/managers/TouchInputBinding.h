#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/system/input/TouchArea.h"
#include "game/system/input/TouchGestureHandler.h"
#include "game/ui/managers/TouchHandlerComponent.h"

namespace eng {
class BoxCollider;
class Collider2D;
}  // namespace eng

namespace game {

// Attaches a touch source to an object and feeds it every frame to the five gesture handlers (press, area
// press, long press, double tap, swipe, in that order) and to its extra handlers. The source's kind follows
// the targets: a 3-D area on the primary target (with `primaryIndex` as its hit channel), else a 2-D area on
// the secondary target, else a latched area on the binding's own object. `mode` is the source's order each
// frame and `sourceOptions` its claim mark. The binding's enabled state is remembered for a source made
// later. Main thread only.
class TouchInputBinding : public eng::MonoBehaviour {
public:
    TouchInputBinding();

    void CreateSource();
    // The same choice of kind, the new source handed back without being kept.
    TouchArea* AddSourceComponent();
    void SetEnabled(bool on);
    bool IsBindingEnabled() const { return bindingEnabled; }
    // One frame: the mode into the source, then the five handlers, then every live extra handler.
    void Dispatch();
    void Update() override { Dispatch(); }
    // The source's contact index (-1 without a source) and its pointer state (none without one).
    std::int32_t GetSourceIndex() const;
    std::shared_ptr<PointerState> GetSourceState() const;

    TouchArea* GetSource() const { return source.get(); }
    void SetSource(TouchArea* area) { source = area; }
    std::int32_t GetMode() const { return mode; }
    void SetMode(std::int32_t value) { mode = value; }
    TouchGestureHandler& GetHandler(std::size_t index) { return *handlers.at(index); }

    std::string TypeName() const override { return "TouchInputBinding"; }

    bool bindingEnabled = true;
    eng::Ref<TouchArea> source;
    eng::Ref<eng::Collider2D> secondaryTarget;
    eng::Ref<eng::BoxCollider> primaryTarget;
    std::int32_t mode = 0;
    std::int32_t primaryIndex = 1;
    std::int32_t sourceOptions = 0;
    std::array<std::unique_ptr<TouchGestureHandler>, 5> handlers;
    std::vector<eng::Ref<TouchHandlerComponent>> extraHandlers;
};

}  // namespace game
