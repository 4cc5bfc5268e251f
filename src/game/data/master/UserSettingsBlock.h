#pragma once

#include <cstdint>

#include "engine/json/JsonMapping.h"
#include "game/core/JsonDictionary.h"

namespace game {

// The player's play options stored with each save: option values, switches, the speed level, three
// volumes, four option flags and the game-pad bindings (entry index to engine key code). The field names
// are keys of the save format; the pad bindings are written as a JsonDictionary.
struct UserSettingsBlock {
    std::int32_t OptionA = 2;
    std::int32_t OptionB = 0;
    std::int32_t OptionC = 2;
    std::int32_t OptionD = 2;
    // Handed to the configuration store on load.
    bool SwitchA = false;
    bool SwitchB = false;
    std::int32_t OptionE = 2;
    // The global speed level; 50 is normal speed.
    float SpeedLevel = 50.0f;
    // Volume on a scale of 0 to 100.
    float VolumeA = 100.0f;
    // Volumes on a scale of 0 to 10.
    float VolumeB = 5.0f;
    float VolumeC = 5.0f;
    // The option switches of setting kinds 13 to 16.
    bool FlagA = false;
    bool FlagB = true;
    bool FlagC = false;
    bool FlagD = true;
    JsonDictionary<std::int32_t, std::int32_t> PadBindings;
    std::int32_t OptionF = 1;
    // Read as a boolean on load: the global pause switch.
    std::int32_t OptionG = 0;

    // The defaults above, with the pad map of a new DefaultBindingMaps as the pad bindings.
    UserSettingsBlock();

    // The record's integers in declaration order.
    std::int32_t GetIntA() const { return OptionA; }
    std::int32_t GetIntB() const { return OptionB; }
    std::int32_t GetIntC() const { return OptionC; }

    friend bool operator==(const UserSettingsBlock& a, const UserSettingsBlock& b);
};

FIELDS(UserSettingsBlock, OptionA, OptionB, OptionC, OptionD, SwitchA, SwitchB, OptionE, SpeedLevel, VolumeA,
       VolumeB, VolumeC, FlagA, FlagB, FlagC, FlagD, PadBindings, OptionF, OptionG);

}  // namespace game
