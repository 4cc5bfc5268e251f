/*
 * Rotates a battle unit's status records through a state machine. SetData sorts the records into
 * four lists and, from idle, starts the first list that holds something; Update then drives the
 * machine, whose timer calls IconStep or TextStep to move on. Reset has to run first, as it builds
 * the machine: without one, SetData only stores the lists and Update does nothing. The lists hold
 * pointers, not copies, so the records must live as long as they are shown here.
 */
#include "game/ui/widgets/StatusLine.h"

#include <algorithm>
#include <array>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/UiExtensions.h"
#include "game/data/master/MasterRecord.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/messages/TextMarkup.h"
#include "game/ui/widgets/CharacterIconList.h"

namespace game {

namespace {
constexpr int kIdentityColumn = 1;
constexpr int kGroupColumn = 2;
constexpr int kIconColumn = 22;

// The records the test keeps, in order, the first of each key only.
template <class Key, class Test>
StatusLine::Records FirstOfEach(const StatusLine::Records& records, Test keep, Key key) {
    StatusLine::Records kept;
    // The decltype operand is never evaluated, so front() does no harm here when the list is
    // empty.
    std::vector<decltype(key(*records.front()))> seen;
    for (const MasterRecord* record : records) {
        // The test runs before the key is noted, so a rejected record does not block a later one
        // with the same key. Null records are dropped here, which keeps the groups free of them.
        if (record == nullptr || !keep(*record))
            continue;
        const auto value = key(*record);
        if (std::find(seen.begin(), seen.end(), value) != seen.end())
            continue;
        seen.push_back(value);
        kept.push_back(record);
    }
    return kept;
}
}  // namespace

StatusLine::StatusLine() {
    timer_.Reset();
}

void StatusLine::Reset() {
    label.ClearAndShow();
    if (CharacterIconList* icons = iconRow.get())
        icons->Clear();
    // The lists from an earlier SetData stay as they are; only the machine is new.
    InitStates();
    states_->ChangeState(0);
}

void StatusLine::InitStates() {
    states_ = std::make_unique<StateMachine<std::int32_t>>();
    states_->AddState(0, [this] {
        ShowIcons(false);
        HideLabelText();
        iconsShown_ = false;
    });
    states_->AddState(
        1,
        [this] {
            ShowIcons(true);
            HideLabelText();
            if (CharacterIconList* icons = iconRow.get())
                icons->Build(iconEntries_);
            iconsShown_ = false;
        },
        [this] {
            // SetData can empty this list while the icons show, since it changes the state only
            // from 0; the line then goes idle.
            if (iconEntries_.empty()) {
                states_->ChangeState(0);
                return;
            }
            // Built again on each update, so a list replaced by SetData shows without entering the
            // state anew.
            if (CharacterIconList* icons = iconRow.get())
                icons->Build(iconEntries_);
            timer_.Tick([this] { IconStep(); }, interval, 0.0f, 0.0f);
        },
        [this] { ExitShown(); });
    // The three text states share their handlers. Each lambda takes its state by value, as the
    // loop variable is gone by the time it runs.
    for (const std::int32_t state : {2, 3, 4})
        states_->AddState(
            state, [this, state] { EnterText(state); }, [this, state] { UpdateText(state); },
            [this] { ExitShown(); });
}

// State 4 falls under the default, and so would any other number, 0 included.
const StatusLine::Records& StatusLine::GroupOf(std::int32_t state) const {
    switch (state) {
        case 1:
            return iconEntries_;
        case 2:
            return groupOneTexts_;
        case 3:
            return groupTwoTexts_;
        default:
            return groupThreeTexts_;
    }
}

void StatusLine::SetData(const Records* records) {
    // Static, so that the reference stays valid; null records then count as an empty list and
    // empty all four groups.
    static const Records kNone;
    const Records& all = records != nullptr ? *records : kNone;
    const auto identity = [](const MasterRecord& r) { return r.GetInt(kIdentityColumn); };
    iconEntries_ = FirstOfEach(
        all, [](const MasterRecord& r) { return r.GetInt(kIconColumn) != 0 && r.GetInt(kGroupColumn) == 1; },
        identity);
    // A group 1 record with an icon went to the icon list above; one without needs a message key
    // to be shown. With neither, it lands in no list.
    groupOneTexts_ = FirstOfEach(
        all,
        [](const MasterRecord& r) {
            return r.GetInt(kIconColumn) == 0 && !r.GetString(0).empty() && r.GetInt(kGroupColumn) == 1;
        },
        identity);
    groupTwoTexts_ = FirstOfEach(
        all, [](const MasterRecord& r) { return r.GetInt(kGroupColumn) == 2; }, identity);
    // Here the message key decides what is a duplicate, not the identity: two records with
    // different identities but the same key show once.
    groupThreeTexts_ = FirstOfEach(
        all, [](const MasterRecord& r) { return r.GetInt(kGroupColumn) == 3; },
        [](const MasterRecord& r) { return r.GetString(0); });
    // A rotation already under way is not restarted; it carries on with the new lists from its
    // current state and index_.
    if (states_ != nullptr && states_->CurrentKey() == 0)
        StartFirst();
}

// Needs the machine that Reset builds. State 4 is the fallback and is not tested: with all lists
// empty it is still entered, and the next UpdateText finds nothing and returns to 0.
void StatusLine::StartFirst() {
    for (const std::int32_t state : {1, 2, 3})
        if (!GroupOf(state).empty()) {
            states_->ChangeState(state);
            return;
        }
    states_->ChangeState(4);
}

// Empties the display but keeps the four lists, so a later StartFirst can show them again.
void StatusLine::Clear() {
    if (states_ != nullptr)
        states_->ChangeState(0);
    iconsShown_ = false;
    ShowIcons(false);
    if (CharacterIconList* icons = iconRow.get())
        icons->Build({});
    HideLabelText();
    UiExtensions::SetTextSafe(label.text.get(), "");
}

void StatusLine::Update() {
    if (states_ != nullptr)
        states_->Update();
}

std::int32_t StatusLine::CurrentState() const {
    return states_ != nullptr ? states_->CurrentKey() : 0;
}

void StatusLine::ShowEntry(const MasterRecord* record) {
    // On either failure the label keeps its previous text.
    if (!MessageTable::HasInstance() || record == nullptr)
        return;
    UiExtensions::SetTextSafe(
        label.text.get(), TextMarkup::StripTags(MessageTable::Instance()->Get(record->GetString(0), true)));
}

void StatusLine::EnterText(std::int32_t state) {
    ShowIcons(false);
    ShowLabelText();
    index_ = 0;
    const Records& group = GroupOf(state);
    if (!group.empty())
        ShowEntry(group.front());
}

void StatusLine::UpdateText(std::int32_t state) {
    // This check also protects TextStep, which takes the group's front() and relies on the group
    // not being empty.
    if (GroupOf(state).empty()) {
        states_->ChangeState(0);
        return;
    }
    timer_.Tick([this, state] { TextStep(state); }, interval, 0.0f, 0.0f);
}

// When no text group holds anything, no state is chosen and the icons stay up.
void StatusLine::IconStep() {
    for (const std::int32_t next : {2, 3, 4})
        if (!GroupOf(next).empty()) {
            states_->ChangeState(next);
            return;
        }
}

void StatusLine::TextStep(std::int32_t state) {
    const Records& group = GroupOf(state);
    ++index_;
    // After SetData brings in a shorter list, index_ may already lie past its end; the comparison
    // covers that too, and the line moves on to the next group.
    if (index_ < static_cast<std::int32_t>(group.size())) {
        ShowEntry(group[static_cast<std::size_t>(index_)]);
        return;
    }
    // The next groups in turn after this one: 2 -> 3, 4, 1; 3 -> 4, 1, 2; 4 -> 1, 2, 3.
    for (std::int32_t step = 1; step <= 3; ++step) {
        // Counts from 0 for the wrap, then back from 1: state 3 with step 2 gives (3 - 1 + 2) % 4
        // + 1 = 1.
        const std::int32_t next = (state - 1 + step) % 4 + 1;
        if (!GroupOf(next).empty()) {
            states_->ChangeState(next);
            return;
        }
    }
    // No other group holds anything, so this one starts over; a single record is simply shown
    // again.
    index_ = 0;
    ShowEntry(group.front());
}

void StatusLine::ExitShown() {
    ShowIcons(false);
    HideLabelText();
}

void StatusLine::HideLabelText() {
    UiExtensions::SetComponentActive(label.text.get(), false);
}

void StatusLine::ShowLabelText() {
    UiExtensions::SetComponentActive(label.text.get(), true);
}

void StatusLine::ShowIcons(bool shown) {
    if (CharacterIconList* icons = iconRow.get())
        UiExtensions::SetObjectActive(icons->gameObject(), shown);
}

}  // namespace game
