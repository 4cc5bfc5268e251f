#pragma once

#include <cstdint>
#include <map>

namespace game {

// Writes single values of the settings record the user data holds (through UserDataManager::GetSettings).
// It only stores the value; saving is the caller's business. Holds no state of its own; main thread only.
class UserRecordFacade {
public:
    static UserRecordFacade& Instance();

    void SetSettingA(std::int32_t value);
    void SetSettingB(std::int32_t value);
    void SetSettingC(std::int32_t value);
    void SetSettingD(std::int32_t value);
    // Any value but 0 switches on.
    void SetSwitchA(std::int32_t value);
    void SetSwitchB(std::int32_t value);
    void SetSettingE(std::int32_t value);
    // The speed level.
    void SetLevelA(float value);
    // Channels 9, 10 and 11 are the three volumes; any other channel writes nothing.
    void SetLevel(std::int32_t channel, float value);
    // Selectors 13 to 16 are the four option flags; any other selector writes nothing.
    void SetToggle(std::int32_t selector, std::int32_t value);
    void SetKeyTable(std::map<std::int32_t, std::int32_t> table);
    void SetSettingF(std::int32_t value);
    void SetSettingG(std::int32_t value);
};

}  // namespace game
