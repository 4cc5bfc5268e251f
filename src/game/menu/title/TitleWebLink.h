#pragma once

#include <optional>
#include <string>

namespace game {

// The title's web link, which both title menus open: the message text title.link.first for language 1,
// title.link.second for every other, and only when it is an https address without spaces or quotes.
class TitleWebLink {
public:
    static constexpr const char* kFirstLinkKey = "title.link.first";
    static constexpr const char* kSecondLinkKey = "title.link.second";

    TitleWebLink() = delete;

    // The link of the configured language; nothing (and a warning naming it) when it is not such an address.
    static std::optional<std::string> Address();
    static bool IsHttps(const std::string& url);
};

}  // namespace game
