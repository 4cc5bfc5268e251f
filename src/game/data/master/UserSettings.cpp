/*
 * Copies settings into a fresh block of their own, so later changes to either object never reach
 * the other.
 */
#include "game/data/master/UserSettings.h"

namespace game {

UserSettings::UserSettings(const UserSettings& other) : data_(std::make_shared<UserSettingsBlock>()) {
    data_->OptionE = other.data_->OptionE;
    data_->SpeedLevel = other.data_->SpeedLevel;
    data_->VolumeA = other.data_->VolumeA;
    data_->VolumeB = other.data_->VolumeB;
    data_->VolumeC = other.data_->VolumeC;
}

}  // namespace game
