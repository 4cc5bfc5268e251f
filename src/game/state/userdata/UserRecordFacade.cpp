/*
 * Passes single values on to the settings object held by the user data. Each write fetches that
 * object afresh through Settings(), so a replaced settings object is picked up by the next write.
 * The settings must exist before a value can be stored; without them the write throws instead of
 * losing the value.
 */
#include "game/state/userdata/UserRecordFacade.h"

#include <memory>

#include "engine/core/Errors.h"
#include "engine/core/StaticReset.h"
#include "game/state/userdata/UserDataManager.h"

namespace game {

namespace {
// The slot is built on first use, and both Instance() and the reset hook reach the same pointer
// through it.
std::unique_ptr<UserRecordFacade>& UserRecordFacadeSlot() {
    static std::unique_ptr<UserRecordFacade> instance;
    return instance;
}

// The reference points into an object the user data owns, so use it within the call and do not
// keep it.
UserSettings& Settings() {
    const std::shared_ptr<UserSettings>& settings = UserDataManager::Instance().GetSettings();
    if (settings == nullptr)
        throw eng::NullReferenceException(
            "UserRecordFacade: the user data has no settings before it is cleared");
    return *settings;
}
}  // namespace

UserRecordFacade& UserRecordFacade::Instance() {
    std::unique_ptr<UserRecordFacade>& slot = UserRecordFacadeSlot();
    if (slot == nullptr) {
        // The reset empties the slot: the next Instance() call builds a new facade, and a
        // reference kept from before the reset dangles.
        ENG_REGISTER_STATIC_RESET([] { UserRecordFacadeSlot() = nullptr; });
        slot = std::make_unique<UserRecordFacade>();
    }
    return *slot;
}

void UserRecordFacade::SetSettingA(std::int32_t value) {
    Settings().SetOptionA(value);
}
void UserRecordFacade::SetSettingB(std::int32_t value) {
    Settings().SetOptionB(value);
}
void UserRecordFacade::SetSettingC(std::int32_t value) {
    Settings().SetOptionC(value);
}
void UserRecordFacade::SetSettingD(std::int32_t value) {
    Settings().SetOptionD(value);
}
void UserRecordFacade::SetSwitchA(std::int32_t value) {
    Settings().SetSwitchA(value != 0);
}
void UserRecordFacade::SetSwitchB(std::int32_t value) {
    Settings().SetSwitchB(value != 0);
}
void UserRecordFacade::SetSettingE(std::int32_t value) {
    Settings().SetOptionE(value);
}
void UserRecordFacade::SetLevelA(float value) {
    Settings().SetSpeedLevel(value);
}

// Settings() is called only inside a matching case, so an unknown channel returns quietly even
// when there are no settings, while 9 to 11 would throw then.
void UserRecordFacade::SetLevel(std::int32_t channel, float value) {
    switch (channel) {
        case 9:
            Settings().SetVolumeA(value);
            break;
        case 10:
            Settings().SetVolumeB(value);
            break;
        case 11:
            Settings().SetVolumeC(value);
            break;
        default:
            break;
    }
}

void UserRecordFacade::SetToggle(std::int32_t selector, std::int32_t value) {
    // Negative numbers count as on too: SetToggle(14, -1) ends in SetFlagB(true), and
    // SetToggle(12, 1) changes nothing.
    const bool on = value != 0;
    switch (selector) {
        case 13:
            Settings().SetFlagA(on);
            break;
        case 14:
            Settings().SetFlagB(on);
            break;
        case 15:
            Settings().SetFlagC(on);
            break;
        case 16:
            Settings().SetFlagD(on);
            break;
        default:
            break;
    }
}

void UserRecordFacade::SetKeyTable(std::map<std::int32_t, std::int32_t> table) {
    Settings().SetPadBindings(std::move(table));
}
void UserRecordFacade::SetSettingF(std::int32_t value) {
    Settings().SetOptionF(value);
}
void UserRecordFacade::SetSettingG(std::int32_t value) {
    Settings().SetOptionG(value);
}

}  // namespace game
