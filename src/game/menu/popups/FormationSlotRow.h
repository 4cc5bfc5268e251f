#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
}  // namespace eng

namespace game {

class FormationSlotView;
class OwnedCharacter;

// One clickable line of the party formation screen, serving as a member row or as a party place: it shows a
// character's field graphic, an optional number and a highlight, and reports a click with its index to the
// callback of its latest Setup (none before the first: the click does nothing). A row without its view
// does nothing. Main thread only.
class FormationSlotRow : public eng::MonoBehaviour {
public:
    using Callback = std::function<void(std::int32_t)>;

    // The animation the graphic plays and the animator's highlight parameter.
    static constexpr const char* kAnimationKey = "idle";
    static constexpr const char* kHighlightParameter = "Selected";

    // Prefab settings.
    eng::Ref<FormationSlotView> view;

    // Once: the graphic and the number hidden, the click bound.
    void Initialize();
    void Setup(std::int32_t index, Callback callback);
    void OnClick();
    // With a character its field graphic shown; with none the graphic hidden (its sprite left as it was).
    void SetCharacter(const OwnedCharacter* character);
    void SetGraphicVisible(bool visible);
    void SetNumberVisible(bool visible);
    void SetNumber(std::int32_t number);
    void SetHighlighted(bool on);
    // Whether the row's button takes the click.
    void SetInteractable(bool on);
    eng::GameObject* GetFrameObject() const;
    std::int32_t index() const { return index_; }

    std::string TypeName() const override { return "FormationSlotRow"; }

private:
    Callback callback_;
    std::int32_t index_ = 0;
};

}  // namespace game
