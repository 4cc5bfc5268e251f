#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace game {

// Where a character's sprite group for a status comes from: the battle's rules object names it, and the
// battle sits above the interface, so start-up installs the battle's answer here. Main thread only.
class StatusSpriteGroupSource {
public:
    virtual ~StatusSpriteGroupSource() = default;
    // The sprite group of the graphics keys for the status code (not yet passed through the status name
    // rule).
    virtual std::string GetGroupName(std::int32_t graphicsGroup, std::int32_t graphicsId,
                                     std::int32_t statusCode) const = 0;

    // The installed source; null until start-up installs one.
    static const StatusSpriteGroupSource* Current();
    static void Install(std::unique_ptr<StatusSpriteGroupSource> source);
};

}  // namespace game
