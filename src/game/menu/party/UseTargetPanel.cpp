/*
 * Lets the player pick one party member or the whole party as the target of an entry, and applies
 * the entry to the chosen ids. Init builds the rows, cursors and states, and Open supplies the
 * user, the entry and the party. Clicks are routed through onRowPicked_ and allAction_, which the
 * state entry functions replace. Most state changes are requested in requestedState_ and carried
 * out by Update. A pick fills targets and calls onConfirm; UseOnTargets is a separate call that
 * checks, spends and then animates the affected rows.
 */
#include "game/menu/party/UseTargetPanel.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "game/core/SharedUiBody.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/data/hooks/EntryListRule.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/EffectSetRecord.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/master/RecordValueSelector.h"
#include "game/data/rules/KindRules.h"
#include "game/menu/items/MenuPartMaker.h"
#include "game/menu/items/PartyMemberRow.h"
#include "game/menu/party/PartyTargetPicker.h"
#include "game/menu/party/UseTargetPanelView.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/party/CommandEffectRules.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/config/VariantImplSelector.h"
#include "game/system/messages/FixedText.h"
#include "game/system/messages/TextMarkup.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game {

namespace {

// The colours of a changed row's flash: a member brought out of the downed state, any other changed member.
constexpr std::int32_t kRevivedFlashColour = 7;
constexpr std::int32_t kChangedFlashColour = UiColorTable::kIncrease;

// A row can exist without a character when the party is shorter than the row list, so this is
// tested before character() is dereferenced.
bool HoldsCharacter(const items::PartyMemberRow* row) {
    return row != nullptr && row->character() != nullptr;
}

}  // namespace

void UseTargetPanel::Init() {
    UseTargetPanelView* parts = view.get();
    if (parts != nullptr)
        parts->ResetAndShow();
    // The spacing depends on the configured party limit, not on how many members are present now.
    if (rowLayout)
        rowLayout->set_spacing(ConfigManager::GetPartyLimit() == kWideLayoutPartySize ? kWideSpacing
                                                                                      : kNarrowSpacing);
    rows_.clear();
    eng::GameObject* parent =
        parts != nullptr && parts->GetRowParent() != nullptr ? parts->GetRowParent() : gameObject();
    // One row is made per party entry at the time of Init. A row that can't be made is left out,
    // so rows_ may be shorter than the entry list; later code goes by rows_.size().
    const std::size_t entries = UserDataManager::Instance().GetPartyEntries().size();
    for (std::size_t i = 0; i < entries; ++i)
        if (items::PartyMemberRow* row = CreateRow(parent))
            rows_.emplace_back(row);
    if (parts != nullptr) {
        parts->SetAllCaption();
        if (eng::Button* all = parts->GetAllButton()) {
            all->onClick.RemoveAllListeners();
            // The button reads allAction_ when clicked, so the state entered last decides what it
            // does without binding the button again.
            all->onClick.AddListener([this] {
                if (allAction_)
                    allAction_();
            });
        }
        parts->SetGuideText(FixedText::Get(UseTargetPanelView::kGuidePlace));
    }
    states_.AddState(kClosed);
    states_.AddState(kSingle, [this] { EnterSingle(); });
    // EnterAll collects the targets on entry, and the last callback given here reports them
    // through onConfirm. The confirmation therefore comes after the target list is complete.
    states_.AddState(
        kAll, [this] { EnterAll(); }, nullptr,
        [this] {
            if (onConfirm)
                onConfirm();
        });
    states_.ChangeState(kClosed);
    requestedState_ = kClosed;
    // The cursor starts on the first row, or on the panel's own object when there are no rows.
    cursor_ = MakeCursor(!rows_.empty() && rows_.front() ? rows_.front()->gameObject() : gameObject());
    SetCursorVisible(false);
    rowCursors_.clear();
    for (const eng::Ref<items::PartyMemberRow>& row : rows_) {
        MenuCursor* marker = MakeCursor(row ? row->gameObject() : gameObject());
        if (marker != nullptr)
            UiExtensions::SetObjectActive(marker->gameObject(), false);
        // A marker that couldn't be created is stored as null, keeping one element per row; the
        // loops over rowCursors_ test for it.
        rowCursors_.emplace_back(marker);
    }
    SetVisibleView(false);
}

