#pragma once

#include <string>

#include "engine/core/Object.h"
#include "game/menu/party/EntryListViewBase.h"

namespace eng {
class GameObject;
}

namespace game {

// The parts of an entry list panel (EntryListPanel): the shared parts and the header's own object, hidden
// with the rest on a reset. Main thread only.
class EntryListView final : public EntryListViewBase {
public:
    eng::Ref<eng::GameObject> header;

    void Reset() override;

    std::string TypeName() const override { return "EntryListView"; }
};

}  // namespace game
