#pragma once

#include <cstdint>

namespace game {

// The door script commands use to start the prepared script battle and ask its provider; it holds nothing
// and reaches the ScriptBattleStarter component at every call.
class ScriptBattleStarterFacade {
public:
    static ScriptBattleStarterFacade& Instance();

    static void Start();
    static std::int32_t Query();
};

}  // namespace game
