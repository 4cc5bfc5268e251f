#pragma once

#include <string>

#include "engine/assets/TextAsset.h"
#include "engine/core/Object.h"

namespace game {

// A map part kept unparsed: its text asset with the group and name it was loaded by, and whether the text
// came from the loader's text cache.
class LazyTextPart {
public:
    LazyTextPart(eng::TextAsset* asset, std::string group, std::string name, bool fromCache = false)
        : asset_(asset), group_(std::move(group)), name_(std::move(name)), fromCache_(fromCache) {}
    virtual ~LazyTextPart() = default;

    eng::TextAsset* GetAsset() const { return asset_.get(); }
    const std::string& GetGroup() const { return group_; }
    const std::string& GetName() const { return name_; }
    bool IsFromCache() const { return fromCache_; }

private:
    eng::Ref<eng::TextAsset> asset_;
    std::string group_;
    std::string name_;
    bool fromCache_;
};

}  // namespace game
