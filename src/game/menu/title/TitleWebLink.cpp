/*
 * Picks the web link for the configured language from the message table and hands it out only if
 * it passes a strict form check.
 */
#include "game/menu/title/TitleWebLink.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/messages/MessageTable.h"

namespace game {

bool TitleWebLink::IsHttps(const std::string& url) {
    return url.rfind("https://", 0) == 0 && url.size() > 8 &&
           url.find_first_of(" \t\r\n\"'<>") == std::string::npos;
}

std::optional<std::string> TitleWebLink::Address() {
    const bool first = ConfigManager::Instance().GetLanguageId() == 1;
    const std::string url = MessageTable::HasInstance()
                                ? MessageTable::Instance()->Get(first ? kFirstLinkKey : kSecondLinkKey, false)
                                : std::string();
    if (!IsHttps(url)) {
        eng::Debug::LogWarning(
            fmt::format("Title menu: the web link '{}' is not an https address; not opened", url));
        return std::nullopt;
    }
    return url;
}

}  // namespace game
