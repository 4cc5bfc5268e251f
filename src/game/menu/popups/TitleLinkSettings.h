#pragma once

#include <array>
#include <string>

namespace game {

// The grouped title menu's outside addresses and language image names: product settings, kept in the
// menu's prefab data, never in code. The two language links are the message texts the key-driven title
// opens as well (title.link.first for language 1, title.link.second otherwise).
struct TitleLinkSettings {
    // The notice address: the prefix followed by the format, whose {0} takes the news value (a number) and
    // {1} the news language's code text, URL-escaped.
    std::string noticePrefix;
    std::string noticeFormat;
    // One store address per platform kind 1 to 6.
    std::array<std::string, 6> storeAddresses;
    // The image code languages 8 and 9 share.
    std::string sharedImageCode;
    // The asset-name group of the three images and each image's name prefix and suffixes.
    std::string imageGroup;
    std::string titleLogoPrefix;
    std::string titleLogoSuffixFirst;
    std::string titleLogoSuffixOther;
    std::string subLogoPrefix;
    std::string subLogoSuffixFirst;
    std::string subLogoSuffixSecond;
    std::string linkImagePrefix;
};

}  // namespace game
