#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Animator;
class Button;
class GameObject;
}  // namespace eng

namespace game::save {

// A row of a value row list: the value it stands for, its position in the list, its button and its
// selected look (a cover shown while not selected, and the animator's selected flag). Main thread only.
class ValueRow : public eng::MonoBehaviour {
public:
    static constexpr const char* kSelectedParameter = "Selected";

    // Prefab settings.
    eng::Ref<eng::Button> button;
    eng::Ref<eng::GameObject> cover;
    eng::Ref<eng::Animator> animator;

    void SetSelected(bool selected);
    bool IsSelected() const { return selected_; }

    std::int32_t value = 0;
    std::int32_t index = 0;
    // The row's click action, made once by the list and kept (the list binds it again on every refresh).
    std::function<void()> clickAction;

    std::string TypeName() const override { return "ValueRow"; }

private:
    bool selected_ = false;
};

}  // namespace game::save
