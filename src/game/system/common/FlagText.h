#pragma once

#include <string>
#include <vector>

namespace game {

// The text forms of flags the flag records share: "True" or "False", and a list of them joined by ",".
class FlagText {
public:
    FlagText() = delete;

    static const char* Of(bool flag) { return flag ? "True" : "False"; }
    static std::string Join(const std::vector<bool>& flags);
};

}  // namespace game
