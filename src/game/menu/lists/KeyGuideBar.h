#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"

namespace game {

// The strip of button guides at the bottom of the key-driven screens: each entry a text (by message key) and
// the input actions (by their place in the action list) that do it. So far what the save dialog calls: the
// entries set and cleared. Main thread only.
class KeyGuideBar : public eng::MonoBehaviour {
public:
    // One guide: the message key of its text and the places of its actions (InputAction::FromSlot).
    struct Entry {
        std::string messageKey;
        std::vector<std::int32_t> actionSlots;
        friend bool operator==(const Entry&, const Entry&) = default;
    };

    const std::vector<Entry>& entries() const { return entries_; }

    // Replaces the entries and shows the bar.
    void SetEntries(std::vector<Entry> entries);
    // Hides the bar and empties it.
    void Clear();

    std::string TypeName() const override { return "KeyGuideBar"; }

private:
    std::vector<Entry> entries_;
};

}  // namespace game
