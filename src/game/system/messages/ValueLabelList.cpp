/*
 * Builds the labelled entries from the layout and looks them up by value. Setup must run first,
 * since Fill and Find both throw until entries_ exists; Fill may run again later to rebuild the
 * labels in place.
 */
#include "game/system/messages/ValueLabelList.h"

#include "engine/core/Errors.h"
#include "game/core/MessageKeys.h"
#include "game/system/messages/MessageTable.h"

namespace game {

void ValueLabelList::Setup() {
    entries_.emplace();
    Fill();
}

void ValueLabelList::Fill() {
    if (!entries_)
        throw eng::NullReferenceException("ValueLabelList: the table is filled before it is set up");
    entries_->clear();
    for (const auto& [value, place] : layout_)
        entries_->push_back({value, MessageTable::HasInstance()
                                        ? MessageTable::Instance()->GetText(MessageKeys::At(place))
                                        : ""});
}

std::optional<ValueLabel> ValueLabelList::Find(std::int32_t value) const {
    if (!entries_)
        throw eng::NullReferenceException("ValueLabelList: a label is looked up before the table is set up");
    std::optional<ValueLabel> found;
    // The scan goes on to the end, so for a value listed twice the later entry would win.
    for (const ValueLabel& entry : *entries_)
        if (entry.value == value)
            found = entry;
    return found;
}

}  // namespace game
