#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/ui/managers/ItemRowRecord.h"

namespace game::popups {

class EntryListPanelParts;

// The popups' entry list panel (not the member screens' game::EntryListPanel): its entries, each a plain
// text (description) and an optional alternate text (extraText), the current entry and whether the
// alternate texts are on, shown on its parts. Main thread only.
class EntryListPanel : public eng::MonoBehaviour {
public:
    static constexpr float kAltArrowAngle = 180.0f;

    // Sound 2; the alternate texts on or off; the entry text rewritten for the current entry (its alternate
    // text laid out for the label when they are on and it has one, else its plain text, the empty text
    // without a current entry) and the direction arrow turned half a turn while they are on, back while off.
    void ToggleAltText();

    bool altTextShown() const { return altText_; }

    eng::Ref<EntryListPanelParts> parts;
    std::vector<ItemRowRecord> entries;
    // The current entry's position in the entries; outside them there is no current entry.
    std::int32_t currentIndex = -1;

    std::string TypeName() const override { return "popups::EntryListPanel"; }

private:
    bool altText_ = false;
};

}  // namespace game::popups
