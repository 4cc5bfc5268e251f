#pragma once

#include <cstdint>

#include "game/data/hooks/CharacterListHook.h"
#include "game/data/hooks/ServiceHub.h"

namespace game {

// The value an entry's stored count must reach: an entry whose count equals it is complete, one above 0 and
// below it is in progress. It is the learn-value limit of CharacterListHook (slot MenuHookH), the value a
// learn entry must reach to be mastered; 0 without a provider or hook.
class RecordValueRule {
public:
    RecordValueRule() = delete;

    static std::int32_t GetMinimumValue() {
        const auto* hook = ServiceHub::Instance().Hook<CharacterListHook>();
        return hook != nullptr ? hook->LimitValue() : 0;
    }
};

}  // namespace game
