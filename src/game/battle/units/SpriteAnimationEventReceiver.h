#pragma once

#include <string>
#include <string_view>

#include "engine/anim/AnimationEvent.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"

namespace game {

class BattleUnitView;

// The component on the animated object of a battle unit's sprite whose operations the animator's events call
// by name: they flash, highlight or recolour the unit view's body material (its flash and highlight amounts
// and its colour pair) and start or stop the shake of the game rules layer (ShakeController) while a clip
// plays. It keeps only the two colours of the pair. An event of a name it does not know does nothing. Main
// thread only.
class SpriteAnimationEventReceiver : public eng::MonoBehaviour, public eng::IAnimationEventReceiver {
public:
    static constexpr const char* kFlashAmountProperty = "_FlashAmount";
    static constexpr const char* kHighlightAmountProperty = "_HighlightAmount";
    static constexpr const char* kColourAProperty = "_PairColorA";
    static constexpr const char* kColourBProperty = "_PairColorB";

    void SetView(BattleUnitView* value);
    BattleUnitView* GetView() const;

    void ResetFlash();
    void SetFlash(float value);
    void SetHighlight(float value);
    // Six numbers separated by single spaces (invariant: a decimal point, no group separators): the first
    // three colour A, the last three colour B, each with alpha 1. A text that is not six numbers changes
    // neither colour (nor the material) and is logged as an error of the animation data.
    void SetColourPair(const std::string& text);
    // The shake of the event's int parameter (the pattern key) for its float parameter's seconds.
    void OpenPopup(const eng::AnimationEvent& event);
    void ClosePopup();
    // The event that takes one argument and does nothing.
    void Ignore(const std::string& /*argument*/) {}

    void OnAnimationEvent(const eng::AnimationEvent& event) override;
    std::string TypeName() const override { return "SpriteAnimationEventReceiver"; }

    eng::Color colourA{0.0f, 0.69f, 0.973f, 1.0f};
    eng::Color colourB{0.0f, 0.02f, 0.49f, 1.0f};

private:
    eng::Ref<eng::Object> view;
};

}  // namespace game
