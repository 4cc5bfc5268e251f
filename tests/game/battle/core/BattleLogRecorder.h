#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/battle/core/BattleManager.h"

namespace battle_test {

// The battle context's log view for a test: made once the battle context exists, it registers itself and
// keeps every line the battle logs from then on.
class BattleLogRecorder {
public:
    BattleLogRecorder() : lines_(std::make_shared<std::vector<std::string>>()) {
        game::BattleManager::Instance().SetLogView(
            [lines = lines_](std::string_view line) { lines->emplace_back(line); });
    }

    const std::vector<std::string>& Lines() const { return *lines_; }
    void Clear() { lines_->clear(); }

private:
    std::shared_ptr<std::vector<std::string>> lines_;
};

}  // namespace battle_test
