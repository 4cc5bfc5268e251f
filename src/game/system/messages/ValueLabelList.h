#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "game/system/messages/ValueLabel.h"

namespace game {

// A fixed list of (value, label) pairs whose labels are message texts, by the positions of the game's message
// keys (MessageKeys::At). Setup fills it in the language of that moment; a later change of language does not
// refresh it. The tables themselves are ValueLabelTable and ValueLabelTableB.
class ValueLabelList {
public:
    // Creates the list and fills it.
    void Setup();
    // Empties the list, then appends every pair with its label looked up now (the empty text while the
    // message tables do not exist). NullReferenceException before Setup.
    void Fill();
    // The entry of the value; none when the table has no such value. NullReferenceException before Setup.
    std::optional<ValueLabel> Find(std::int32_t value) const;
    bool IsSetUp() const { return entries_.has_value(); }

protected:
    // (value, message key position) pairs in list order.
    using Layout = std::vector<std::pair<std::int32_t, std::int32_t>>;
    explicit ValueLabelList(Layout layout) : layout_(std::move(layout)) {}

private:
    Layout layout_;
    std::optional<std::vector<ValueLabel>> entries_;
};

}  // namespace game