items::PartyMemberRow* UseTargetPanel::CreateRow(eng::GameObject* parent) {
    auto* row = items::MenuPartMaker::Instance().MakePart<items::PartyMemberRow>(kRowKey, parent);
    if (row != nullptr)
        row->Initialize([this](const CharacterPtr& character) { OnRowClicked(character); });
    return row;
}

MenuCursor* UseTargetPanel::MakeCursor(eng::GameObject* parent) {
    if (cursorFactory)
        return cursorFactory(parent);
    try {
        // A failed creation is logged and becomes a null cursor. The panel then works without one:
        // CursorIndex gives 0 and the functions that move or show the cursor do nothing.
        return MenuCursor::Create(parent, false);
    } catch (const std::exception& error) {
        eng::Debug::LogWarning(std::string("UseTargetPanel: no cursor: ") + error.what());
        return nullptr;
    }
}

void UseTargetPanel::Open(CharacterPtr user, std::shared_ptr<IdPairRecord> entry,
                          std::vector<CharacterPtr> party) {
    user_ = std::move(user);
    entry_ = std::move(entry);
    party_ = std::move(party);
    SetVisibleView(true);
    // The rows are filled before the single state is requested, because EnterSingle searches them
    // for the first one that holds a character.
    FillRows();
    // The state itself changes in a later Update. A panel that is already open keeps its current
    // state and has its rows refilled.
    if (state() == kClosed)
        requestedState_ = kSingle;
}

void UseTargetPanel::Close() {
    user_ = nullptr;
    entry_ = nullptr;
    SetVisibleView(false);
    // Both the request and the state are set. With the state alone, the next Update would see an
    // older request and open the panel again.
    requestedState_ = kClosed;
    states_.ChangeState(kClosed);
}

void UseTargetPanel::SetVisibleView(bool visible) {
    if (view)
        UiExtensions::SetObjectActive(view->gameObject(), visible);
}

void UseTargetPanel::ShowEntry(const IdPairRecord& shown) {
    SetHelpText(FixedText::OfKey(shown.GetSecondNameKey()));
    // The cost is worked out for user_, so Open has to set the user before an entry is shown.
    const std::int32_t cost =
        VariantImplSelector::GetDisplayValue(user_.get(), RecordValueSelector::GetValue(shown.GetFirst()));
    if (view)
        view->SetCostText(std::to_string(cost));
    SetDescription(FixedText::OfKey(shown.GetSecondDescriptionKey()));
}

void UseTargetPanel::SetHelpText(const std::string& text) {
    UiExtensions::SetTextSafe(nameLabel.get(), TextMarkup::StripTags(text));
}

void UseTargetPanel::SetDescription(const std::string& text) {
    UiExtensions::SetTextSafe(descriptionText.get(), text);
}

void UseTargetPanel::SetCursorVisible(bool visible) {
    if (cursor_)
        UiExtensions::SetObjectActive(cursor_->gameObject(), visible);
}

std::int32_t UseTargetPanel::CursorIndex() const {
    return cursor_ ? cursor_->Index() : 0;
}

void UseTargetPanel::MoveCursor(MenuCursor* moved, std::int32_t index) {
    // The test is on the index the cursor has before the move. With no rows any index fails it, so
    // nothing is attached.
    if (moved == nullptr || moved->Index() < 0 || static_cast<std::size_t>(moved->Index()) >= rows_.size())
        return;
    moved->SetIndex(index);
    // The cursor is attached only when the new index names an existing row. With three rows, index
    // 2 attaches it to the last one.
    if (index >= 0 && static_cast<std::size_t>(index) < rows_.size() && rows_[index])
        moved->AttachTo(rows_[index]->gameObject(), true);
}

