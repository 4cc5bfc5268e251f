#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace game {
class CaptionLabel;
}

namespace game::items {

class TextRow;

// A block of fixed text lines on an options page: a caption by the panel's kind (1, 3 and 4 one caption,
// 2 another) and the lines its page fills. Main thread only.
class OptionInfoPanel : public eng::MonoBehaviour {
public:
    // Prefab settings.
    std::int32_t panelKind = 0;
    std::vector<eng::Ref<TextRow>> rows;
    eng::Ref<CaptionLabel> caption;

    // The caption cleared, shown and given the kind's text; every line cleared.
    void Refresh();
    void SetCaptionText();
    void ClearRows();
    // Line i takes text i; a missing text (nullopt) leaves its line as it is, as do lines past the list.
    void SetTexts(const std::vector<std::optional<std::string>>& texts);

    // The caption's message place by panel kind; -1 for none.
    static std::int32_t CaptionPlace(std::int32_t kind);

    std::string TypeName() const override { return "OptionInfoPanel"; }
};

}  // namespace game::items
