#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/ui/widgets/ChoicePopup.h"

namespace game {

class MenuCursor;

// What the popups whose options are ChoiceOptions do with them alike: the option at an index (none outside
// the list), its label, its enabled flag and its pointer switch, the highlight of the selected one, and the
// cursor placed on it. An index with no option changes nothing.
class ChoiceOptionList {
public:
    using Options = std::vector<eng::Ref<ChoiceOption>>;

    ChoiceOptionList() = delete;

    static ChoiceOption* At(const Options& options, std::int32_t index);
    static void SetLabel(const Options& options, std::int32_t index, const std::string& label);
    static void SetEnabled(const Options& options, std::int32_t index, bool enabled);
    // Whether a pointer reaches the option's click target.
    static void SetPointer(const Options& options, std::int32_t index, bool on);
    // Every option in its normal look, then the selected one highlighted.
    static void Highlight(const Options& options, std::int32_t selected);
    // The cursor follows the option's anchor and goes under it, keeping its place.
    static void PlaceCursor(MenuCursor* cursor, const Options& options, std::int32_t index);
};

}  // namespace game
