#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Button;
class GameObject;
class Text;
}  // namespace eng

namespace game {

// The parts of the use target panel: the all button with its caption, the rows' parent, the guide text and
// the cost caption with its value. A missing part is skipped. Main thread only.
class UseTargetPanelView : public eng::MonoBehaviour {
public:
    // The message places of the all button's caption and the guide line.
    static constexpr std::int32_t kAllCaptionPlace = 442;
    static constexpr std::int32_t kGuidePlace = 43;

    // Prefab settings.
    eng::Ref<eng::Button> allButton;
    eng::Ref<eng::Text> allCaption;
    eng::Ref<eng::GameObject> rowParent;
    eng::Ref<eng::Text> guideText;
    eng::Ref<eng::Text> costCaption;
    eng::Ref<eng::Text> costText;

    eng::GameObject* GetRowParent() const { return rowParent.get(); }
    eng::Button* GetAllButton() const { return allButton.get(); }
    // The cost caption cleared (caption colour) and the cost cleared (normal colour), both hidden.
    void Reset();
    // Both shown, the cost caption with its text.
    void Show();
    void ResetAndShow();
    void SetAllCaption();
    void SetCostText(const std::string& text);
    void SetGuideText(const std::string& text);

    std::string TypeName() const override { return "UseTargetPanelView"; }
};

}  // namespace game
