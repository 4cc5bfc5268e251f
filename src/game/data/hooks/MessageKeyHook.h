#pragma once

#include <optional>
#include <string>

#include "game/data/hooks/MessageKeyProvider.h"
#include "game/data/hooks/OverrideHook.h"

namespace game {

// The hook of hub slot MessageHookA, asked by the message window presenter for the key it actually shows.
class MessageKeyHook final : public HookOf<MessageKeyProvider> {
public:
    // The provider's replacement, or the key itself without a provider or an answer.
    std::string RemapKey(const std::string& key) const {
        if (Provider() == nullptr)
            return key;
        std::optional<std::string> remapped = Provider()->RemapKey(key);
        return remapped ? *remapped : key;
    }
};

}  // namespace game
