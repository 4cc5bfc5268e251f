#pragma once

#include <string>
#include <vector>

namespace game {

class ConditionRecord;

// The text a party status row's info label shows for a member's conditions: the name of the first when its
// int 4 is 1 (a condition that names the state by itself), else the names of all, one space apart; empty
// without conditions.
class StatusText {
public:
    StatusText() = delete;
    static std::string GetLabelText(const std::vector<const ConditionRecord*>& records);
};

}  // namespace game
