#pragma once

#include <cstdint>

namespace game {

// The battle's side of the event scripts. So far what the battle loop writes for the scripts to read:
// whether the battle is running (the script flag) and the outcome the judge recorded. The scripts' commands
// on units, conditions and holds come with the script bridge.
class BattleScriptBridge {
public:
    void SetScriptFlag(bool running) { scriptFlag_ = running; }
    bool GetScriptFlag() const { return scriptFlag_; }
    void SetRecordedOutcome(std::int32_t outcome) { recordedOutcome_ = outcome; }
    std::int32_t GetRecordedOutcome() const { return recordedOutcome_; }
    // The per-frame step; nothing so far.
    void Update() {}
    void ResetFlags() {
        scriptFlag_ = false;
        recordedOutcome_ = 0;
    }

private:
    bool scriptFlag_ = false;
    std::int32_t recordedOutcome_ = 0;
};

}  // namespace game