void UseTargetPanel::MarkCursorRow(MenuCursor* moved, std::int32_t index) {
    // Marked and selected exclude each other here: the chosen row is marked and every row loses
    // its selection. HighlightRow does the reverse, and MarkRow sets the same flags as this
    // function without moving the cursor.
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (items::PartyMemberRow* row = rows_[i].get()) {
            row->SetMarked(static_cast<std::int32_t>(i) == index);
            row->SetSelected(false);
        }
    MoveCursor(moved, index);
}

void UseTargetPanel::HighlightRow(std::int32_t index) {
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (items::PartyMemberRow* row = rows_[i].get()) {
            row->SetSelected(static_cast<std::int32_t>(i) == index);
            row->SetMarked(false);
        }
}

void UseTargetPanel::MarkRow(std::int32_t index) {
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (items::PartyMemberRow* row = rows_[i].get()) {
            row->SetMarked(static_cast<std::int32_t>(i) == index);
            row->SetSelected(false);
        }
}

void UseTargetPanel::RefreshCursor() {
    // Passing the cursor its own index attaches it to its row again, without choosing another one.
    MoveCursor(cursor_.get(), CursorIndex());
    HighlightRow(CursorIndex());
}

bool UseTargetPanel::CanTargetAll() const {
    // Without an entry or its record the answer is false, which leaves the button for all members
    // disabled.
    const MasterRecord* record = entry_ != nullptr ? entry_->GetFirst() : nullptr;
    return record != nullptr && KindRules::IsKind_2_6_8_20(record->GetInt(kTargetKindColumn));
}

void UseTargetPanel::FillRows() {
    targets.clear();
    // Rows past the end of the party are refreshed with null. With four rows and three members,
    // row 3 gets null. Earlier targets are dropped too, as they belong to the previous filling.
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (items::PartyMemberRow* row = rows_[i].get())
            row->Refresh(i < party_.size() ? party_[i] : nullptr);
}

void UseTargetPanel::OnRowClicked(const CharacterPtr& character) {
    if (onRowPicked_)
        onRowPicked_(character);
}

void UseTargetPanel::EnterSingle() {
    for (const eng::Ref<MenuCursor>& marker : rowCursors_)
        if (marker)
            UiExtensions::SetObjectActive(marker->gameObject(), false);
    std::int32_t firstUsable = 0;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        items::PartyMemberRow* row = rows_[i].get();
        if (!HoldsCharacter(row))
            continue;
        row->SetSelected(false);
        row->SetMarked(false);
    }
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (HoldsCharacter(rows_[i].get())) {
            firstUsable = static_cast<std::int32_t>(i);
            break;
        }
    const std::int32_t at = CursorIndex();
    const bool onMember =
        at >= 0 && static_cast<std::size_t>(at) < rows_.size() && HoldsCharacter(rows_[at].get());
    // A cursor already on a member stays there, so returning from the all state keeps the
    // position. Otherwise it goes to the first filled row: with row 0 empty and rows 1 and 2
    // filled, a cursor on 0 moves to 1 and a cursor on 2 stays.
    if (cursor_ && !onMember)
        cursor_->SetIndex(firstUsable);
    MoveCursor(cursor_.get(), CursorIndex());
    HighlightRow(CursorIndex());
    busy_ = false;
    SetCursorVisible(true);
    onRowPicked_ = [this](const CharacterPtr& character) { PickSingle(character); };
    const bool allowed = CanTargetAll();
    if (view) {
        if (eng::Button* all = view->GetAllButton())
            all->set_interactable(allowed);
        SharedUiBody::SetColorOfField(
            view->allCaption.get(),
            UiColorTable::Get(allowed ? UiColorTable::kNormalText : UiColorTable::kDimmed));
    }
    // The click just records the request; Update makes the change, so EnterAll doesn't run inside
    // the button's handler.
    allAction_ = [this] { requestedState_ = kAll; };
}

