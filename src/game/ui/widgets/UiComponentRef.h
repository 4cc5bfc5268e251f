#pragma once

#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
}

namespace game {

class MenuCursor;

// A switch that shows or hides another object with itself: a component on a holder object (a list's cursor
// switch, a row's value-list holder) bound to the object it governs. Binding keeps the object and its menu
// cursor (when it carries one); the caller's visibility action is run with true whenever the holder is
// enabled and with false whenever it is disabled, so hiding the holder hides the bound cursor too. Main
// thread only.
class UiComponentRef : public eng::MonoBehaviour {
public:
    using VisibilityAction = std::function<void(bool)>;

    // Set by the caller: shows (true) or hides (false) the bound object.
    VisibilityAction visibilityAction;

    // Keeps the object (null unbinds) and caches its cursor component.
    void Bind(eng::GameObject* object);
    eng::GameObject* bound() const { return bound_.get(); }
    MenuCursor* cursor() const { return cursor_.get(); }

    void OnEnable() override;
    void OnDisable() override;

    std::string TypeName() const override { return "UiComponentRef"; }

private:
    void RunVisibility(bool shown) const;

    eng::Ref<eng::GameObject> bound_;
    eng::Ref<MenuCursor> cursor_;
};

}  // namespace game
