#pragma once

#include <string>

#include "game/menu/party/PartyStatusView.h"

namespace game {

// The status block of the key-driven screens: its clear leaves both label lists as they are.
class PartyStatusViewKeys : public PartyStatusView {
public:
    void Clear() override { ClearBlock(); }

    std::string TypeName() const override { return "PartyStatusViewKeys"; }
};

}  // namespace game
