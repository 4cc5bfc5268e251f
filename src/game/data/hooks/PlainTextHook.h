#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "game/data/hooks/OverrideHook.h"
#include "game/data/hooks/PlainTextProvider.h"

namespace game {

// The hook of hub slot MenuHookJ: the plain text of a message key, as the battle menu host's message line
// shows it.
class PlainTextHook final : public HookOf<PlainTextProvider> {
public:
    // The provider's text; without a provider or an answer the message of the key with its variables filled
    // in, its markup parts joined and its tags removed (DefaultText).
    std::string GetPlainText(const std::string& key) const;

    // Where the default text comes from: the message tables install it when they wake. Unset, a key is
    // its own text.
    using TextSource = std::function<std::string(const std::string& key)>;
    void SetDefaultTextSource(TextSource source) { defaultText_ = std::move(source); }
    std::string DefaultText(const std::string& key) const { return defaultText_ ? defaultText_(key) : key; }

private:
    TextSource defaultText_;
};

}  // namespace game
