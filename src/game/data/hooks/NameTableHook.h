#pragma once

#include <string>

#include "game/data/hooks/NameTableProvider.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// The asset-name table's holder; the window groups stay as read without a provider.
class NameTableHook final : public SideHookOf<NameTableProvider> {
public:
    std::string Name() const override { return "NameTableHook"; }
    void EditWindowNames(NameTableProvider::Names& names) const {
        if (Provider() != nullptr)
            Provider()->EditWindowNames(names);
    }
    void EditListWindowNames(NameTableProvider::Names& names) const {
        if (Provider() != nullptr)
            Provider()->EditListWindowNames(names);
    }
};

}  // namespace game
