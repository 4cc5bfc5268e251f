#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/menu/popups/TextChoiceRow.h"

namespace game {

// One language of the settings panel's language page: the language's display name on a button with a
// selected look and the place the page's cursor follows. A click tells the page's action the row's language.
// Main thread only.
class LanguageOptionRow : public eng::MonoBehaviour {
public:
    using ClickAction = std::function<void(std::int32_t)>;
    // The animator flag of the selected look: the text choice rows' one.
    static constexpr const char* kSelectedParameter = popups::TextChoiceRow::kSelectedParameter;

    // Prefab settings.
    eng::Ref<eng::Text> label;
    eng::Ref<eng::Button> button;
    eng::Ref<eng::Animator> animator;
    eng::Ref<eng::GameObject> cursorTarget;
    std::int32_t languageId = 1;

    // Keeps the action, shows the language's display name in the normal colour and binds the click (a second
    // Setup replaces the first binding, so one click reports once).
    void Setup(ClickAction action);
    void AddClickListener();
    void SetSelected(bool selected);
    void ApplySelectedFlag();
    // The highlight colour when true, the normal one when false.
    void SetHighlighted(bool highlighted);
    void OnClick();

    std::int32_t GetLanguageId() const { return languageId; }
    eng::GameObject* GetCursorTarget() const { return cursorTarget.get(); }
    bool selected() const { return selected_; }

    std::string TypeName() const override { return "LanguageOptionRow"; }

private:
    ClickAction clickAction_;
    bool selected_ = false;
};

}  // namespace game
