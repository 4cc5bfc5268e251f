#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "game/menu/save/KeyedEntry.h"

namespace game::save {

// A list screen's entries that carry keys: it selects the entry whose key matches a target, moving its
// cursor there, and runs actions on the next frame. An entry may be missing (null). Main thread only.
class KeyedEntryList : public eng::MonoBehaviour {
public:
    using Test = std::function<bool(const KeyedEntry&)>;

    // The position of the first present entry whose key equals the target's; 0 when none does.
    static std::int32_t IndexOf(const std::vector<const KeyedEntry*>& entries, const KeyedEntry& target);
    // True for an entry whose key equals the target's (the target's key is kept, not the target).
    static Test HasTargetKey(const KeyedEntry& target);

    // The cursor on the entry of the target's key (on the first position when none matches).
    void Select(const KeyedEntry& target) { cursorIndex_ = IndexOf(entries, target); }
    // The action (when set) at the end of this frame.
    void RunNextFrame(std::function<void()> action);

    std::int32_t cursorIndex() const { return cursorIndex_; }

    std::vector<const KeyedEntry*> entries;

    std::string TypeName() const override { return "KeyedEntryList"; }

private:
    std::int32_t cursorIndex_ = 0;
};

}  // namespace game::save
