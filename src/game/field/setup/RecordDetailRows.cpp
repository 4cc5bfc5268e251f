/*
 * Writes a catalogue entry's place names into a single label, replacing the whole text on each
 * call.
 */
#include "game/field/setup/RecordDetailRows.h"

#include "engine/ui/Text.h"
#include "game/core/UiExtensions.h"
#include "game/field/setup/OverrideFlags.h"

namespace game::setup {

void RecordDetailRows::Init() {
    UiExtensions::SetTextSafe(label.get(), "");
}

void RecordDetailRows::Show(const OverrideFlags* entry) {
    // Two places give "A\nB": the break precedes a place only once there is text.
    std::string text;
    if (entry != nullptr)
        for (const std::string& place : entry->placeNames)
            text += (text.empty() ? "" : "\n") + place;
    UiExtensions::SetTextSafe(label.get(), text);
}

}  // namespace game::setup
