#include "game/menu/owned/MemberPairGrid.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/menu/items/MenuPartMaker.h"
#include "game/menu/owned/CommandRowView.h"
#include "game/menu/owned/PairEntryRow.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game::owned {

namespace {
// Input actions by position: the four directions.
constexpr std::int32_t kUpAction = 5;
constexpr std::int32_t kDownAction = 6;
constexpr std::int32_t kLeftAction = 7;
constexpr std::int32_t kRightAction = 8;

// From each position: up, down, left or right.
constexpr std::array<std::array<std::int32_t, 3>, 8> kPairSteps{
    {{5, 1, 2}, {0, 4, 3}, {7, 3, 0}, {2, 6, 1}, {1, 5, 6}, {4, 0, 7}, {3, 7, 4}, {6, 2, 5}}};
constexpr std::array<std::array<std::int32_t, 2>, 4> kSingleSteps{{{2, 1}, {3, 0}, {0, 3}, {1, 2}}};

std::string MemberPairGridText(std::int32_t place) {
    const std::string& key = MessageKeys::At(place);
    return MessageTable::HasInstance() ? MessageTable::Instance()->Get(key, true) : key;
}

bool MemberPairGridPressed(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsInput(action);
}

bool MemberPairGridHeld(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsHeld(action);
}
}  // namespace

std::int32_t MemberPairGrid::NavigatePairs(std::int32_t position, std::int32_t action) {
    if (position < 0 || position >= static_cast<std::int32_t>(kPairSteps.size()))
        return 0;
    const auto& steps = kPairSteps[static_cast<std::size_t>(position)];
    return action == kUpAction ? steps[0] : action == kDownAction ? steps[1] : steps[2];
}

std::int32_t MemberPairGrid::NavigateSingle(std::int32_t position, std::int32_t action) {
    if (position < 0 || position >= static_cast<std::int32_t>(kSingleSteps.size()))
        return 0;
    const auto& steps = kSingleSteps[static_cast<std::size_t>(position)];
    return action == kUpAction || action == kDownAction ? steps[0] : steps[1];
}

std::int32_t MemberPairGrid::Navigate(std::int32_t position, std::int32_t action) const {
    return HasRecordEntries() ? NavigatePairs(position, action) : NavigateSingle(position, action);
}

std::string MemberPairGrid::InfoTextFor(std::int32_t kind) {
    if (kind == PairEntryRow::kRecordEntry)
        return MemberPairGridText(kRecordEntryInfoPlace);
    if (kind == PairEntryRow::kTextEntry)
        return MemberPairGridText(kTextEntryInfoPlace);
    return {};
}

std::int32_t MemberPairGrid::KindOf(std::int32_t value) {
    return value >= 1 && value <= 3 ? value : 0;
}

std::int32_t MemberPairGrid::PositionOf(std::int32_t member, bool second) {
    if (member < 0 || member >= kMemberCount)
        return 0;
    return member * 2 + (second ? 1 : 0);
}

PairEntryRow* MemberPairGrid::EntryAt(std::int32_t position) const {
    if (position < 0 || position >= entryCount())
        return nullptr;
    return entries_[static_cast<std::size_t>(position)].get();
}

void MemberPairGrid::Setup() {
    CreatePanels();
    const PairEntryRow* first = EntryAt(0);
    if (first != nullptr)
        cursor_ = MenuCursor::Create(first->entryObject(), false);
    index_ = 0;
    if (cursor_)
        cursor_->SetIndex(0);
    PlaceCursor();
    BindEntryClicks();
    if (confirmPart)
        confirmPart->SetText(MemberPairGridText(kConfirmCaptionPlace));
}

void MemberPairGrid::CreatePanels() {
    for (std::int32_t member = 0; member < kMemberCount; ++member)
        if (MemberPairPanel* panel = CreatePanel(member))
            panels_.emplace_back(panel);
}

