#pragma once

#include <string>

#include "game/data/hooks/EntryFilterProvider.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// The learned-entry filter the hub holds; without a provider a list keeps every entry.
class EntryFilterHook final : public SideHookOf<EntryFilterProvider> {
public:
    std::string Name() const override { return "EntryFilterHook"; }
    EntryFilterProvider::Entries Filter(const EntryFilterProvider::Entries& entries) const {
        return Provider() != nullptr ? Provider()->Filter(entries) : entries;
    }
};

}  // namespace game
