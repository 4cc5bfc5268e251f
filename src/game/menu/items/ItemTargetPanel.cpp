/*
 * Lets the player choose who an item is used on, applies it and plays the result on the rows.
 * Initialize builds the rows, cursors and states and must run before Open. Open only requests a
 * state, which Update enters on its next run; the entered state then decides what a row click
 * does. A click leads to Use, which either hands over to the action path or applies the item and
 * starts one feedback routine per affected row. The last routine to finish asks for the panel to
 * be closed if the item is used up.
 */
#include "game/menu/items/ItemTargetPanel.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/EffectSetRecord.h"
#include "game/data/master/ItemRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/rules/KindRules.h"
#include "game/menu/items/ItemListRow.h"
#include "game/menu/items/MenuPartMaker.h"
#include "game/menu/items/PartyMemberRow.h"
#include "game/menu/lists/NoTargetItemUse.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/party/PartyRules.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/managers/MenuOverlayController.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game::items {

namespace {

// The use record's column holding the item's own sound.
constexpr int kUseSoundColumn = 20;
constexpr int kConditionKindColumn = 1;

// What the cursors stand on: the row's status block, or the row itself without one.
eng::GameObject* StatusBlockOf(const PartyMemberRow* row) {
    if (row == nullptr)
        return nullptr;
    return row->statusView ? row->statusView->gameObject() : row->gameObject();
}

// A missing character, or one without parameters, counts as not having the condition.
bool HasConditionOfKind(const OwnedCharacter* character, std::int32_t kind) {
    if (character == nullptr || character->GetParameters() == nullptr)
        return false;
    for (const ConditionRecord* record : character->GetParameters()->Conditions())
        if (record != nullptr && record->GetInt(kConditionKindColumn) == kind)
            return true;
    return false;
}

std::shared_ptr<OwnedCharacter> FindById(const std::vector<std::shared_ptr<OwnedCharacter>>& list,
                                         std::int32_t id) {
    for (const auto& character : list)
        if (character != nullptr && character->GetId() == id)
            return character;
    return nullptr;
}

}  // namespace

// --- the header -----------------------------------------------------------------------------------------

void ItemUseHeader::Reset() {
    UiExtensions::SetObjectActive(rowParent.get(), false);
    UiExtensions::SetComponentActive(itemRow.get(), false);
    for (eng::Text* text : {description.get(), caption.get()}) {
        UiExtensions::SetComponentActive(text, false);
        UiExtensions::SetTextSafe(text, "");
        UiExtensions::SetColorSafe(text, UiColorTable::GetColor(UiColorTable::kNormalText));
    }
}

void ItemUseHeader::Show() {
    // Starts from the blank state so that nothing of the former item shows until SetItem and
    // SetDescription fill the parts.
    Reset();
    UiExtensions::SetComponentActive(this, true);
    UiExtensions::SetObjectActive(rowParent.get(), true);
    UiExtensions::SetComponentActive(itemRow.get(), true);
    UiExtensions::SetComponentActive(description.get(), true);
    UiExtensions::SetComponentActive(caption.get(), true);
}

void ItemUseHeader::SetItem(const ItemRowRecord& record) {
    if (!itemRow)
        return;
    // Shows the free count: with 5 owned and 2 held the header says 3.
    itemRow->SetData(&record, true);
    itemRow->SetSelected(false);
    // The header borrows a list row purely for display, so its button is switched off and cannot
    // report a click.
    itemRow->SetButtonEnabled(false);
    itemRow->SetInteractable(false);
}

void ItemUseHeader::SetDescription(const ItemRowRecord& record) {
    UiExtensions::SetTextSafe(description.get(), record.description);
}

void ItemUseHeader::SetCaption(const std::string& text) {
    UiExtensions::SetTextSafe(caption.get(), text);
}

// --- the panel ------------------------------------------------------------------------------------------

