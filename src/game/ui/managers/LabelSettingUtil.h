#pragma once

#include <cstdint>
#include <string>

namespace game {

class MapPointData;

// Stores a message key with two counts as one label setting of an area map point: the first setting (its
// label A) or the second (its label B). Main thread only.
class LabelSettingUtil {
public:
    LabelSettingUtil() = delete;

    static void SetFirstKeyCounts(MapPointData& point, const std::string& key, std::int32_t first,
                                  std::int32_t second);
    static void SetSecondKeyCounts(MapPointData& point, const std::string& key, std::int32_t first,
                                   std::int32_t second);
};

}  // namespace game
