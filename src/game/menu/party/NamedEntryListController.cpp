/*
 * Turns lists of item ids into option entries and carries out the shared work on them: finding the
 * selected entry, marking the current one, describing it and bringing its row into view. The
 * cursor's index is the link between the steps, as it picks the entry from the same order in which
 * the ids were given. Outside the cursor and selection methods the operations are static and work
 * on what they are handed, so they keep no state between calls. Looking up an entry with an index
 * outside the list gives none.
 */
#include "game/menu/party/NamedEntryListController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/UiExtensions.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/MasterData.h"
#include "game/menu/controllers/MenuController.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/system/messages/FixedText.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/RecyclingListView.h"

namespace game {

void NamedEntryListController::SetCursorActive(bool on) {
    if (MenuCursor* made = cursor.get())
        made->SetGraphicActive(on);
}

void NamedEntryListController::CreateCursor(eng::GameObject* parent) {
    if (parent == nullptr)
        return;
    cursor = MenuCursor::Create(parent, false);
    SetCursorActive(false);
}

const NamedEntry* NamedEntryListController::GetSelectedEntry() const {
    // Without a cursor index 0 is read, so a filled list still answers its first entry.
    const std::int32_t index = cursor ? cursor->Index() : 0;
    if (index < 0 || static_cast<std::size_t>(index) >= entries.size())
        return nullptr;
    return &entries[static_cast<std::size_t>(index)];
}

std::vector<NamedEntry> NamedEntryListController::BuildNamedEntries(const std::vector<std::int32_t>& ownedIds,
                                                                    const std::vector<std::int32_t>& ids) {
    std::vector<NamedEntry> built;
    for (std::int32_t id : ids) {
        const ContentRecord* item =
            MasterData::HasInstance() ? MasterData::Instance()->Get<ContentRecord>(id) : nullptr;
        NamedEntry entry;
        entry.id = id;
        // The result follows the order of ids, not of ownedIds: owned {5, 9} with ids {9, 7} gives
        // 9 as present, then 7 as absent.
        entry.present = std::find(ownedIds.begin(), ownedIds.end(), id) != ownedIds.end();
        entry.nameText = FixedText::OfKey(item != nullptr ? item->GetNameKey() : std::string());
        entry.descriptionText = FixedText::OfKey(item != nullptr ? item->GetDetailKey() : std::string());
        built.push_back(std::move(entry));
    }
    return built;
}

void NamedEntryListController::PlaceCursorOnAnchors(eng::GameObject* anchor, eng::GameObject* alternate,
                                                    MenuCursor* target) {
    if (target == nullptr)
        return;
    // A dimmed cursor without its alternate anchor stays where it is.
    eng::GameObject* chosen = target->IsDimmed() ? alternate : anchor;
    if (chosen != nullptr)
        target->Follow(chosen);
}

void NamedEntryListController::SetDescriptionText(std::int32_t index, const std::vector<NamedEntry>& list,
                                                  eng::Text* text) {
    const bool exists = index >= 0 && static_cast<std::size_t>(index) < list.size();
    const NamedEntry* entry = exists ? &list[static_cast<std::size_t>(index)] : nullptr;
    // The text is written even when there is nothing to describe, so the description of the row
    // selected before does not stay on screen.
    UiExtensions::SetTextSafe(text,
                              entry != nullptr && entry->present ? entry->descriptionText : std::string());
}

void NamedEntryListController::ScrollToIndex(RecyclingListView* view, std::int32_t index,
                                             eng::GameObject* row, std::int32_t side) {
    MenuController::KeepRowVisible(view, index, row, side);
}

NamedEntry* NamedEntryListController::MarkCurrent(std::int32_t index, std::vector<NamedEntry>& list) {
    // The marks are cleared before the range check, so an index of -1 leaves the list without a
    // current entry.
    for (NamedEntry& entry : list)
        entry.current = false;
    if (index < 0 || static_cast<std::size_t>(index) >= list.size())
        return nullptr;
    list[static_cast<std::size_t>(index)].current = true;
    // The pointer leads into the vector and is valid until the list is resized or rebuilt.
    return &list[static_cast<std::size_t>(index)];
}

std::shared_ptr<OwnedCharacter> NamedEntryListController::FindHolder(
    const std::vector<std::shared_ptr<OwnedCharacter>>& all, std::int32_t id) {
    // Without this check id 0 would match the first character whose saved value is 0.
    if (id == 0)
        return nullptr;
    for (const std::shared_ptr<OwnedCharacter>& each : all)
        if (each != nullptr && each->GetSavedIntB() == id)
            return each;
    return nullptr;
}

eng::Routine NamedEntryListController::ScrollThenPlace(RecyclingListView* view, std::int32_t index,
                                                       std::function<void()> placement) {
    // The scroll comes before the placement, which needs the row that the view makes for the
    // index. The view is kept as a bare pointer, so it must still exist when the routine takes its
    // first step.
    if (view != nullptr)
        view->ScrollToIndex(index, 0);
    if (placement)
        placement();
    co_yield eng::WaitForEndOfFrame{};
}

}  // namespace game
