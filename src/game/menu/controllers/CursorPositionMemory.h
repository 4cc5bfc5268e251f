#pragma once

#include <cstdint>
#include <map>

namespace game {

// The cursor positions a member screen remembers: one per key (a member) and one per key and sub-key (a
// list and a member). Positions are always stored; they are handed out only while the options' cursor
// memory is on, or when the caller forces them. Nothing is ever cleared, so positions outlive member changes
// and a screen's closing while the screen lives. Main thread only.
class CursorPositionMemory {
public:
    // The stored position; 0 when nothing is stored under the key, or when neither `force` nor the cursor
    // memory option is on.
    std::int32_t Get(std::int32_t key, bool force) const;
    std::int32_t GetSub(std::int32_t key, std::int32_t subKey, bool force) const;
    void Remember(std::int32_t key, std::int32_t position) { positions_[key] = position; }
    void RememberSub(std::int32_t key, std::int32_t subKey, std::int32_t position) {
        subPositions_[key][subKey] = position;
    }

    // The options' cursor memory (ConfigManager's second switch).
    static bool IsOptionOn();

private:
    std::map<std::int32_t, std::int32_t> positions_;
    std::map<std::int32_t, std::map<std::int32_t, std::int32_t>> subPositions_;
};

}  // namespace game
