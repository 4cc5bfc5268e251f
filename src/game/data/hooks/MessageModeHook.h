#pragma once

#include <string>

#include "game/data/hooks/MessageModeProvider.h"
#include "game/data/hooks/OverrideHook.h"

namespace game {

// The hook of hub slot MessageHookB; false without a provider.
class MessageModeHook final : public HookOf<MessageModeProvider> {
public:
    bool IsPlainMode(const std::string& key) const {
        return Provider() != nullptr && Provider()->IsPlainMode(key);
    }
};

}  // namespace game
