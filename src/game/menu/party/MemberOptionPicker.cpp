/*
 * Turns offered and owned option ids into list entries and keeps the rows, the cursor, the
 * description and the cost in step with the chosen index. Open stores the member and the party,
 * then binds the list, whose fill callback SetupRow reads both. Select moves the choice: row
 * clicks reach it through OnRowClicked, the owner's input calls it directly. The cursor object
 * holds the current index, so there is no second copy here to keep in step. Deciding goes out
 * through decideCallback, after which the owner can ask AcceptCurrentOption for the verdict.
 */
#include "game/menu/party/MemberOptionPicker.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/UiExtensions.h"
#include "game/data/hooks/CharacterListHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/RecordValueSelector.h"
#include "game/menu/controllers/MemberScreenCallbacks.h"
#include "game/menu/party/MemberOptionPickerView.h"
#include "game/menu/party/OptionListRow.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/system/config/VariantImplSelector.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/widgets/ListViewBinder.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/RecyclingListView.h"

namespace game {

namespace {
// Null when no character list hook is provided; both callers test for that and then show no usable
// mark and no cost.
const CharacterListHook* PickerRules() {
    return ServiceHub::Instance().Hook<CharacterListHook>();
}
}  // namespace

void MemberOptionPicker::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

void MemberOptionPicker::Initialize() {
    MemberOptionPickerView* parts = view.get();
    if (parts == nullptr)
        return;
    parts->Show();
    // A cursor that is already set is kept, so a repeated call does not make a second one. Without
    // a cursor index() stays 0.
    if (!cursor && parts->scroll)
        CreateCursor(parts->scroll->gameObject());
    if (eng::Button* button = parts->decideButton.get()) {
        // Cleared first so that a repeated Initialize does not report one press twice. The
        // listener reads decideCallback at press time, so the owner may set or replace it later.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this] {
            if (decideCallback)
                decideCallback();
        });
    }
}

void MemberOptionPicker::Open(std::shared_ptr<OwnedCharacter> character,
                              std::vector<std::shared_ptr<OwnedCharacter>> all,
                              const std::vector<std::int32_t>& optionIds,
                              const std::vector<std::int32_t>& ownedIds) {
    gameObject()->SetActive(true);
    character_ = std::move(character);
    characters = std::move(all);
    // The owned ids go first here, the reverse of this method's parameter order; both lists have
    // the same type, so the compiler would not notice a swap.
    entries = BuildNamedEntries(ownedIds, optionIds);
    // Bound after the assignments above, because filling a row reads character_ for the usable
    // mark and characters for the held mark. No entry is selected here: the owner follows with
    // Select.
    BindRows();
    if (view) {
        UiExtensions::SetTextSafe(view->description.get(), "");
        view->SetCostVisible(false);
    }
}

void MemberOptionPicker::BindRows() {
    if (!view || !view->scroll)
        return;
    ListViewBinder::Bind<NamedEntry>(
        view->scroll.get(), entries,
        [this](const NamedEntry& entry, eng::GameObject* row) { SetupRow(entry, row); });
}

std::int32_t MemberOptionPicker::index() const {
    return cursor ? cursor->Index() : 0;
}

OptionListRow* MemberOptionPicker::RowAt(std::int32_t index) const {
    if (!view || !view->scroll)
        return nullptr;
    eng::GameObject* row = view->scroll->GetRowById(index);
    return row != nullptr ? row->GetComponent<OptionListRow>() : nullptr;
}

void MemberOptionPicker::SetupRow(const NamedEntry& entry, eng::GameObject* rowObject) {
    OptionListRow* row = rowObject != nullptr ? rowObject->GetComponent<OptionListRow>() : nullptr;
    if (row == nullptr)
        return;
    row->BindClick();
    const CharacterListHook* rules = PickerRules();
    row->SetName(entry.present ? entry.nameText : std::string());
    row->SetUsableVisible(entry.present && rules != nullptr &&
                          rules->IsCharacterShown(character_.get(), entry.id));
    row->optionId = entry.id;
    // Searches the whole list given to Open, so an option held by another member is marked too.
    row->SetHeldVisible(FindHolder(characters, entry.id) != nullptr);
    row->SetHighlighted(entry.current);
    // Tested again on each row fill, since the list recycles its rows: the cursor hides while the
    // view has no row for its index and returns once that row is made.
    SetCursorActive(RowAt(index()) != nullptr);
    row->clickCallback = [this](std::int32_t id) { OnRowClicked(id); };
}