void ItemTargetPanel::Initialize() {
    if (header)
        header->Show();
    states_.AddState(kIdle, [this] { EnterIdle(); });
    states_.AddState(kSingleTarget, [this] { EnterSingle(); });
    states_.AddState(kAllTargets, [this] { EnterAll(); });
    if (rowLayout)
        rowLayout->set_spacing(ConfigManager::GetPartyLimit() == kReferencePartySize ? kWideSpacing
                                                                                     : kNarrowSpacing);
    rows_.clear();
    // Without a header the rows are placed under the panel itself.
    eng::GameObject* parent = header ? header->rowParent.get() : gameObject();
    for (std::int32_t slot = 0; slot < ConfigManager::GetPartyLimit(); ++slot) {
        auto* row = MenuPartMaker::Instance().MakePart<PartyMemberRow>(kRowKey, parent);
        // A slot whose part cannot be made is left out, so the rows have no gaps. Refresh then
        // picks the party member by the row's index, not by this slot number.
        if (row == nullptr)
            continue;
        row->Initialize(
            [this](const std::shared_ptr<OwnedCharacter>& character) { OnRowClicked(character); });
        rows_.emplace_back(row);
    }
    // The single-target cursor over the panel and one all-targets marker over each row's status block, all
    // hidden until a state shows them.
    cursor_ = MakeCursor(gameObject());
    if (cursor_)
        cursor_->gameObject()->SetActive(false);
    allMarkers_.clear();
    for (const eng::Ref<PartyMemberRow>& row : rows_) {
        MenuCursor* marker = MakeCursor(StatusBlockOf(row.get()));
        if (marker != nullptr)
            marker->gameObject()->SetActive(false);
        // A marker that could not be made is stored as null all the same, which keeps each marker
        // at the index of its row.
        allMarkers_.emplace_back(marker);
    }
}

// A factory, when set, replaces the normal cursor and its exceptions are not caught here.
// Otherwise a failure is logged and gives null; the panel then works without that cursor, as its
// users test for null.
MenuCursor* ItemTargetPanel::MakeCursor(eng::GameObject* parent) {
    if (cursorFactory)
        return cursorFactory(parent);
    try {
        return MenuCursor::Create(parent, false);
    } catch (const std::exception& error) {
        eng::Debug::LogWarning(std::string("ItemTargetPanel: no cursor: ") + error.what());
        return nullptr;
    }
}

void ItemTargetPanel::MoveCursorTo(std::size_t index) {
    // The range test matters even for index 0, which FirstCharacterRowIndex also returns when
    // there are no rows.
    if (cursor_ && index < rows_.size())
        cursor_->Follow(StatusBlockOf(rows_[index].get()));
}

void ItemTargetPanel::ShowAllMarkers(bool shown) {
    for (const eng::Ref<MenuCursor>& marker : allMarkers_)
        if (marker)
            marker->gameObject()->SetActive(shown);
}

// Finding nothing is how the rest of the panel learns that the item is used up, or that the panel
// holds none after Close.
std::shared_ptr<OwnedItem> ItemTargetPanel::FindItem() const {
    for (const auto& owned : UserDataManager::Instance().GetItemsA())
        if (owned != nullptr && IsPanelItem(*owned))
            return owned;
    return nullptr;
}

void ItemTargetPanel::Open(const ItemRowRecord& item, std::vector<std::shared_ptr<OwnedCharacter>> party) {
    item_ = item;
    party_ = std::move(party);
    UiExtensions::SetComponentActive(this, true);
    Refresh();
    // A panel that is already choosing keeps its state. From idle the state is only requested
    // here, after the rows have been refreshed, because entering it reads the characters the rows
    // hold.
    if (states_.CurrentKey() == kIdle) {
        const std::shared_ptr<OwnedItem> owned = FindItem();
        const bool everybody = owned != nullptr && KindRules::IsKind_2_6_8_20(owned->GetFieldScope());
        requestedState_ = everybody ? kAllTargets : kSingleTarget;
    }
}

void ItemTargetPanel::Close() {
    item_.reset();
    UiExtensions::SetComponentActive(this, false);
    if (cursor_)
        cursor_->gameObject()->SetActive(false);
    // Changed directly and not just requested, since the panel has been switched off above and
    // cannot count on another Update. The request is reset as well, or the next opening could
    // enter the old state before a new one is chosen.
    states_.ChangeState(kIdle);
    requestedState_ = kIdle;
}

