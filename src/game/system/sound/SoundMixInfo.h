#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// One record of the engine's category, effect-preset or event list. The name is read as the engine wrote it:
// a name shorter than 256 characters keeps its terminating zero character, so lookups by name pass the name
// followed by '\0'.
struct CategoryInfo {
    std::int32_t id = 0;
    std::string name;
};

struct EffectPresetInfo {
    std::int32_t id = 0;
    std::string name;
};

struct EventInfo {
    std::int32_t id = 0;
    std::string name;
};

// Readers of the engine's fixed-size info records (64 records of 260 bytes per query).
class SoundMixInfo {
public:
    static constexpr std::int32_t kRecordCount = 64;
    static constexpr std::size_t kRecordBytes = 260;
    static constexpr std::size_t kNameBytes = 256;

    static std::vector<CategoryInfo> ReadCategoryInfo();
    static std::vector<EffectPresetInfo> ReadEffectPresetInfo();
    static std::vector<EventInfo> ReadEventInfo();
};

}  // namespace game
