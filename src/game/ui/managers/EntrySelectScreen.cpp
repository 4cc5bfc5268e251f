/*
 * Drives a screen on which the player picks an entry and a party member, and gathers the data and
 * pictures that describe the choice. A state machine runs its phases, with requests kept aside and
 * applied after each step. BindList stores the rows, a click moves the cursor, and
 * RefreshSelection copies the marked row into the current entry. From an entry's master id
 * FollowChain walks three master records to the picture names, which LoadEntrySprites loads and
 * BuildEntryView then reads. The transitions hand over to the menu overlay and report back through
 * a callback.
 */
#include "game/ui/managers/EntrySelectScreen.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/StringUtil.h"
#include "game/core/UiExtensions.h"
#include "game/data/hooks/MenuEntryHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/BattleGraphicRecord.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/TableRecords.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/assets/AssetLoadRequest.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/sound/SoundManager.h"
#include "game/system/text/TextLineWrapper.h"
#include "game/ui/managers/MenuOverlayController.h"
#include "game/ui/managers/SelectionLauncher.h"
#include "game/ui/widgets/AnimatedSelectable.h"
#include "game/ui/widgets/ListViewBinder.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/RecyclingListView.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

namespace {

const MenuEntryHook* EntryHook() {
    return ServiceHub::Instance().Hook<MenuEntryHook>();
}

// Without a hook the id is 0, which the callers pass on to the record look-up.
std::int32_t EntryRecordIdOf(std::int32_t entryId) {
    const MenuEntryHook* hook = EntryHook();
    return hook != nullptr ? hook->ValueFor(entryId) : 0;
}

std::string TrimmedExtraText(const ItemRowRecord& row) {
    const std::string& text = row.extraText;
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    // The length runs from the first to the last non-blank character: for a space, a tab, "AB" and
    // a line break, first is 2 and last is 3, so 3 - 2 + 1 = 2 characters remain.
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

bool GroupHolds(const std::string& group, const std::string& name) {
    const std::vector<std::string> names = ObjectRegistry::Instance().GetAllInGroup(group);
    return std::find(names.begin(), names.end(), name) != names.end();
}

// True once the pair is loaded; a pair the registry or the loader cannot answer for counts as done, so a
// broken record never holds the caller up.
bool IsPictureLoaded(const std::string& group, const std::string& name) {
    if (!AssetLoader::HasInstance() || !ObjectRegistry::Instance().Contains(group, name))
        return true;
    return AssetLoader::Instance()->IsLoadedByName(group, name);
}

// Null when there is no loader or the registry does not hold the pair; the registry is asked first
// so the loader is never queried for an unknown name.
eng::Sprite* LoadedSprite(const std::string& group, const std::string& name) {
    if (!AssetLoader::HasInstance() || !ObjectRegistry::Instance().Contains(group, name))
        return nullptr;
    return AssetLoader::Instance()->GetByName<eng::Sprite>(group, name);
}

}  // namespace

EntrySelectScreen::EntrySelectScreen() = default;
EntrySelectScreen::~EntrySelectScreen() = default;

void EntrySelectScreen::Initialize() {
    SetupStates();
    // The request is set to the starting state too; otherwise the next Update would switch to an
    // older request.
    requestedState_ = 0;
    stateMachine_->ChangeState(0);
}

// Builds a fresh machine, discarding the previous one. States 0, 3, 4 and 7 have only an enter
// step; the others also run on each update. The callbacks capture this screen, which owns the
// machine.
void EntrySelectScreen::SetupStates() {
    stateMachine_ = std::make_unique<StateMachine<std::int32_t>>();
    StateMachine<std::int32_t>& states = *stateMachine_;
    states.AddState(0, [this] { OnEnterState0(); });
    states.AddState(
        1, [this] { OnEnterState1(); }, [this] { OnUpdateState1(); });
    states.AddState(
        2, [this] { OnEnterState2(); }, [this] { OnUpdateState2(); });
    states.AddState(3, [this] { OnEnterState3(); });
    states.AddState(
        5, [this] { OnEnterState5(); }, [this] { OnUpdateState5(); });
    states.AddState(
        6, [this] { OnEnterState6(); }, [this] { OnUpdateState6(); });
    states.AddState(4, [this] { OnEnterState4(); });
    states.AddState(7, [this] { OnEnterState7(); });
    states.AddState(
        8, [this] { OnEnterState8(); }, [this] { OnUpdateState8(); });
}

void EntrySelectScreen::RequestState(std::int32_t state) {
    // The request is recorded even before the machine exists, though Initialize resets it to 0.
    requestedState_ = state;
    if (stateMachine_ != nullptr)
        stateMachine_->ChangeState(state);
}

void EntrySelectScreen::Update() {
    if (stateMachine_ == nullptr)
        return;
    stateMachine_->Update();
    // Comparing after the step means that a state change made by the machine itself is overruled
    // in the same call unless the request was changed with it.
    ApplyRequestedState();
}

void EntrySelectScreen::ApplyRequestedState() {
    if (stateMachine_ != nullptr && CurrentState() != requestedState_)
        stateMachine_->ChangeState(requestedState_);
}

std::int32_t EntrySelectScreen::CurrentState() const {
    // Before Initialize the answer is 0, the same as for state 0.
    return stateMachine_ != nullptr ? stateMachine_->CurrentKey() : 0;
}

std::vector<ItemRowRecord> EntrySelectScreen::GetEntryItems() {
    std::vector<std::shared_ptr<OwnedItem>> kept;
    // An item whose whole count is pending is left out: with a count of 5 it stays at 2 pending
    // and drops out at 5 pending.
    for (const auto& item : UserDataManager::Instance().GetItemsA())
        if (item != nullptr && item->GetKind() != 2 && item->GetCount() != 0 &&
            item->GetCount() != item->GetPendingCount())
            kept.push_back(item);
    return ItemRowRecord::FromItems(kept);
}

void EntrySelectScreen::BindList(RecyclingListView* listView, const std::vector<ItemRowRecord>& items) {
    // The rows are stored before the list is tested, so selection works on them even without a
    // live list.
    entries_ = items;
    if (!eng::Alive(listView))
        return;
    // The list is bound to positions, not records: three items give 0, 1 and 2, and each position
    // reaches FillRow together with its row object. The callback holds a plain pointer to this
    // screen, so the screen must outlive the binding.
    std::vector<std::int32_t> indices(items.size());
    for (std::size_t i = 0; i < indices.size(); ++i)
        indices[i] = static_cast<std::int32_t>(i);
    ListViewBinder::Bind<std::int32_t>(
        listView, indices, [this](std::int32_t index, eng::GameObject* row) { FillRow(row, index); });
}

void EntrySelectScreen::EnsureCursor(eng::GameObject* parent, eng::Ref<MenuCursor>& cursor) {
    // An existing cursor is kept, so repeated calls create no second one.
    if (eng::Alive(parent) && cursor.get() == nullptr)
        cursor = MenuCursor::Create(parent, false);
}

// Clears all marks first, so at most one row is selected and an index out of range leaves none.
// The returned pointer refers into the vector and is valid only until its elements are moved or
// removed.
ItemRowRecord* EntrySelectScreen::SelectRow(std::int32_t index, std::vector<ItemRowRecord>& rows) {
    ClearSelection(rows);
    if (index < 0 || static_cast<std::size_t>(index) >= rows.size())
        return nullptr;
    ItemRowRecord& row = rows[static_cast<std::size_t>(index)];
    row.selected = true;
    return &row;
}

void EntrySelectScreen::ClearSelection(std::vector<ItemRowRecord>& rows) {
    for (ItemRowRecord& row : rows)
        row.selected = false;
}

void EntrySelectScreen::OnRowClicked(std::int32_t rowIndex) {
    // The cursor moves first because RefreshSelection reads the chosen index back from it.
    if (eng::Alive(entryCursor.get()))
        entryCursor->SetIndex(rowIndex);
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(CommonSe::Confirm);
    RefreshSelection();
}

void EntrySelectScreen::RefreshSelection() {
    // Without a cursor the index is -1, which clears both the row marks and the current entry.
    const std::int32_t index = eng::Alive(entryCursor.get()) ? entryCursor->Index() : -1;
    const ItemRowRecord* selected = SelectRow(index, entries_);
    // The entry is kept as a copy, so it survives a later replacement of the rows.
    SetCurrentEntry(selected != nullptr ? std::optional<ItemRowRecord>(*selected) : std::nullopt);
}

bool EntrySelectScreen::IsActiveRow(const eng::Behaviour* row) {
    return eng::Alive(row) && row->isActiveAndEnabled();
}

void EntrySelectScreen::ResetView() {
    ClearSelection(entries_);
    pending_ = false;
    MenuCursor* cursor = entryCursor.get();
    if (!eng::Alive(cursor))
        return;
    // With cursor memory on, the cursor stays at its last index; the row marks are cleared either
    // way.
    if (!ConfigManager::Instance().IsCursorMemoryOn())
        cursor->SetIndex(0);
    cursor->SetDimmed(false);
}

void EntrySelectScreen::FollowWithCursor(eng::GameObject* primary, eng::GameObject* secondary,
                                         MenuCursor* cursor) {
    if (!eng::Alive(cursor))
        return;
    // A dimmed cursor follows the secondary object only; if that is gone it stays where it is and
    // does not fall back to the primary one.
    if (cursor->IsDimmed()) {
        if (eng::Alive(secondary))
            cursor->Follow(secondary);
    } else if (eng::Alive(primary)) {
        cursor->Follow(primary);
    }
}

void EntrySelectScreen::ScrollToRow(RecyclingListView* listView, std::int32_t index, eng::GameObject* row,
                                    std::int32_t alignment) {
    if (!eng::Alive(listView))
        return;
    // Alignment 0 asks the list how the row is placed and needs a live row for it. A result of 1
    // scrolls with mode 0 and 2 with mode 2; other values leave the list alone.
    if (alignment == 0) {
        if (!eng::Alive(row))
            return;
        alignment = listView->GetRowVisibility(row);
    }
    if (alignment == 1)
        listView->ScrollToIndex(index, 0);
    else if (alignment == 2)
        listView->ScrollToIndex(index, 2);
}

// Calls the callback once on each path: with no list, with the row already present, or right after
// the scroll. The final yield comes after the callback, so it delays only the end of the routine.
eng::Routine EntrySelectScreen::ScrollToRowLater(RecyclingListView* listView, std::int32_t index,
                                                 std::function<void()> onDone) {
    const eng::Ref<RecyclingListView> list(listView);
    if (!eng::Alive(list.get())) {
        if (onDone)
            onDone();
        co_return;
    }
    if (list->GetRowById(index) != nullptr) {
        if (onDone)
            onDone();
        co_return;
    }
    list->ScrollToIndex(index, 0);
    if (onDone)
        onDone();
    co_yield nullptr;
}

std::vector<std::shared_ptr<OwnedCharacter>> EntrySelectScreen::GetPartyMembers() {
    std::vector<std::shared_ptr<OwnedCharacter>> members;
    const std::int32_t count = ConfigManager::GetPartyLimit();
    // Each slot adds one element whatever the look-up returns, so a position in the result equals
    // the slot number, which GetSelectedMemberId relies on.
    for (std::int32_t slot = 0; slot < count; ++slot)
        members.push_back(UserDataManager::Instance().GetPartyCharacterAt(slot));
    return members;
}

std::int32_t EntrySelectScreen::GetSelectedMemberId() const {
    if (!eng::Alive(memberCursor.get()))
        return 0;
    const std::vector<std::shared_ptr<OwnedCharacter>> members = GetPartyMembers();
    const std::int32_t index = memberCursor->Index();
    // The cursor's index is checked against the party size before use; 0 stands for no member.
    if (index < 0 || static_cast<std::size_t>(index) >= members.size())
        return 0;
    const auto& member = members[static_cast<std::size_t>(index)];
    return member != nullptr ? member->GetId() : 0;
}

std::int32_t EntrySelectScreen::GetEntryId() const {
    return currentEntry_.has_value() ? currentEntry_->masterId : 0;
}

std::int32_t EntrySelectScreen::GetEntryRecordId() const {
    // No entry chosen is no record: the entry tables may give id 0 a record of its own.
    if (!currentEntry_.has_value())
        return 0;
    // The entry id is first translated by the hook, and the result is the id of the record found,
    // or 0 when the look-up fails.
    const Table11Record* record = RecordLookup::Find<Table11Record>(EntryRecordIdOf(GetEntryId()));
    return record != nullptr ? record->GetId() : 0;
}

// Each record holds the id of the next: entry, then picture set, then picture. A break at any of
// the three gives no chain, so a returned chain has all its pointers set.
std::optional<EntrySelectScreen::RecordChain> EntrySelectScreen::FollowChain(std::int32_t entryId) {
    RecordChain chain;
    chain.entry = RecordLookup::Find<Table11Record>(EntryRecordIdOf(entryId));
    if (chain.entry == nullptr)
        return std::nullopt;
    chain.pictureSet = RecordLookup::Find<EnemyRecord>(chain.entry->GetInt(kPictureSetColumn));
    if (chain.pictureSet == nullptr)
        return std::nullopt;
    chain.picture = RecordLookup::Find<BattleGraphicRecord>(chain.pictureSet->GetInt(kPictureColumn));
    if (chain.picture == nullptr)
        return std::nullopt;
    // The group keeps its spelling while the picture names are lowered; the second name's suffix
    // is appended after the lowering and therefore used exactly as written.
    chain.group = chain.picture->GetString(0);
    chain.firstName = StringUtil::ToLowerAscii(chain.picture->GetString(0) + kPictureSeparator +
                                               chain.picture->GetString(1));
    chain.secondName = StringUtil::ToLowerAscii(chain.picture->GetString(0)) + kSecondPictureSuffix;
    return chain;
}

// A missing entry or a broken chain gives an empty view. The sprites are only looked up here, so
// LoadEntrySprites should have finished first for the pictures to be there.
EntryView EntrySelectScreen::BuildEntryView(const ItemRowRecord* entry) {
    if (entry == nullptr)
        return {};
    const std::optional<RecordChain> chain = FollowChain(entry->masterId);
    if (!chain.has_value())
        return {};
    EntryView view;
    if (MessageTable::HasInstance())
        view.caption = MessageTable::Instance()->Get(chain->pictureSet->GetString(0), true);
    view.picture = LoadedSprite(chain->group, chain->firstName);
    // The second picture is optional: if the group does not list it, its field keeps the default.
    if (GroupHolds(chain->group, chain->secondName))
        view.secondPicture = LoadedSprite(chain->group, chain->secondName);
    view.recordId = chain->entry->GetId();
    return view;
}

std::string EntrySelectScreen::GetEntryCaption(const ItemRowRecord& entry) {
    if (!MessageTable::HasInstance())
        return {};
    const MenuEntryHook* hook = EntryHook();
    // The fixed text takes precedence, so the record look-up is skipped for such entries.
    if (hook != nullptr && hook->UsesFixedText(entry.masterId))
        return MessageTable::Instance()->GetText(MessageKeys::At(MessageKeys::EntryFixedCaption));
    const std::int32_t recordId = hook != nullptr ? hook->RecordIdFor(entry.masterId) : 0;
    const EnemyRecord* record = RecordLookup::Find<EnemyRecord>(recordId);
    return MessageTable::Instance()->Get(record != nullptr ? record->GetString(0) : std::string(), true);
}

// Shows the container even for an index out of range, but then empties the label and returns,
// leaving the extra button as it was.
void EntrySelectScreen::SetDescription(std::int32_t index, const std::vector<ItemRowRecord>& rows,
                                       eng::GameObject* container, eng::Text* label, bool wrap,
                                       AnimatedSelectable* extraButton) const {
    if (eng::Alive(container))
        container->SetActive(true);
    if (index < 0 || static_cast<std::size_t>(index) >= rows.size()) {
        UiViewUtil::SetText(label, std::string());
        return;
    }
    const ItemRowRecord& row = rows[static_cast<std::size_t>(index)];
    const std::string extra = TrimmedExtraText(row);
    std::string text = row.description;
    // The extra text replaces the description only when wrapping is asked for, it holds more than
    // blanks and there is a label to measure against. The trimmed copy serves as the test; the
    // text wrapped is the untrimmed one.
    if (wrap && !extra.empty() && eng::Alive(label))
        text = TextLineWrapper::Wrap(row.extraText, *label);
    UiViewUtil::SetText(label, text);
    if (eng::Alive(extraButton))
        extraButton->SetInteractable(!extra.empty());
}

// Maps the language to a position in ShowLanguagePicture's image list: languages 2, 6 and 7 share
// position 1, 3 gives 2, 4 gives 3, and the rest use 0.
std::int32_t EntrySelectScreen::GetLanguageLayout() {
    switch (ConfigManager::Instance().GetLanguageId()) {
        case 2:
        case 6:
        case 7:
            return 1;
        case 3:
            return 2;
        case 4:
            return 3;
        default:
            return 0;
    }
}

eng::Sprite* EntrySelectScreen::RegistrySprite(const std::string& group, const std::string& name) {
    if (!AssetLoader::HasInstance() || !ObjectRegistry::Instance().Contains(group, name))
        return nullptr;
    return AssetLoader::Instance()->GetByName<eng::Sprite>(group, name);
}

void EntrySelectScreen::ShowScaledPicture(eng::Image* image, eng::Sprite* sprite, float scale) {
    if (!eng::Alive(image) || sprite == nullptr)
        return;
    // A unit of zero or less is replaced by 1 to keep the division valid. A sprite 200 wide at 100
    // pixels per unit and a scale of 50 gives a width of 50 * 200 / 100 = 100.
    const float unit = sprite->pixelsPerUnit() > 0.0f ? sprite->pixelsPerUnit() : 1.0f;
    if (auto* rect = dynamic_cast<eng::RectTransform*>(image->transform()))
        rect->set_sizeDelta({scale * sprite->rect().width / unit, scale * sprite->rect().height / unit});
    image->set_sprite(sprite);
    UiExtensions::SetObjectActive(image->gameObject(), true);
}

void EntrySelectScreen::ShowVariantBackdrop(eng::Image* backdrop) {
    // Outside the one picture variant the backdrop is left untouched.
    if (ConfigManager::GetVariantId() != kPictureVariant || !eng::Alive(backdrop))
        return;
    UiExtensions::SetSpriteSafe(
        backdrop, RegistrySprite(SelectionLauncher::kFinalGroup, SelectionLauncher::kFinalName));
    UiExtensions::SetGraphicColorSafe(backdrop, eng::Color(1.0f, 1.0f, 1.0f, 1.0f));
}

void EntrySelectScreen::ShowLanguagePicture(const std::vector<eng::Ref<eng::Image>>& images) {
    if (ConfigManager::GetVariantId() != kPictureVariant)
        return;
    eng::Sprite* picture = RegistrySprite(
        SelectionLauncher::kExtraGroup,
        SelectionLauncher::kExtraPrefix + std::to_string(ConfigManager::Instance().GetLanguageId()));
    // All images are hidden first, so a switch of language leaves no earlier picture visible.
    for (const auto& image : images)
        if (eng::Alive(image.get()))
            UiExtensions::SetObjectActive(image->gameObject(), false);
    const std::int32_t at = GetLanguageLayout();
    // A list shorter than the layout position shows nothing: with three images, language 4 asks
    // for position 3 and all of them stay hidden.
    if (static_cast<std::size_t>(at) < images.size())
        if (eng::Image* image = images[static_cast<std::size_t>(at)].get(); eng::Alive(image)) {
            UiExtensions::SetObjectActive(image->gameObject(), true);
            image->set_sprite(picture);
        }
}

// The entry is taken by value because the routine outlives the caller's statement and may run over
// several frames. The callback also runs when there is nothing to load, so a caller waiting for it
// is not left hanging by a broken record.
eng::Routine EntrySelectScreen::LoadEntrySprites(ItemRowRecord entry, std::function<void()> onDone) {
    const std::optional<RecordChain> chain = FollowChain(entry.masterId);
    if (!chain.has_value() || !AssetLoader::HasInstance()) {
        if (onDone)
            onDone();
        co_return;
    }
    auto first = std::make_shared<AssetLoadRequest>();
    first->Reset();
    // The first load starts before the second is waited for, so the two can overlap.
    first->Start<eng::Sprite>(chain->group, chain->firstName, false);
    if (GroupHolds(chain->group, chain->secondName)) {
        auto second = std::make_shared<AssetLoadRequest>();
        second->Start<eng::Sprite>(chain->group, chain->secondName, false);
        // Either condition ends the wait: the loader already has the picture, or the request's
        // poll reports true. The request is polled only while the picture is not loaded.
        while (!IsPictureLoaded(chain->group, chain->secondName) && !second->Poll())
            co_yield nullptr;
    }
    while (!IsPictureLoaded(chain->group, chain->firstName) && !first->Poll())
        co_yield nullptr;
    if (onDone)
        onDone();
}

eng::Routine EntrySelectScreen::OpenTransition(std::function<void()> onDone) {
    if (MenuOverlayController::HasInstance()) {
        // The reference is held across the yields and tested after each one, because the overlay
        // can be destroyed during a transition; the remaining steps are then skipped and the
        // callback still runs.
        const eng::Ref<MenuOverlayController> overlay = MenuOverlayController::Instance();
        co_yield overlay->TransitionRoutine(0);
        if (eng::Alive(overlay.get()))
            co_yield overlay->TransitionRoutine(1);
        if (eng::Alive(overlay.get()))
            co_yield overlay->EnterBackdropRoutine(kOpenBackdropName, kOpenBackdropMode);
    }
    if (onDone)
        onDone();
}

eng::Routine EntrySelectScreen::CloseTransition(std::function<void()> onDone) {
    if (MenuOverlayController::HasInstance()) {
        const eng::Ref<MenuOverlayController> overlay = MenuOverlayController::Instance();
        // The backdrop leaves before transitions 2 and 3 run, mirroring the opening, where it
        // enters after 0 and 1.
        co_yield overlay->LeaveBackdropRoutine();
        if (eng::Alive(overlay.get()))
            co_yield overlay->TransitionRoutine(2);
        if (eng::Alive(overlay.get()))
            co_yield overlay->TransitionRoutine(3);
    }
    if (onDone)
        onDone();
}

}  // namespace game
