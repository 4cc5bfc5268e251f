#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector.h"

namespace game::setup {

class OverrideFlags;

// A catalogue marker's place on an area map, in map pixels (y downwards): where the map scene puts its
// marker object.
class MapMarker {
public:
    virtual ~MapMarker() = default;
    const eng::Vector2& GetPosition() const { return position_; }
    void SetPosition(const eng::Vector2& position) { position_ = position; }

private:
    eng::Vector2 position_;
};

// The marker of one catalogue entry.
class EntryMarker : public MapMarker {
public:
    OverrideFlags* GetEntry() const { return entry_; }
    void SetEntry(OverrideFlags* entry) { entry_ = entry; }

private:
    OverrideFlags* entry_ = nullptr;
};

// The marker of a group of entries that share one place: its id (the points' group id), display name and
// shown flag.
class GroupMarker : public MapMarker {
public:
    void AddEntry(OverrideFlags* entry) { entries.push_back(entry); }
    void Setup(std::int32_t groupId, std::string displayName, bool shown) {
        id = groupId;
        name = std::move(displayName);
        flag = shown;
    }

    std::vector<OverrideFlags*> entries;
    std::int32_t id = 0;
    std::string name;
    bool flag = false;
};

}  // namespace game::setup
