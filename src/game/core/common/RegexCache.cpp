/*
 * Returns references into a static map that is never erased from, so they stay valid as more
 * patterns are added.
 */
#include "game/core/common/RegexCache.h"

#include <map>

namespace game {

const std::regex& RegexCache::Get(const std::string& pattern) {
    static std::map<std::string, std::regex> cache;
    auto it = cache.find(pattern);
    if (it == cache.end())
        it = cache.emplace(pattern, std::regex(pattern, std::regex::ECMAScript | std::regex::optimize)).first;
    return it->second;
}

}  // namespace game
