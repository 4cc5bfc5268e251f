#pragma once

#include <cstdint>
#include <map>
#include <utility>

namespace game {

// The two character rows linked with a map object (the companions its view shows beside it), by map object
// id. The field map controller installs an empty one: no object is linked until links are set.
class MapLinkSource {
public:
    virtual ~MapLinkSource() = default;
    // The two linked row ids of the object; false (both left unchanged) when the object has no links.
    virtual bool GetLinks(std::int32_t objectId, std::int32_t& firstId, std::int32_t& secondId) const;
    void SetLinks(std::int32_t objectId, std::int32_t firstId, std::int32_t secondId) {
        links_[objectId] = {firstId, secondId};
    }
    void Clear() { links_.clear(); }

private:
    std::map<std::int32_t, std::pair<std::int32_t, std::int32_t>> links_;
};

}  // namespace game