void UseTargetPanel::PickSingle(const CharacterPtr& character) {
    std::int32_t index = 0;
    // Rows are matched by character id rather than by pointer, so another object for the same
    // character still finds its row.
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (HoldsCharacter(rows_[i].get()) && character != nullptr &&
            rows_[i]->character()->GetId() == character->GetId()) {
            index = static_cast<std::int32_t>(i);
            break;
        }
    MarkCursorRow(cursor_.get(), index);
    // Set before onConfirm, so a handler that reads targets finds the picked member.
    targets = {character};
    if (onConfirm)
        onConfirm();
    requestedState_ = kSingle;
}

void UseTargetPanel::EnterAll() {
    busy_ = false;
    for (const eng::Ref<MenuCursor>& marker : rowCursors_)
        if (marker)
            UiExtensions::SetObjectActive(marker->gameObject(), true);
    for (const eng::Ref<items::PartyMemberRow>& row : rows_)
        if (HoldsCharacter(row.get())) {
            row->SetSelected(false);
            row->SetMarked(true);
        }
    // Row clicks are ignored while all members are targeted; EnterSingle puts the picking handler
    // back.
    onRowPicked_ = [](const CharacterPtr&) {};
    if (view) {
        if (eng::Button* all = view->GetAllButton())
            all->set_interactable(false);
        SharedUiBody::SetColorOfField(view->allCaption.get(), UiColorTable::Get(UiColorTable::kDimmed));
    }
    SetCursorVisible(false);
    targets.clear();
    for (const CharacterPtr& member : party_)
        if (member != nullptr)
            targets.push_back(member);
    // The all state is brief: it asks for its own end on entry. A click requests kAll, one Update
    // enters it, and a later Update finds kAll current but kSingle requested and goes back.
    // Targets keeps the collected members, as EnterSingle doesn't clear it.
    requestedState_ = kSingle;
}