void MemberOptionPicker::AnchorCursor(eng::GameObject* first, eng::GameObject* second, MenuCursor* target) {
    if (target == nullptr)
        return;
    // Unlike the list base, a dimmed cursor without its second anchor takes the first.
    eng::GameObject* chosen = target->IsDimmed() && second != nullptr ? second : first;
    if (chosen != nullptr)
        target->Follow(chosen);
}

void MemberOptionPicker::PlaceCursorOn(std::int32_t index, std::int32_t side) {
    OptionListRow* row = RowAt(index);
    AnchorCursor(row != nullptr ? row->Anchor() : nullptr, row != nullptr ? row->AlternateAnchor() : nullptr,
                 cursor.get());
    ScrollToIndex(view ? view->scroll.get() : nullptr, index, row != nullptr ? row->gameObject() : nullptr,
                  side);
}

void MemberOptionPicker::Select(std::int32_t index, std::int32_t side) {
    if (entries.empty() || index < 0 || static_cast<std::size_t>(index) >= entries.size())
        return;
    // Set before any row work, because BindRows below leads to SetupRow, which asks index()
    // whether the cursor's row exists.
    if (MenuCursor* made = cursor.get())
        made->SetIndex(index);
    if (RowAt(index) != nullptr) {
        PlaceCursorOn(index, side);
    } else if (view && view->scroll && gameObject()->activeInHierarchy()) {
        // The view has not made the row yet: scroll it into being, then anchor the cursor on it.
        StartCoroutine(
            ScrollThenPlace(view->scroll.get(), index, [this, index, side] { PlaceCursorOn(index, side); }));
    }
    MarkCurrent(index, entries);
    SetDescriptionText(index, entries, view ? view->description.get() : nullptr);
    // Filled again after MarkCurrent, as SetupRow copies the entry's current flag into the row's
    // highlight; bound earlier, the old row would stay lit.
    BindRows();
    ShowCost(entries[static_cast<std::size_t>(index)]);
    if (onIndexChanged)
        onIndexChanged(index);
}

void MemberOptionPicker::ShowCost(const NamedEntry& entry) {
    const CharacterListHook* rules = PickerRules();
    // An id of 0 stands for no linked entry, and a missing hook is treated the same way.
    const std::int32_t id = rules != nullptr ? rules->LinkedEntryId(entry.id) : 0;
    const AbilityRecord* record = id != 0 && entry.present && MasterData::HasInstance()
                                      ? MasterData::Instance()->Get<AbilityRecord>(id)
                                      : nullptr;
    if (record != nullptr && view)
        UiExtensions::SetTextSafe(view->costNumber.get(),
                                  std::to_string(VariantImplSelector::GetDisplayValue(
                                      character_.get(), RecordValueSelector::GetValue(record))));
    // Without a record the number label keeps its earlier text, but it is hidden together with its
    // caption.
    SetCostVisible(record != nullptr);
}

void MemberOptionPicker::SetCostVisible(bool visible) {
    if (view)
        view->SetCostVisible(visible);
}

void MemberOptionPicker::OnRowClicked(std::int32_t optionId) {
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [optionId](const NamedEntry& each) { return each.id == optionId; });
    // An id that is not among the entries counts as position 0. With ids 10, 20, 30 and the cursor
    // at 0, a click on 20 gives position 1 and moves there; a second click on 20 finds position 1
    // equal to index() and decides.
    const auto position = found == entries.end() ? 0 : static_cast<std::int32_t>(found - entries.begin());
    if (position == index()) {
        if (decideCallback)
            decideCallback();
        return;
    }
    PlaySe(kMoveSe);
    Select(position, 0);
}

bool MemberOptionPicker::AcceptCurrentOption() {
    const NamedEntry* option = GetSelectedEntry();
    // With no option there is nothing the detail page could show: refused like an option not owned.
    return MemberScreenCallbacks::Check(option != nullptr && option->present,
                                        [this](std::int32_t id) { PlaySe(id); });
}

}  // namespace game
