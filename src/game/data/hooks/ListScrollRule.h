#pragma once

#include <string>

#include "game/data/hooks/ListScrollRuleProvider.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// The owned item list's scrolling rule: without a provider the list's drag scrolling is never switched;
// with one it is switched unless the provider keeps it.
class ListScrollRule final : public SideHookOf<ListScrollRuleProvider> {
public:
    std::string Name() const override { return "ListScrollRule"; }
    // Whether the item screen may switch the list's drag scrolling.
    bool MaySwitch() const { return Provider() != nullptr && !Provider()->KeepsListScrolling(); }
};

}  // namespace game
