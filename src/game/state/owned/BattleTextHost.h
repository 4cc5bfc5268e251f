#pragma once

#include <string>

namespace game {

// What the battle helpers ask of the battle's command window host, which sits above them: its message line
// shows a message key's text, its text panel a ready text.
class BattleTextHost {
public:
    virtual ~BattleTextHost() = default;
    virtual void ShowMessage(const std::string& key) = 0;
    virtual void SetInfoText(const std::string& text) = 0;

protected:
    BattleTextHost() = default;
    BattleTextHost(const BattleTextHost&) = default;
    BattleTextHost& operator=(const BattleTextHost&) = default;
};

}  // namespace game