MemberPairPanel* MemberPairGrid::CreatePanel(std::int32_t member) {
    eng::GameObject* parent = panelParent ? panelParent.get() : gameObject();
    MemberPairPanel* panel = items::MenuPartMaker::Instance().MakePart<MemberPairPanel>(kPanelKey, parent);
    if (panel == nullptr)
        return nullptr;
    panel->RestartPortrait();
    panel->Init();
    panel->SetCaptions();
    const auto& made = panel->entries();
    for (std::size_t i = 0; i < made.size(); ++i) {
        if (!made[i])
            continue;
        made[i]->member = member;
        made[i]->clickIndex = member + static_cast<std::int32_t>(i);
        entries_.push_back(made[i]);
    }
    return panel;
}

void MemberPairGrid::SetMembers(const std::vector<PairMemberData>& members) {
    for (std::size_t i = 0; i < panels_.size() && i < members.size(); ++i)
        if (panels_[i])
            panels_[i]->SetData(members[i]);
    ReportSelection();
}

void MemberPairGrid::RemoveRecordEntries() {
    std::erase_if(entries_, [](const eng::Ref<PairEntryRow>& entry) {
        if (!entry || entry->data().kind != PairEntryRow::kRecordEntry)
            return false;
        entry->SetShown(false);
        return true;
    });
}

bool MemberPairGrid::HasRecordEntries() const {
    for (const eng::Ref<PairEntryRow>& entry : entries_)
        if (entry && entry->data().kind == PairEntryRow::kRecordEntry)
            return true;
    return false;
}

void MemberPairGrid::SelectMember(std::int32_t memberId) {
    std::int32_t found = 0;
    for (std::size_t i = 0; i < panels_.size(); ++i)
        if (panels_[i] && panels_[i]->member().id == memberId) {
            found = static_cast<std::int32_t>(i);
            break;
        }
    index_ = found;
    PlaceCursor();
}

void MemberPairGrid::SetCursor(std::int32_t position) {
    index_ = position;
    PlaceCursor();
    ReportSelection();
}

void MemberPairGrid::ReportSelection() {
    if (!onSelectionChanged)
        return;
    if (IsOnConfirm()) {
        onSelectionChanged(kConfirmKind, 0);
    } else if (const PairEntryRow* entry = EntryAt(index_)) {
        onSelectionChanged(entry->data().kind, entry->member);
    }
}

void MemberPairGrid::PlaceCursor() {
    if (!cursor_)
        return;
    cursor_->SetIndex(index_);
    eng::GameObject* target = nullptr;
    if (IsOnConfirm())
        target = confirmPart ? confirmPart->anchorB.get() : nullptr;
    else if (const PairEntryRow* entry = EntryAt(index_))
        target = entry->entryObject();
    // Past the confirm row the cursor hides.
    UiExtensions::SetObjectActive(cursor_->gameObject(), target != nullptr);
    if (target != nullptr)
        cursor_->Follow(target);
}

void MemberPairGrid::RefreshHighlight() {
    for (const eng::Ref<PairEntryRow>& entry : entries_)
        if (entry && entry->highlighted())
            entry->SetHighlighted(false);
    if (confirmPart)
        confirmPart->SetSelected(false);
    if (IsOnConfirm()) {
        if (confirmPart)
            confirmPart->SetSelected(true);
    } else if (PairEntryRow* entry = EntryAt(index_)) {
        entry->SetHighlighted(true);
    }
}

bool MemberPairGrid::IsOnConfirm() const {
    return index_ == entryCount();
}

void MemberPairGrid::Tick() {
    RefreshHighlight();
    const PairEntryRow* current = EntryAt(index_);
    infoText_ = current != nullptr ? InfoTextFor(current->data().kind) : std::string();
    const bool pressedNow =
        MemberPairGridPressed(InputAction::Up) || MemberPairGridPressed(InputAction::Down) ||
        MemberPairGridPressed(InputAction::Left) || MemberPairGridPressed(InputAction::Right);
    repeat_.TickMenu(pressedNow, [this] { StepCursor(); });
    if (MemberPairGridPressed(InputAction::Decide)) {
        if (IsOnConfirm()) {
            if (onConfirmed)
                onConfirmed();
            return;
        }
        if (const PairEntryRow* entry = EntryAt(index_)) {
            chosenMember_ = entry->member;
            if (chosenMember_ >= 0 && chosenMember_ < static_cast<std::int32_t>(panels_.size()) && onDecided)
                onDecided(entry->data().kind, chosenMember_);
        }
    } else if (MemberPairGridPressed(InputAction::Cancel)) {
        if (onCancelled)
            onCancelled();
        PlaySe(CommonSe::Cancel);
    }
}

