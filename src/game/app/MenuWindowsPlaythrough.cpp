// The pad's view of its bindings (a script with the line `stages menuwin-pad-view`): a player with a pad
// connected looks up what its buttons do. The field menu's options page opens, six rows down the pad's key
// configuration shows its list, and the list's last row shows the view of the pad's layout: each row names an
// action with the pad's glyph of it, and the row of a direction lights that direction on the D-pad picture.
// Cancel brings the pad's list back.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/app/Playthrough.h"
#include "game/menu/options/InputGlyphLabel.h"
#include "game/menu/options/KeyConfigPanel.h"
#include "game/menu/options/KeyConfigRow.h"
#include "game/ui/widgets/DpadGlyphView.h"

namespace game {

namespace {

options::KeyConfigPanel* MenuWindowsKeyPanel() {
    return eng::FindObjectOfType<options::KeyConfigPanel>();
}

bool MenuWindowsLit(const eng::Ref<eng::Image>& image) {
    return image && image->gameObject()->activeInHierarchy();
}

// The directions a view row's D-pad picture lights, by name ("" when the row shows no D-pad).
std::string MenuWindowsLitDirections(const options::KeyConfigRow& row) {
    const options::InputGlyphLabel* glyph = row.padGlyph.get();
    const DpadGlyphView* dpad = glyph != nullptr ? glyph->directionGlyph.get() : nullptr;
    const DpadGlyphParts* parts = dpad != nullptr ? dpad->parts.get() : nullptr;
    if (parts == nullptr || !dpad->gameObject()->activeInHierarchy())
        return std::string();
    std::vector<std::string> lit;
    if (MenuWindowsLit(parts->up))
        lit.emplace_back("up");
    if (MenuWindowsLit(parts->down))
        lit.emplace_back("down");
    if (MenuWindowsLit(parts->left))
        lit.emplace_back("left");
    if (MenuWindowsLit(parts->right))
        lit.emplace_back("right");
    std::string joined;
    for (const std::string& name : lit)
        joined += (joined.empty() ? "" : " and ") + name;
    return joined;
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::MenuWindowsPadViewStages() {
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("opening");
        const std::vector<RoadStage> own = {
            {{"options-page", "the options page", "the field menu's options page to show", 1800},
             &Playthrough::MenusOptionsShown},
            {{"pad-list", "the pad's list", "the pad's key configuration to show its list", 900},
             &Playthrough::MenuWindowsPadList},
            {{"pad-view", "the pad's view", "the pad's view of its layout to light a direction", 900},
             &Playthrough::MenuWindowsPadView},
            {{"pad-list-again", "the pad's list again", "the view's cancel to bring back the pad's list",
              600},
             &Playthrough::MenuWindowsPadList},
        };
        made.insert(made.end(), own.begin(), own.end());
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::MenuWindowsPadList() {
    options::KeyConfigPanel* panel = MenuWindowsKeyPanel();
    if (panel == nullptr || panel->currentState() != options::KeyConfigPanel::kPadList)
        return std::nullopt;
    return fmt::format("the pad's list, the cursor on row {} of {}", panel->cursorIndex(),
                       panel->padRows.size());
}

std::optional<std::string> Playthrough::MenuWindowsPadView() {
    options::KeyConfigPanel* panel = MenuWindowsKeyPanel();
    if (panel == nullptr || panel->currentState() != options::KeyConfigPanel::kPadView)
        return std::nullopt;
    std::int32_t shown = 0;
    std::vector<std::string> lit;
    for (const eng::Ref<options::KeyConfigRow>& row : panel->padViewRows) {
        if (!row || !row->gameObject()->activeSelf())
            continue;
        ++shown;
        const std::string directions = MenuWindowsLitDirections(*row);
        if (!directions.empty())
            lit.push_back(fmt::format("row {} lights {}", shown - 1, directions));
    }
    if (lit.empty())
        return std::nullopt;
    return fmt::format("the pad's view shows {} binding rows; on the D-pad picture {}", shown, Joined(lit));
}

}  // namespace game
