#pragma once

#include <cstdint>
#include <string>

#include "engine/json/JsonMapping.h"

namespace game {

// The options file's record. The four switches are integers, and only 1 reads as on. The field names are
// keys of the file format.
struct OptionsData {
    std::int32_t LanguageId = 0;
    std::string DeviceKeyCodesJson;
    std::string KeyBindingsJson;
    std::string ExtraBindingsJson;
    std::int32_t DisplayMode = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::int32_t Switch4 = 0;
    std::int32_t Switch5 = 0;
    std::int32_t Switch6 = 0;
    std::int32_t Switch7 = 0;
};

FIELDS(OptionsData, LanguageId, DeviceKeyCodesJson, KeyBindingsJson, ExtraBindingsJson, DisplayMode, Width,
       Height, Switch4, Switch5, Switch6, Switch7);

}  // namespace game
