#pragma once

#include <string>

#include "engine/core/Object.h"
#include "game/menu/party/PartyStatusView.h"

namespace eng {
class Behaviour;
class GameObject;
}  // namespace eng

namespace game {

// The status block of the screens that drive it, with three marker objects and a switch part: its clear also
// hides the markers, disables the switch part and resets both label lists.
class PartyStatusViewPlain : public PartyStatusView {
public:
    eng::Ref<eng::GameObject> marker1;
    eng::Ref<eng::GameObject> marker2;
    eng::Ref<eng::GameObject> marker3;
    eng::Ref<eng::Behaviour> switchPart;

    void Clear() override;

    std::string TypeName() const override { return "PartyStatusViewPlain"; }
};

}  // namespace game
