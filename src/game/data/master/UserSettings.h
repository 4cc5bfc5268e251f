#pragma once

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "game/data/master/UserSettingsBlock.h"

namespace game {

// The player's play options of the user data: typed access to one UserSettingsBlock.
class UserSettings {
public:
    // A block with its defaults.
    UserSettings() : data_(std::make_shared<UserSettingsBlock>()) {}
    // Takes the block as its own (no copy).
    explicit UserSettings(std::shared_ptr<UserSettingsBlock> data) : data_(std::move(data)) {}
    // A block with its defaults that takes only OptionE, the speed level and the three volumes from the
    // other settings.
    UserSettings(const UserSettings& other);
    UserSettings& operator=(const UserSettings&) = delete;

    const UserSettingsBlock& GetData() const { return *data_; }
    const std::shared_ptr<UserSettingsBlock>& GetDataRecord() const { return data_; }
    std::string ToJson() const { return eng::Json::ToJson(*data_); }

    std::int32_t GetOptionA() const { return data_->OptionA; }
    void SetOptionA(std::int32_t value) { data_->OptionA = value; }
    std::int32_t GetOptionB() const { return data_->OptionB; }
    void SetOptionB(std::int32_t value) { data_->OptionB = value; }
    std::int32_t GetOptionC() const { return data_->OptionC; }
    void SetOptionC(std::int32_t value) { data_->OptionC = value; }
    std::int32_t GetOptionD() const { return data_->OptionD; }
    void SetOptionD(std::int32_t value) { data_->OptionD = value; }
    bool GetSwitchA() const { return data_->SwitchA; }
    void SetSwitchA(bool value) { data_->SwitchA = value; }
    bool GetSwitchB() const { return data_->SwitchB; }
    void SetSwitchB(bool value) { data_->SwitchB = value; }
    std::int32_t GetOptionE() const { return data_->OptionE; }
    void SetOptionE(std::int32_t value) { data_->OptionE = value; }
    // The message-speed level, 0 (slowest) to 4 (fastest), 2 by default: kept in OptionE, which a new game
    // carries over with the other play options.
    std::int32_t GetMessageSpeed() const { return data_->OptionE; }
    void SetMessageSpeed(std::int32_t value) { data_->OptionE = value; }
    float GetSpeedLevel() const { return data_->SpeedLevel; }
    void SetSpeedLevel(float value) { data_->SpeedLevel = value; }
    float GetVolumeA() const { return data_->VolumeA; }
    void SetVolumeA(float value) { data_->VolumeA = value; }
    float GetVolumeB() const { return data_->VolumeB; }
    void SetVolumeB(float value) { data_->VolumeB = value; }
    float GetVolumeC() const { return data_->VolumeC; }
    void SetVolumeC(float value) { data_->VolumeC = value; }
    bool GetFlagA() const { return data_->FlagA; }
    void SetFlagA(bool value) { data_->FlagA = value; }
    bool GetFlagB() const { return data_->FlagB; }
    void SetFlagB(bool value) { data_->FlagB = value; }
    bool GetFlagC() const { return data_->FlagC; }
    void SetFlagC(bool value) { data_->FlagC = value; }
    bool GetFlagD() const { return data_->FlagD; }
    void SetFlagD(bool value) { data_->FlagD = value; }
    const std::map<std::int32_t, std::int32_t>& GetPadBindings() const {
        return data_->PadBindings.dictionary;
    }
    void SetPadBindings(std::map<std::int32_t, std::int32_t> bindings) {
        data_->PadBindings.dictionary = std::move(bindings);
    }
    std::int32_t GetOptionF() const { return data_->OptionF; }
    void SetOptionF(std::int32_t value) { data_->OptionF = value; }
    std::int32_t GetOptionG() const { return data_->OptionG; }
    void SetOptionG(std::int32_t value) { data_->OptionG = value; }

    // The options the main scene applies when it starts. The display level is the 0-100 slider kept in
    // SpeedLevel (50 neutral; the game has no global speed setting), rounded to a whole level; smoothing is
    // FlagA (off by default, as the boot flow leaves it). The four values handed to the configuration are
    // SwitchA and SwitchB (configuration switches 2 and 3), FlagD (switch 7) and OptionF (the
    // configuration's saved setting value); OptionG, read as a boolean, is the global pause switch (switch
    // 8).
    std::int32_t GetDisplayLevel() const { return static_cast<std::int32_t>(std::lround(data_->SpeedLevel)); }
    bool GetSmoothing() const { return data_->FlagA; }

    std::int32_t GetIntA() const { return data_->GetIntA(); }
    std::int32_t GetIntB() const { return data_->GetIntB(); }
    std::int32_t GetIntC() const { return data_->GetIntC(); }

private:
    std::shared_ptr<UserSettingsBlock> data_;
};

}  // namespace game