void MemberPairGrid::StepCursor() {
    // Only the first step of a press wraps: a held key never carries the cursor round a column or row.
    const bool fresh = repeat_.shrink() == 0.0f;
    const std::int32_t count = entryCount();
    const bool up = MemberPairGridHeld(InputAction::Up);
    const bool down = !up && MemberPairGridHeld(InputAction::Down);
    if (up) {
        const std::int32_t target = Navigate(IsOnConfirm() ? 0 : index_, kUpAction);
        if (target < index_)
            SetCursor(target);
        else if (fresh)
            SetCursor(count);
    } else if (down) {
        if (IsOnConfirm()) {
            if (fresh)
                SetCursor(0);
        } else {
            const std::int32_t target = Navigate(index_, kDownAction);
            SetCursor(target > index_ ? target : count);
        }
    }
    if (up || down)
        PlaySe(CommonSe::Confirm);

    const bool left = MemberPairGridHeld(InputAction::Left);
    const bool right = !left && MemberPairGridHeld(InputAction::Right);
    if (left || right) {
        const std::int32_t target = Navigate(index_, left ? kLeftAction : kRightAction);
        if ((left ? target < index_ : target > index_) || fresh)
            SetCursor(target);
        PlaySe(CommonSe::Confirm);
    }
}

std::int32_t MemberPairGrid::PositionOfEntry(const PairEntryRow& entry) const {
    return HasRecordEntries() ? PositionOf(entry.member, entry.data().kind == PairEntryRow::kRecordEntry)
                              : entry.member;
}

void MemberPairGrid::OnEntryClicked(const PairEntryRow& entry) {
    const std::int32_t position = PositionOfEntry(entry);
    if (position == index_) {
        if (onDecided)
            onDecided(entry.data().kind, entry.member);
        return;
    }
    index_ = position;
    PlaceCursor();
    RefreshHighlight();
    if (onSelectionChanged)
        onSelectionChanged(entry.data().kind, entry.member);
    PlaySe(CommonSe::Confirm);
}

void MemberPairGrid::OnConfirmClicked(std::int32_t index) {
    // The receiver was bound with the count of its time; after the record entries went it is brought up to
    // date and the click still counts as one on the confirm row.
    if (confirmPart && index != entryCount())
        confirmPart->click.index = entryCount();
    if (IsOnConfirm()) {
        if (onConfirmed)
            onConfirmed();
        return;
    }
    index_ = entryCount();
    PlaceCursor();
    RefreshHighlight();
    if (onSelectionChanged)
        onSelectionChanged(kConfirmKind, 0);
    PlaySe(CommonSe::Confirm);
}

void MemberPairGrid::BindEntryClicks() {
    const eng::Ref<MemberPairGrid> self(this);
    for (const eng::Ref<PairEntryRow>& entry : entries_) {
        if (!entry || !entry->clickTarget)
            continue;
        const eng::Ref<PairEntryRow> clicked = entry;
        entry->clickTarget->onClick.AddListener([self, clicked] {
            if (self && clicked)
                self->OnEntryClicked(*clicked);
        });
    }
    if (confirmPart) {
        confirmPart->click.index = entryCount();
        confirmPart->click.onClick = [self] {
            if (self && self->confirmPart)
                self->OnConfirmClicked(self->confirmPart->click.index);
        };
    }
}

void MemberPairGrid::CollectPanelValues() {
    panelReferences_.clear();
    panelTexts_.clear();
    for (const eng::Ref<MemberPairPanel>& panel : panels_) {
        if (!panel)
            continue;
        panelReferences_.push_back(panel->reference);
        panelTexts_.push_back(panel->text());
    }
}

void MemberPairGrid::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

}  // namespace game::owned
