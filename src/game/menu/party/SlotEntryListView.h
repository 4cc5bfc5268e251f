#pragma once

#include <string>

#include "game/menu/party/EntryListViewBase.h"

namespace game {

// The parts of a slot entry list panel (SlotEntryListPanel): the shared parts, whose empty state also shows
// the value line with its caption. Main thread only.
class SlotEntryListView : public EntryListViewBase {
public:
    // Reset; the root and description shown, the empty-list text and the value caption set, the value line
    // shown.
    void ShowEmpty() override;

    std::string TypeName() const override { return "SlotEntryListView"; }
};

}  // namespace game