void ItemTargetPanel::Update() {
    states_.Update();
    // Comparing first keeps the enter action from running again on each frame, which would undo
    // the player's selection.
    if (states_.CurrentKey() != requestedState_)
        states_.ChangeState(requestedState_);
}

// The rows take their members from the user data by position, not from the party given to Open.
// Without an item the header's item row and description stay as they are.
void ItemTargetPanel::Refresh() {
    if (header && item_) {
        header->SetItem(*item_);
        header->SetDescription(*item_);
    }
    if (header)
        header->SetCaption(
            MessageTable::HasInstance()
                ? MessageTable::Instance()->Get(MessageKeys::At(MessageKeys::ItemUseCaption), true)
                : std::string());
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i])
            rows_[i]->Refresh(UserDataManager::Instance().GetPartyCharacterAt(static_cast<std::int32_t>(i)));
}

void ItemTargetPanel::OnRowClicked(const std::shared_ptr<OwnedCharacter>& character) {
    // Empty while idle, so clicks do nothing until a state has been entered.
    if (rowAction_)
        rowAction_(character);
}

void ItemTargetPanel::ShowSelected(std::size_t index) {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (!rows_[i])
            continue;
        // Selects the clicked row alone and clears the mark that EnterSingle put on the starting
        // row.
        rows_[i]->SetSelected(i == index);
        rows_[i]->SetMarked(false);
    }
}

void ItemTargetPanel::EnterIdle() {
    rowAction_ = nullptr;
    for (const eng::Ref<PartyMemberRow>& row : rows_) {
        if (!row)
            continue;
        row->SetSelected(false);
        row->SetMarked(false);
    }
}

void ItemTargetPanel::EnterSingle() {
    // With an empty first row and a member in the second, the cursor starts at index 1.
    const std::size_t start = FirstCharacterRowIndex();
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (!rows_[i])
            continue;
        rows_[i]->SetMarked(i == start);
        rows_[i]->SetSelected(false);
    }
    MoveCursorTo(start);
    ShowAllMarkers(false);
    if (cursor_)
        cursor_->gameObject()->SetActive(true);
    // Set when the state is entered and valid until idle clears it. Each click moves the selection
    // and the cursor and then uses the item at once, with no separate confirmation.
    rowAction_ = [this](const std::shared_ptr<OwnedCharacter>& character) {
        const auto found = std::find_if(rows_.begin(), rows_.end(), [&character](const auto& row) {
            return row && row->character() == character;
        });
        // A character that no row holds is ignored, before the selection or the targets are
        // touched.
        if (found == rows_.end())
            return;
        const auto index = static_cast<std::size_t>(found - rows_.begin());
        ShowSelected(index);
        MoveCursorTo(index);
        targets_.clear();
        targets_.push_back(character);
        Use(targets_);
    };
}

void ItemTargetPanel::EnterAll() {
    ShowAllMarkers(true);
    for (const eng::Ref<PartyMemberRow>& row : rows_) {
        if (!row || row->character() == nullptr)
            continue;
        row->SetMarked(false);
        row->SetSelected(true);
    }
    // The targets are fixed on entry from the party given to Open. Whichever row is clicked, the
    // item is used on all of them.
    targets_.clear();
    for (const auto& member : party_)
        if (member != nullptr)
            targets_.push_back(member);
    rowAction_ = [this](const std::shared_ptr<OwnedCharacter>&) { Use(targets_); };
    if (cursor_)
        cursor_->gameObject()->SetActive(false);
}