void UseTargetPanel::UseOnTargets(const CharacterPtr& actor, const std::shared_ptr<IdPairRecord>& used,
                                  const std::vector<std::int32_t>& targetIds) {
    const MasterRecord* record = used != nullptr ? used->GetFirst() : nullptr;
    if (record == nullptr) {
        eng::Debug::LogWarning("UseTargetPanel: an entry without its record is not used");
        PlaySe(CommonSe::Cursor);
        return;
    }
    const std::int32_t effectId = record->GetInt(kEffectColumn);
    if (!MasterData::HasInstance() || MasterData::Instance()->Get<EffectSetRecord>(effectId) == nullptr) {
        // An entry that names no effect record is refused rather than read.
        eng::Debug::LogWarningFormat("Entry {} names no effect record ({}); it is not used", record->GetId(),
                                     effectId);
        PlaySe(CommonSe::Cursor);
        return;
    }
    const std::int32_t userId = actor != nullptr ? actor->GetId() : 0;
    const std::int32_t entryId = record->GetId();
    // Whether the cost can be paid is judged on the stored character with this id, not on the
    // object passed in. A null actor counts as id 0.
    const CharacterPtr payer = PartyTargetPicker::StoredCharacter(userId);
    const bool affordable = payer != nullptr && CommandEffectRules::CanPay(*payer, entryId);
    std::vector<std::int32_t> affected;
    std::map<std::int32_t, CharacterPtr> before;
    for (std::int32_t id : targetIds) {
        // Fetched before the entry is used, because the rows are later drawn from these records
        // first and the flash colour depends on whether the member was downed.
        before.emplace(id, PartyTargetPicker::StoredCharacter(id));
        if (affordable && CommandEffectRules::CanUseAbilityOn(entryId, userId, id, false))
            affected.push_back(id);
    }
    // An unaffordable cost leaves the list empty just as unsuitable targets do, so both end here
    // with the cursor sound and nothing is used.
    if (affected.empty()) {
        PlaySe(CommonSe::Cursor);
        return;
    }
    PlaySe(record->GetInt(kSoundColumn));
    const EntryListRule& ownLists = ServiceHub::Instance().GetSideHook<EntryListRule>();
    // A character with its own list uses the whole pair record; for others the entry id is enough.
    // Both calls receive just the targets that passed the check, so with ids 3 and 5 given and 5
    // refused, only 3 is passed on.
    if (actor != nullptr && ownLists.HasOwnList(actor->GetCharacterId()))
        CommandEffectRules::UseLearnEntryFromMenu(userId, *used, affected, false);
    else
        CommandEffectRules::UseAbilityFromMenu(userId, entryId, affected, false);
    const bool userAffected = std::find(affected.begin(), affected.end(), userId) != affected.end();
    for (const eng::Ref<items::PartyMemberRow>& ref : rows_) {
        items::PartyMemberRow* row = ref.get();
        if (!HoldsCharacter(row))
            continue;
        const std::int32_t id = row->character()->GetId();
        if (std::find(affected.begin(), affected.end(), id) != affected.end()) {
            const CharacterPtr current = PartyTargetPicker::StoredCharacter(id);
            // A member still downed after the use gets no flash. One who was downed before and is
            // standing now flashes in colour 7, and any other in the increase colour.
            if (current != nullptr && !PartyTargetPicker::IsDowned(current.get())) {
                // Each affected id was also entered in before by the loop above, so this lookup
                // finds an existing element.
                const CharacterPtr earlier = before[id];
                row->Refresh(earlier);
                const std::int32_t colour =
                    PartyTargetPicker::IsDowned(earlier.get()) ? kRevivedFlashColour : kChangedFlashColour;
                // A routine still running on the row is stopped first, so flashes never stack.
                if (auto running = routines_.find(id); running != routines_.end() && running->second)
                    StopCoroutine(running->second);
                routines_[id] = StartCoroutine(RowRoutine(row, UiColorTable::Get(colour)));
            }
        }
        // The user's own row may have changed through the cost even when the user was no target.
        // If user 5 uses the entry on member 3, row 3 flashes and row 5 is simply refreshed.
        if (id == userId && !userAffected)
            row->Refresh(PartyTargetPicker::StoredCharacter(userId));
    }
}

eng::Routine UseTargetPanel::RowRoutine(items::PartyMemberRow* row, std::uint32_t colour) {
    const eng::Ref<items::PartyMemberRow> kept = row;
    if (!HoldsCharacter(kept.get()))
        co_return;
    // The id is kept apart from the row so that the character can be fetched again after the
    // effect.
    const std::int32_t id = kept->character()->GetId();
    if (const CharacterPtr current = PartyTargetPicker::StoredCharacter(id)) {
        kept->ShowConditions(*current);
        kept->Refresh(current);
    }
    kept->PlayConditionAnimationA();
    co_yield items::PartyMemberRow::PlayChangeEffect(kept.get(), colour);
    // The row may be gone by the time the effect ends, so the reference is tested again. The
    // character is fetched anew, and the row ends on the values stored at that moment rather than
    // those from the start of the flash.
    if (kept)
        kept->Refresh(PartyTargetPicker::StoredCharacter(id));
}

void UseTargetPanel::Update() {
    // The current state runs before any pending request is carried out, so a request made during
    // this call takes effect in the same frame. Having no current state also leads to the change,
    // and the key is then not read.
    states_.Update();
    if (!states_.HasCurrentState() || states_.CurrentKey() != requestedState_)
        states_.ChangeState(requestedState_);
}

void UseTargetPanel::PlaySe(std::int32_t id) {
    // Without a sound manager the call does nothing.
    SoundManager::IfExists([id](SoundManager& sounds) { sounds.PlaySe(id); });
}

}  // namespace game
