#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace eng {
class Button;
class GameObject;
}  // namespace eng

namespace game {

// A clickable element the target window lays over one battle unit: a rect transform, its index in the side's
// list and the button whose click reports that index. Main thread only.
class UnitButton : public eng::MonoBehaviour {
public:
    using IndexCallback = std::function<void(std::int32_t index)>;

    eng::Ref<eng::Button> button;

    // The plain unit button on the object: a button and an image that takes the pointer.
    static UnitButton* Build(eng::GameObject* object);

    // Local position (x, y, 0) and rectangle size.
    void SetPlacement(eng::Vector2 position, eng::Vector2 size);
    // Stores the index and replaces the button's run-time click listeners by one that, while this component
    // is active and enabled, calls the callback with the index.
    void Bind(std::int32_t index, IndexCallback callback);
    std::int32_t Index() const { return index_; }

    std::string TypeName() const override { return "UnitButton"; }

private:
    std::int32_t index_ = 0;
};

}  // namespace game
