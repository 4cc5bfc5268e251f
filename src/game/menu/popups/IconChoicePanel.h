#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Text;
}  // namespace eng

namespace game {

class LabeledButton;
class SpriteAnimationRow;

// A placed panel of two texts and two answer buttons beside an animated icon (a character's sprite). It
// has no open state of its own: its screen shows and hides it. A missing part is skipped. Main thread only.
class IconChoicePanel : public eng::MonoBehaviour {
public:
    using Action = std::function<void()>;

    // The animation the icon plays.
    static constexpr const char* kIconAnimation = "idle";

    // Prefab settings.
    eng::Ref<SpriteAnimationRow> icon;
    eng::Ref<eng::Text> firstText;
    eng::Ref<eng::Text> secondText;
    eng::Ref<LabeledButton> firstButton;
    eng::Ref<LabeledButton> secondButton;

    // The label's text; empty without the label.
    std::string GetFirstText() const;
    std::string GetSecondText() const;
    void SetFirstText(const std::string& text);
    void SetSecondText(const std::string& text);
    void SetFirstButton(const std::string& label, Action action);
    void SetSecondButton(const std::string& label, Action action);
    void SetFirstButtonActive(bool active);
    void SetSecondButtonActive(bool active);
    LabeledButton* GetFirstButton() const { return firstButton.get(); }
    LabeledButton* GetSecondButton() const { return secondButton.get(); }
    // The icon's animation for the graphics group and id.
    void PlayIcon(std::int32_t graphicsGroup, std::int32_t graphicsId);

    std::string TypeName() const override { return "IconChoicePanel"; }
};

}  // namespace game
