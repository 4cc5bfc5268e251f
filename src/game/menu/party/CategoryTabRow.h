#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "game/menu/party/CaptionPart.h"

namespace game {

// One row of the category column: its caption (with the button that reports the row's index), the selected
// look of its graphic and the enabled look of its text. Main thread only.
class CategoryTabRow : public eng::MonoBehaviour {
public:
    // The text of an empty caption.
    static constexpr std::int32_t kEmptyCaptionPlace = 1;

    bool selected = false;
    // Prefab settings.
    CaptionPart caption;
    std::function<void(std::int32_t)> onClick;
    std::int32_t index = 0;

    // The caption's text and graphic shown, the callback kept, the button bound.
    void Setup(std::function<void(std::int32_t)> callback);
    // The caption button's click reports the row (its earlier run-time listeners go).
    void BindButton();
    void OnClick() const;
    // The caption text; an empty text shows the empty-caption message instead.
    void SetCaption(const std::string& text) const;
    // The graphic in the normal colour when selected, greyed otherwise; the flag kept.
    void SetSelected(bool on);
    // The text in the normal colour when enabled, greyed otherwise.
    void SetEnabledLook(bool on) const;
    void SetButtonEnabled(bool on) const;
    void SetMarkerVisible(bool visible) const;

    std::string TypeName() const override { return "CategoryTabRow"; }
};

}  // namespace game
