/*
 * Forwards a list header's calls to its parts component and hands one click callback to the rows
 * listed there. Reset and rows() throw when no parts are set, while the setters then do nothing.
 */
#include "game/ui/panels/EntryListHeader.h"

#include "engine/core/Errors.h"
#include "game/ui/panels/CostEntryRow.h"
#include "game/ui/panels/EntryListHeaderParts.h"

namespace game {

namespace {

EntryListHeaderParts& Required(const eng::Ref<EntryListHeaderParts>& parts) {
    if (!parts)
        throw eng::NullReferenceException("EntryListHeader: the header has no parts");
    return *parts;
}

}  // namespace

void EntryListHeader::Reset(std::function<void(const std::shared_ptr<IdPairRecord>&)> onEntryClicked) {
    EntryListHeaderParts& header = Required(parts);
    header.ShowAll();
    // The callback is passed on without being moved, because the rows after this one need it too.
    // Null slots in the list are skipped.
    for (const eng::Ref<CostEntryRow>& row : header.rows)
        if (row)
            row->BindEntry(onEntryClicked, 0);
}

void EntryListHeader::SetFirstValue(const std::string& text) {
    if (parts)
        parts->SetFirstValue(text);
}

void EntryListHeader::SetSecondValues(const std::string& textA, const std::string& textB) {
    if (parts)
        parts->SetSecondValues(textA, textB);
}

void EntryListHeader::SetSecondGroupColor(std::uint32_t packedColour) {
    if (!parts)
        return;
    parts->SetSecondValueAColor(packedColour);
    parts->SetSecondValueBColor(packedColour);
    parts->SetSecondCaptionColor(packedColour);
}

// The reference points into the parts component, so it must not be kept longer than that component
// lives.
const std::vector<eng::Ref<CostEntryRow>>& EntryListHeader::rows() const {
    return Required(parts).rows;
}

}  // namespace game
