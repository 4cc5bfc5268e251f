#pragma once

#include <string>

#include "game/data/hooks/NameSetProvider.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// The hook the hub holds for a fixed set of texts; without a provider no text is in it.
class NameSetHook final : public SideHookOf<NameSetProvider> {
public:
    std::string Name() const override { return "NameSetHook"; }
    bool Contains(const std::string& text) const {
        return Provider() != nullptr && Provider()->Contains(text);
    }
};

}  // namespace game