void ItemTargetPanel::Use(const std::vector<std::shared_ptr<OwnedCharacter>>& targets) {
    const std::shared_ptr<OwnedItem> owned = FindItem();
    // Clicks are still accepted while the rows play their feedback, so one that comes after the
    // last piece was spent ends here.
    if (owned == nullptr)
        return;
    // This kind branches off before the usability check and the row feedback, and reports its
    // result through OnUseWithActionDone.
    if (const EffectSetRecord* set = EffectSetOf(owned.get());
        set != nullptr && set->GetEffectKindId(0) == kActionUseKind) {
        UseWithAction(targets);
        return;
    }
    // Fetched before the use so that the members' conditions can be compared with those fetched
    // after it.
    const std::vector<std::shared_ptr<OwnedCharacter>> before =
        UserDataManager::Instance().GetCharacters(false);
    std::vector<std::shared_ptr<OwnedCharacter>> beforeList;
    std::vector<std::int32_t> ids;
    bool anyUsable = false;
    for (const auto& target : targets) {
        if (target == nullptr)
            continue;
        // The call stands first so that it is made for each target. One usable target is enough:
        // if member 1 can use the item and member 2 cannot, both ids still go to UseItem.
        anyUsable = PartyRules::IsUsableOn(item_->masterId, target->GetId()) || anyUsable;
        beforeList.push_back(FindById(before, target->GetId()));
        ids.push_back(target->GetId());
    }
    if (!anyUsable) {
        PlaySe(kRefusedSe);
        return;
    }
    const std::int32_t sound =
        owned->GetKindOneDetail() != nullptr ? owned->GetKindOneDetail()->GetInt(kUseSoundColumn) : 0;
    PartyRules::UseItem(item_->masterId, ids);
    // Zero, which also stands for an item without its detail record, plays nothing.
    if (sound != 0)
        PlaySe(sound);
    const std::vector<std::shared_ptr<OwnedCharacter>> after =
        UserDataManager::Instance().GetCharacters(false);
    std::vector<std::pair<PartyMemberRow*, std::uint32_t>> changed;
    for (const eng::Ref<PartyMemberRow>& row : rows_) {
        if (!row || row->character() == nullptr)
            continue;
        const std::int32_t id = row->character()->GetId();
        // Rows of members who were not targets get no feedback and are not counted.
        if (std::find(ids.begin(), ids.end(), id) == ids.end())
            continue;
        const std::shared_ptr<OwnedCharacter> then = FindById(beforeList, id);
        // Lifted means present before and absent after. A member not found before the use never
        // counts as lifted, while one not found afterwards counts as having lost the condition.
        const bool lifted = HasConditionOfKind(then.get(), kLiftedConditionKind) &&
                            !HasConditionOfKind(FindById(after, id).get(), kLiftedConditionKind);
        // Shows the earlier data first; RowFeedback then brings the row to the new data, so the
        // change can be seen.
        row->Refresh(then);
        changed.emplace_back(row.get(), UiColorTable::Get(lifted ? kLiftedColour : kChangedColour));
    }
    // Every routine of this use is counted before the first starts: one may end at once.
    started_ = static_cast<int>(changed.size());
    // If the total grew with each start, the first of two routines ending at once would make the
    // counts equal at 1 and could close the panel too early.
    finished_ = 0;
    for (const auto& [row, colour] : changed) {
        const std::int32_t id = row->character()->GetId();
        // A member's earlier feedback is stopped before a new one starts, so two routines do not
        // write to the same row.
        if (auto running = feedback_.find(id);
            running != feedback_.end() && running->second && !running->second.IsFinished())
            StopCoroutine(running->second);
        feedback_[id] = StartCoroutine(RowFeedback(row, colour, [this] { OnFeedbackDone(); }));
    }
    // Brings the header's count up to date while some are left. When none are, the old record
    // stays, because OnFeedbackDone still needs its id to see that the item is gone.
    if (const std::shared_ptr<OwnedItem> still = FindItem(); still != nullptr && header) {
        item_ = ItemRowRecord::FromItem(still.get(), still->GetCount());
        header->SetItem(*item_);
    }
}

