/*
 * Switches a row's icon objects by position. Init keeps the root off while it hides the icons, so
 * the row comes up with none of them showing.
 */
#include "game/ui/widgets/IconRow.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/core/UiExtensions.h"

namespace game {

void IconRow::Init() {
    UiExtensions::SetObjectActive(root.get(), false);
    for (const auto& icon : icons)
        UiExtensions::SetObjectActive(icon.get(), false);
    UiExtensions::SetObjectActive(root.get(), true);
}

void IconRow::SetIconVisible(std::int32_t index, bool visible) {
    // With 3 icons, 0 to 2 pass; -1 and 3 both end in the log line.
    if (index < 0 || static_cast<std::size_t>(index) >= icons.size()) {
        eng::Debug::Log("IconRow: no icon " + std::to_string(index));
        return;
    }
    UiExtensions::SetObjectActive(icons[static_cast<std::size_t>(index)].get(), visible);
}

}  // namespace game
