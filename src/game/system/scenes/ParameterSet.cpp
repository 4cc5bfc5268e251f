/*
 * Looks names up in three separate maps with find, so reading an absent key inserts nothing.
 */
#include "game/system/scenes/ParameterSet.h"

namespace game {

std::int32_t ParameterSet::GetInt(const std::string& key, std::int32_t fallback) const {
    auto it = integers_.find(key);
    return it == integers_.end() ? fallback : it->second;
}

const std::string& ParameterSet::GetString(const std::string& key) const {
    // The result is a reference, so the fallback text needs static storage to outlive the call.
    static const std::string empty;
    auto it = strings_.find(key);
    return it == strings_.end() ? empty : it->second;
}

std::any ParameterSet::GetObject(const std::string& key) const {
    auto it = objects_.find(key);
    return it == objects_.end() ? std::any{} : it->second;
}

void ParameterSet::Clear() {
    integers_.clear();
    strings_.clear();
    objects_.clear();
}

}  // namespace game
