#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"

namespace eng {
class Animator;
class Button;
class Text;
}  // namespace eng

namespace game {

namespace setup {
class OverrideFlags;
}

// One row of the pointer catalogue's list: the entry's number and name, or the placeholder name in grey
// while the player does not have the entry yet. Its click part reports the row to the list. Main thread only.
class CatalogueRow : public eng::MonoBehaviour {
public:
    using ClickHandler = std::function<void(CatalogueRow*)>;

    // The placeholder name of an entry the player does not have.
    static constexpr std::int32_t kUnknownNameKey = 485;
    // The animator bool of the click part that shows the row's selected look.
    static constexpr const char* kSelectedParameter = "Selected";

    // Prefab settings: the anchor the list's cursor follows, the two labels, and the click part (its button
    // and animator).
    eng::Ref<eng::GameObject> anchor;
    eng::Ref<eng::Text> numberText;
    eng::Ref<eng::Text> nameText;
    eng::Ref<eng::Button> clickButton;
    eng::Ref<eng::Animator> clickAnimator;

    setup::OverrideFlags* entry = nullptr;

    // The click button's run-time listeners replaced by this row's click, which calls the handler.
    void SetClickHandler(ClickHandler handler);
    void OnClick();
    // The number (three digits), and the name in the normal colour or the placeholder in grey.
    void Refresh();
    void ShowUnknownName();
    void SetNormalColor();
    void SetGreyColor();
    void SetColor(const eng::Color& colour);
    // The entry's colour (normal or grey) and the click part's selected look on or off.
    void SetHighlight(bool on);

    // The number as the row and the detail header show it: zero-padded to three digits.
    static std::string FormatNumber(std::int32_t number);

    std::string TypeName() const override { return "CatalogueRow"; }

private:
    bool Registered() const;

    ClickHandler onClick_;
};

}  // namespace game