// Only the first target present is passed on: null, 7 and 9 give 7, and no target at all gives 0.
void ItemTargetPanel::UseWithAction(const std::vector<std::shared_ptr<OwnedCharacter>>& targets) {
    std::vector<std::shared_ptr<OwnedCharacter>> kept;
    for (const auto& target : targets)
        if (target != nullptr)
            kept.push_back(target);
    const std::shared_ptr<OwnedItem> owned = FindItem();
    if (owned == nullptr)
        return;
    // The answer may come after the panel is destroyed, so the callback tests this reference
    // before calling it.
    eng::Ref<ItemTargetPanel> self(this);
    NoTargetItemUse::Use(*owned, kept.empty() ? 0 : kept.front()->GetId(),
                         [self](bool done, std::int32_t value, std::int32_t characterId) {
                             if (self)
                                 self->OnUseWithActionDone(done, value, characterId);
                         });
}

// A refusal leaves the state alone, so the player can try again.
void ItemTargetPanel::OnUseWithActionDone(bool done, std::int32_t value, std::int32_t characterId) {
    if (!done) {
        PlaySe(kRefusedSe);
        return;
    }
    PlaySe(kActionDoneSe);
    NotifyOverlay(value, characterId);
    // Both are needed: with the state changed but the old request kept, the next Update would go
    // straight back to choosing.
    requestedState_ = kIdle;
    states_.ChangeState(kIdle);
}

const EffectSetRecord* ItemTargetPanel::EffectSetOf(const OwnedItem* item) {
    return NoTargetItemUse::EffectSetOf(item);
}

void ItemTargetPanel::NotifyOverlay(std::int32_t value, std::int32_t extra) {
    if (MenuOverlayController::HasInstance() && MenuOverlayController::Instance())
        MenuOverlayController::Instance()->Notify(value, extra);
}

// Shows the member's new data, waits for the change effect, then refreshes the row once more. The
// done action runs even if the row has gone, since OnFeedbackDone counts on one call from each
// routine that is not stopped.
eng::Routine ItemTargetPanel::RowFeedback(PartyMemberRow* row, std::uint32_t colour,
                                          std::function<void()> done) {
    eng::Ref<PartyMemberRow> held(row);
    // The row's member as the use left it.
    const auto memberAfter = [&held]() -> std::shared_ptr<OwnedCharacter> {
        for (const std::shared_ptr<OwnedCharacter>& character :
             UserDataManager::Instance().GetCharacters(false))
            if (IsSameCharacterAsRow(held.get(), character.get()))
                return character;
        return nullptr;
    };
    if (held) {
        if (const std::shared_ptr<OwnedCharacter> after = memberAfter()) {
            held->ShowConditions(*after);
            held->Refresh(after);
        }
        held->PlayConditionAnimationA();
        co_yield PartyMemberRow::PlayChangeEffect(held.get(), colour);
    }
    // Tested again because the row may have been destroyed during the effect. The member is also
    // looked up again, as its data may have changed meanwhile.
    if (held)
        if (const std::shared_ptr<OwnedCharacter> after = memberAfter())
            held->Refresh(after);
    if (done)
        done();
}

bool ItemTargetPanel::IsSameCharacterAsRow(const PartyMemberRow* row, const OwnedCharacter* character) {
    return row != nullptr && character != nullptr && row->character() != nullptr &&
           row->character()->GetId() == character->GetId();
}

bool ItemTargetPanel::IsPanelItem(const OwnedItem& item) const {
    return item_.has_value() && item.GetId() == item_->masterId;
}

// Returns 0 both for a member in the first row and for no member at all, so a caller cannot tell
// these apart.
std::size_t ItemTargetPanel::FirstCharacterRowIndex() const {
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i] && rows_[i]->character() != nullptr)
            return i;
    return 0;
}

void ItemTargetPanel::OnFeedbackDone() {
    ++finished_;
    // With three targets the first two calls do nothing and the third checks the stock, so the
    // panel does not close over a running effect. If any are left it stays open for another use.
    if (finished_ == started_ && FindItem() == nullptr && onClose)
        onClose();
}

void ItemTargetPanel::PlaySe(std::int32_t id) {
    SoundManager::IfExists([id](SoundManager& sounds) { sounds.PlaySe(id); });
}

}  // namespace game::items
