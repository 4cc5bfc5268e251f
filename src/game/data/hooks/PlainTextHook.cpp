/*
 * Asks the provider first, then falls back to DefaultText.
 */
#include "game/data/hooks/PlainTextHook.h"

namespace game {

std::string PlainTextHook::GetPlainText(const std::string& key) const {
    // An empty string still counts as an answer; only nullopt falls through.
    if (Provider() != nullptr)
        if (std::optional<std::string> text = Provider()->GetPlainText(key))
            return *std::move(text);
    return DefaultText(key);
}

}  // namespace game
