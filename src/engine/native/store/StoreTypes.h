#pragma once

#include <cstdint>
#include <string>

namespace eng {

// Values and callback records of the store platform's API, as the game uses them. Callback ids and result
// codes are the platform's own numbers.

using StoreApiCall = std::uint64_t;      // 0 is the invalid call handle
using StoreInputHandle = std::uint64_t;  // 0 is no controller

enum class StoreResult : std::int32_t { OK = 1, Fail = 2, InvalidParam = 8, FileNotFound = 9 };

// The platform's kinds of game controller.
enum class StoreInputType : std::int32_t {
    Unknown = 0,
    SteamController = 1,
    XBox360Controller = 2,
    XBoxOneController = 3,
    GenericGamepad = 4,
    PS4Controller = 5,
    AppleMFiController = 6,
    AndroidController = 7,
    SwitchJoyConPair = 8,
    SwitchJoyConSingle = 9,
    SwitchProController = 10,
    MobileTouch = 11,
    PS3Controller = 12,
    PS5Controller = 13,
};

struct StoreUserStatsReceived {
    static constexpr int kCallbackId = 1101;
    std::uint64_t gameId = 0;
    StoreResult result = StoreResult::OK;
};

struct StoreUserStatsStored {
    static constexpr int kCallbackId = 1102;
    std::uint64_t gameId = 0;
    StoreResult result = StoreResult::OK;
};

struct StoreUserAchievementStored {
    static constexpr int kCallbackId = 1103;
    std::uint64_t gameId = 0;
    std::string achievementName;
    std::uint32_t currentProgress = 0;
    std::uint32_t maxProgress = 0;
};

// The on-screen game-pad keyboard was closed; the text, when submitted, is read separately.
struct StoreGamepadTextInputDismissed {
    static constexpr int kCallbackId = 714;
    bool submitted = false;
    std::uint32_t submittedTextLength = 0;
};

}  // namespace eng
