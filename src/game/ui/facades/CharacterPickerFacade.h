#pragma once

#include <cstdint>
#include <optional>

#include "game/ui/managers/CharacterPicker.h"

namespace game {

// The door through which event commands open the character picker and wait on it: Start opens it (open at
// once), either of the picker's endings (confirm or cancel) or Stop closes it again; the command polls
// IsOpen each frame and then reads the chosen members from the party formations. Without a picker Start and
// Stop do nothing. One lazily created instance for the run; main thread only.
class CharacterPickerFacade {
public:
    using RestrictionTable = CharacterPicker::RestrictionTable;

    static CharacterPickerFacade& Instance();

    // Without a table: the picker rule's member types (when it names any) limit key 0 to the ids of the
    // active characters of those types, in stored order. The active formation becomes formation 0.
    void Start(std::int32_t count, std::optional<RestrictionTable> table, bool flag);
    void Stop();
    bool IsOpen() const { return open_; }
    void SetOpen(bool open) { open_ = open; }

    // The table the member types give, none when they name none.
    static std::optional<RestrictionTable> TableFromMemberTypes();

private:
    bool open_ = false;
};

}  // namespace game
