/*
 * Shows a character's command records as a list of buttons on four pages and reports the one the
 * player decides on. Open sorts the records into the page lists and picks the starting page and
 * cursor position; entering a page then fills the buttons, wires their clicks and places the
 * cursor. The position in a page's list is also the button's index, and cursorIndex and
 * chosenRecord carry the selection to the owner's onDecide. Initialize and CreateButtons come
 * before Open, and Tick drives the page updates. The window also places clickable markers over
 * units' sprites.
 */
#include "game/battle/windows/TabbedRecordListWindow.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/battle/windows/UnitMarker.h"
#include "game/battle/windows/WorldToUiPlacement.h"
#include "game/core/log/Log.h"
#include "game/data/master/CharacterCursorMemory.h"
#include "game/data/master/GameConstants.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/party/CommandRules.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/managers/MenuWindowHost.h"
#include "game/ui/panels/RecordListButton.h"
#include "game/ui/panels/RecordListButtonParts.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game {

namespace {

constexpr std::int32_t kIdle = 0;
constexpr int kLinkedOwnerColumn = 64;
constexpr int kLinkedRowOwnerColumn = 1;
constexpr int kLinkedRowEntryColumn = 2;

// Keeps the order of the character's linked records, which becomes the order of the buttons.
TabbedRecordListWindow::RecordList RecordsOfPage(const OwnedCharacter& character, std::int32_t page) {
    TabbedRecordListWindow::RecordList records;
    for (const MasterRecord* record : character.LinkedRecords())
        if (MasterRecord::IntOrZero(record, TabbedRecordListWindow::kPageColumn) == page)
            records.push_back(record);
    return records;
}

// Compares ids with a game constant; when the constant is not defined, no record is special.
bool IsSpecial(const MasterRecord* record) {
    return record != nullptr && GameConstants::Contains(TabbedRecordListWindow::kSpecialRecordConstant) &&
           record->GetId() == GameConstants::GetInt(TabbedRecordListWindow::kSpecialRecordConstant);
}

bool Shows(const eng::Ref<RecordListButton>& button) {
    return button && button->isActiveAndEnabled();
}

// Null entries are passed over but still count as positions, so the result matches the button
// index.
std::int32_t PositionOfId(const TabbedRecordListWindow::RecordList& list, std::int32_t id) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] != nullptr && list[i]->GetId() == id)
            return static_cast<std::int32_t>(i);
    return -1;
}

}  // namespace

void TabbedRecordListWindow::Initialize() {
    if (buttonParent) {
        // Switched off and on again, so the parent ends up active whatever its state was before.
        buttonParent->SetActive(false);
        buttonParent->SetActive(true);
    }
    SetupStates();
    if (!cursor)
        cursor = MenuCursor::Create(gameObject(), false);
    eng::GameObject* parent = markerParent ? markerParent.get() : gameObject();
    markers.clear();
    // Without a factory the loop ends at once and the window simply has no markers.
    for (std::int32_t i = 0; i < kMarkerCount && markerFactory; ++i) {
        UnitMarker* marker = markerFactory(parent);
        if (marker == nullptr)
            continue;
        // The index is the number of the attempt, so after a factory call that gave null it is
        // higher than the marker's position in the list.
        marker->index = i;
        marker->onClick = [self = eng::Ref<TabbedRecordListWindow>(this)](std::int32_t index) {
            if (self)
                self->OnMarkerClicked(index);
        };
        markers.emplace_back(marker);
    }
}

// Adds to the buttons already there. The total limits what a page can show, because FillButtons
// drops the records beyond the last button.
void TabbedRecordListWindow::CreateButtons(std::int32_t count) {
    eng::GameObject* parent = buttonParent ? buttonParent.get() : gameObject();
    for (std::int32_t i = 0; i < count && buttonFactory; ++i)
        if (RecordListButton* button = buttonFactory(parent)) {
            button->Init();
            buttons.emplace_back(button);
        }
}

void TabbedRecordListWindow::SetupStates() {
    states_.AddState(kIdle);
    for (std::int32_t page = 1; page <= 4; ++page) {
        StateMachine<std::int32_t>::Callback update = nullptr;
        // Pages 1 and 3 refresh their buttons on every tick, so usability follows the battle;
        // pages 2 and 4 are filled only on entry.
        if (page == 1 || page == 3)
            update = [this, page] { RefreshPage(page); };
        states_.AddState(
            page, [this, page] { EnterPage(page); }, std::move(update), [this] { HideAll(); });
    }
}

// Everything the page states read (the character, the lists, the cursor position) is set before
// the state change near the end. A null character leaves the window exactly as it was.
void TabbedRecordListWindow::Open(OwnedCharacter* character, const UnitList& units, const ItemList& data) {
    if (character == nullptr)
        return;
    character_ = character;
    unitCharacters_.clear();
    // Null units keep their place as null characters, so the positions still match those in units.
    for (BattleUnit* unit : units)
        unitCharacters_.push_back(unit != nullptr ? unit->GetCharacter() : nullptr);
    data_ = data;
    chosenRecord = nullptr;
    cursorIndex = 0;
    page1 = CommandRules::FilterUsableCommands(character, RecordsOfPage(*character, 1));
    page2 = CommandRules::FilterUsableCommands(character, RecordsOfPage(*character, 2));
    page3.clear();
    page4.clear();

    // The first unit that is not busy decides excludeSpecial: the special record is barred only
    // when that unit's character is the one this window is opened for.
    const auto firstReady = std::find_if(units.begin(), units.end(),
                                         [](BattleUnit* unit) { return unit != nullptr && !unit->IsBusy(); });
    const OwnedCharacter* readyCharacter =
        firstReady != units.end() ? (*firstReady)->GetCharacter() : nullptr;
    excludeSpecial = readyCharacter != nullptr && readyCharacter->GetId() == character->GetId();

    const std::int32_t rule = ConfigManager::GetRuleVariantFlag();
    if (rule == 0) {
        // These records form page 4 and are also appended to page 2. They are added after the
        // usable filter has run, so they are listed in any case and only their buttons show
        // whether they can be used.
        page4 = RecordsOfPage(*character, 6);
        page2.insert(page2.end(), page4.begin(), page4.end());
    } else if (rule == 1) {
        // Under this rule the extra records extend page 2 only, and page 4 stays empty.
        const RecordList extra = RecordsOfPage(*character, 5);
        page2.insert(page2.end(), extra.begin(), extra.end());
        const OwnedCharacter* first =
            !units.empty() && units.front() != nullptr ? units.front()->GetCharacter() : nullptr;
        // The character of the first unit loses the special record from page 2 altogether, rather
        // than seeing it as unusable; only the first match is removed.
        if (first != nullptr && first->GetId() == character->GetId())
            if (auto special = std::find_if(page2.begin(), page2.end(), IsSpecial); special != page2.end())
                page2.erase(special);
    }

    // Nothing remembered reads as id 0, which no list holds: the window opens on page 1 at 0.
    const bool memoryOn = ConfigManager::Instance().IsCursorMemoryOn();
    const std::int32_t remembered = memoryOn ? character->GetCursorMemory().GetLastCommand() : 0;
    std::int32_t start = 1;
    if (HasLinkedKind()) {
        page3 = BuildLinkedList(character->GetSaveValue148());
        start = 3;
        // A remembered id that is not on the page gives -1, which is raised to 0 so the cursor
        // starts at the top.
        cursorIndex = memoryOn ? std::max(PositionOfId(page3, remembered), 0) : 0;
    } else if (memoryOn) {
        // Page 1 is searched before page 2, so a record on both opens page 1. If the id is found
        // only at position 2 of page 2, the window opens there with cursorIndex 2.
        if (const std::int32_t at = PositionOfId(page1, remembered); at >= 0) {
            cursorIndex = at;
        } else if (const std::int32_t second = PositionOfId(page2, remembered); second >= 0) {
            start = 2;
            cursorIndex = second;
        }
    }
    // Runs EnterPage for the starting page. The log line has to follow it, because it reads the
    // buttons that are shown.
    states_.ChangeState(start);
    LogOpenedPage();
}

void TabbedRecordListWindow::LogOpenedPage() const {
    std::string shown;
    std::int32_t usable = 0;
    std::int32_t count = 0;
    for (const eng::Ref<RecordListButton>& button : buttons) {
        // Hidden buttons are left out, since they may still hold records of another page. A shown
        // button got its record in FillButtons, so its id can stand in for an empty name.
        if (!Shows(button))
            continue;
        ++count;
        usable += button->usable ? 1 : 0;
        const std::string name =
            button->parts && button->parts->nameLabel ? button->parts->nameLabel->text() : std::string();
        shown +=
            (shown.empty() ? "" : ", ") + (name.empty() ? std::to_string(button->record->GetId()) : name);
    }
    Log::Instance().Write(
        LogLevel::General,
        fmt::format("Record list: {} on page {} at {}: {} ({} of {} usable)", character_->GetName(),
                    CurrentPage(), cursorIndex, shown.empty() ? "nothing" : shown, usable, count));
}

// Joins three tables: the owner's column 64 gives a key, rows with that key in column 1 belong to
// it, and their column 2 names the entry. With a key of 7 and rows (7, 20), (8, 21) and (7, 22),
// the list holds entries 20 and 22. A missing owner or rows function gives an empty list, and a
// row whose entry is not found is skipped.
TabbedRecordListWindow::RecordList TabbedRecordListWindow::BuildLinkedList(std::int32_t id) const {
    RecordList result;
    const MasterRecord* owner = linkedTables.owner ? linkedTables.owner(id) : nullptr;
    if (owner == nullptr || !linkedTables.rows)
        return result;
    const std::int32_t key = MasterRecord::IntOrZero(owner, kLinkedOwnerColumn);
    for (const MasterRecord* row : linkedTables.rows()) {
        if (MasterRecord::IntOrZero(row, kLinkedRowOwnerColumn) != key)
            continue;
        if (const MasterRecord* entry =
                linkedTables.entry ? linkedTables.entry(MasterRecord::IntOrZero(row, kLinkedRowEntryColumn))
                                   : nullptr)
            result.push_back(entry);
    }
    return result;
}

void TabbedRecordListWindow::Tick() {
    states_.Update();
}

void TabbedRecordListWindow::RestartPage() {
    if (states_.HasCurrentState())
        states_.ChangeState(states_.CurrentKey());
}

void TabbedRecordListWindow::Decide() {
    if (states_.HasCurrentState() && states_.CurrentKey() != kIdle)
        DecidePage();
}

// Returns the list itself, not a copy; any number other than 1 to 3 gives page 4.
TabbedRecordListWindow::RecordList& TabbedRecordListWindow::PageList(std::int32_t page) {
    switch (page) {
        case 1:
            return page1;
        case 2:
            return page2;
        case 3:
            return page3;
        default:
            return page4;
    }
}

bool TabbedRecordListWindow::IsUsable(const MasterRecord* record, bool specialTest) const {
    if (!CommandRules::CanUseCommand(character_, record, unitCharacters_, data_))
        return false;
    // Applies on top of the general command test: the special record is refused only when the
    // caller asks for the test and Open has set excludeSpecial.
    return !(specialTest && excludeSpecial && IsSpecial(record));
}

bool TabbedRecordListWindow::HasLinkedKind() const {
    if (character_ == nullptr)
        return false;
    const auto& records = character_->LinkedRecords();
    // One record of the linked kind is enough. Open uses this to start on page 3, and RefreshPage
    // to leave it again.
    return std::any_of(records.begin(), records.end(), [](const MasterRecord* record) {
        return MasterRecord::IntOrZero(record, kLinkedKindColumn) == kLinkedKind;
    });
}

// Puts record i on button i and returns the buttons it filled. A null record leaves its button
// untouched instead of moving later records up, so positions stay equal in the list and on screen.
// It hides nothing, so EnterPage clears the buttons first.
std::vector<RecordListButton*> TabbedRecordListWindow::FillButtons(std::int32_t page) {
    std::vector<RecordListButton*> filled;
    const RecordList& list = PageList(page);
    for (std::size_t i = 0; i < list.size() && i < buttons.size(); ++i) {
        RecordListButton* button = buttons[i].get();
        if (button == nullptr || list[i] == nullptr)
            continue;
        button->SetRecord(list[i]);
        button->gameObject()->SetActive(true);
        // Page 1 passes false, so the special record is tested only on the other pages.
        button->SetUsable(IsUsable(list[i], page != 1));
        filled.push_back(button);
    }
    return filled;
}

void TabbedRecordListWindow::HideAll() {
    for (const eng::Ref<RecordListButton>& button : buttons)
        if (button)
            button->gameObject()->SetActive(false);
}

void TabbedRecordListWindow::EnterPage(std::int32_t page) {
    if (character_ == nullptr)
        return;
    // Clears what the previous page left; without this, a shorter page would keep showing surplus
    // buttons.
    for (const eng::Ref<RecordListButton>& button : buttons)
        if (button) {
            button->gameObject()->SetActive(false);
            button->SetHighlight(false);
        }
    for (RecordListButton* button : FillButtons(page)) {
        button->clickAction = [](RecordListButton*) {};
        // Each click checks its reference to the window before using it.
        button->SetOnClick([self = eng::Ref<TabbedRecordListWindow>(this)](RecordListButton* clicked) {
            if (self)
                self->OnButtonClicked(clicked);
        });
    }
    if (pageButton) {
        pageButton->gameObject()->SetActive(true);
        // The listener carries the page number, so the one from the previous page has to go;
        // otherwise one click would turn the page twice.
        pageButton->onClick.RemoveAllListeners();
        pageButton->onClick.AddListener([self = eng::Ref<TabbedRecordListWindow>(this), page] {
            if (self)
                self->TurnPage(page);
        });
    }
    // The second page of each pair, 2 and 4, shows the arrow turned half round.
    if (pageArrow)
        pageArrow->transform()->SetLocalRotation(
            eng::Quaternion::Euler(0.0f, 0.0f, page == 2 || page == 4 ? 180.0f : 0.0f));
    // A remembered position may lie beyond the last button, since lists can be longer than the
    // button row; the cursor and chosenRecord then stay as they are.
    if (cursorIndex >= 0 && static_cast<std::size_t>(cursorIndex) < buttons.size() && buttons[cursorIndex]) {
        FollowButton(buttons[cursorIndex].get());
        chosenRecord = buttons[cursorIndex]->record;
    }
    if (page == 1)
        SelectIndex(cursorIndex);
}

void TabbedRecordListWindow::RefreshPage(std::int32_t page) {
    // When the character no longer has the linked kind, page 3 gives way to page 1. The return
    // matters: filling on would put page 3's records on the buttons page 1 has just set.
    if (page == 3 && !HasLinkedKind()) {
        states_.ChangeState(1);
        return;
    }
    FillButtons(page);
}

void TabbedRecordListWindow::TurnPage(std::int32_t page) {
    // Indexed by the current page, so 1 and 2 lead to each other, and so do 3 and 4. The page has
    // to be in the range 0 to 4.
    static constexpr std::int32_t kPaired[] = {0, 2, 1, 4, 3};
    // Reset before the state change, because entering the page places the cursor from it.
    cursorIndex = 0;
    Play(CommonSe::Confirm);
    states_.ChangeState(kPaired[page]);
}

// Matches by record id rather than by button, so with duplicate ids the first button wins. An
// unknown or null button gives 0, the top of the list.
std::int32_t TabbedRecordListWindow::PositionOf(const RecordListButton* button) const {
    const std::int32_t id = button != nullptr && button->record != nullptr ? button->record->GetId() : -1;
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i] && buttons[i]->record != nullptr && buttons[i]->record->GetId() == id)
            return static_cast<std::int32_t>(i);
    return 0;
}

// Keeps cursorIndex, the cursor and chosenRecord in step. The button must not be null; both
// callers test it first.
void TabbedRecordListWindow::MoveCursorTo(RecordListButton* button) {
    cursorIndex = PositionOf(button);
    FollowButton(button);
    chosenRecord = button->record;
}

void TabbedRecordListWindow::OnButtonClicked(RecordListButton* button) {
    if (button == nullptr)
        return;
    // Done before the usable test, so an unusable button still takes the cursor, and before
    // onDecide, so the owner finds the clicked record in chosenRecord.
    MoveCursorTo(button);
    if (!button->usable) {
        Play(CommonSe::Cursor);
        return;
    }
    // The copy lets the owner replace or clear onDecide from inside the call.
    if (std::function<void()> decide = onDecide)
        decide();
    Play(CommonSe::Confirm);
}

// Decides on the button at cursorIndex, for input that does not come from a click. Unlike a click,
// an unusable button is ignored without a sound.
void TabbedRecordListWindow::DecidePage() {
    if (cursorIndex < 0 || static_cast<std::size_t>(cursorIndex) >= buttons.size())
        return;
    // A hidden button still holds the record of an earlier page: only a shown one can be decided.
    RecordListButton* button = buttons[cursorIndex].get();
    if (button == nullptr || !button->isActiveAndEnabled() || !button->usable)
        return;
    // Sets chosenRecord before the owner's callback runs, and plays the sound first as well.
    SelectButton(button);
    if (std::function<void()> decide = onDecide)
        decide();
}

// Selects without deciding: onDecide is not called here, and the sound tells whether the record
// could be used.
void TabbedRecordListWindow::SelectButton(RecordListButton* button) {
    if (button == nullptr)
        return;
    Play(button->usable ? CommonSe::Confirm : CommonSe::Cursor);
    MoveCursorTo(button);
}

// Moves the cursor back to the top but leaves chosenRecord as it was.
void TabbedRecordListWindow::ResetCursor() {
    cursorIndex = 0;
    SelectIndex(0);
}

// Moves only the cursor, not cursorIndex or chosenRecord. The number of shown buttons cannot
// exceed the number of buttons, so the bound also keeps the index valid.
void TabbedRecordListWindow::SelectIndex(std::int32_t index) {
    const auto shown = std::count_if(buttons.begin(), buttons.end(), Shows);
    if (index >= 0 && index < shown && Shows(buttons[index]))
        FollowButton(buttons[index].get());
}

// Moves the cursor and chosenRecord but leaves cursorIndex alone, unlike MoveCursorTo.
void TabbedRecordListWindow::FocusButton(RecordListButton* button) {
    if (button == nullptr || !button->isActiveAndEnabled())
        return;
    FollowButton(button);
    chosenRecord = button->record;
}

void TabbedRecordListWindow::FollowButton(RecordListButton* button) {
    // A hidden button is not followed, so the cursor keeps its last place.
    if (button == nullptr || !button->isActiveAndEnabled() || !cursor)
        return;
    // The cursor sits on the button's background when it has one.
    eng::GameObject* anchor =
        button->parts && button->parts->background ? button->parts->background.get() : button->gameObject();
    cursor->Follow(anchor);
}

void TabbedRecordListWindow::ClearHighlights() {
    for (const eng::Ref<RecordListButton>& button : buttons)
        if (button)
            button->SetHighlight(false);
}

void TabbedRecordListWindow::SetCurrentHighlight(bool on) {
    if (cursorIndex >= 0 && static_cast<std::size_t>(cursorIndex) < buttons.size() && buttons[cursorIndex])
        buttons[cursorIndex]->SetHighlight(on);
}

void TabbedRecordListWindow::SetHighlightAt(std::int32_t index, bool on) {
    if (index < 0 || static_cast<std::size_t>(index) >= buttons.size() || !buttons[index])
        return;
    buttons[index]->SetHighlight(on);
    // The cursor goes to the button whether the highlight is turned on or off; cursorIndex does
    // not change.
    SelectIndex(index);
}

// Compares ids, so another record object with the same id also matches. Only the first matching
// button changes, and hidden buttons are searched too.
void TabbedRecordListWindow::SetHighlightByRecord(const MasterRecord* record, bool on) {
    if (record == nullptr)
        return;
    for (const eng::Ref<RecordListButton>& button : buttons)
        if (button && button->record != nullptr && button->record->GetId() == record->GetId()) {
            button->SetHighlight(on);
            return;
        }
}

void TabbedRecordListWindow::OnMarkerClicked(std::int32_t index) {
    if (std::function<void(std::int32_t)> clicked = onMarkerClicked)
        clicked(index);
}

void TabbedRecordListWindow::ShowMarkers(const UnitList& units) {
    // Has to come before placing, which works only on markers that are already active.
    ShowMarkerCount(static_cast<std::int32_t>(units.size()));
    PlaceMarkers(units);
}

// A count above the number of markers shows them all, and 0 or less hides them all.
void TabbedRecordListWindow::ShowMarkerCount(std::int32_t count) {
    for (std::size_t i = 0; i < markers.size(); ++i)
        if (markers[i])
            markers[i]->gameObject()->SetActive(static_cast<std::int32_t>(i) < count);
}

void TabbedRecordListWindow::HideMarkers() {
    for (const eng::Ref<UnitMarker>& marker : markers)
        if (marker) {
            marker->gameObject()->SetActive(false);
            // Drops the unit, so a hidden marker does not keep pointing at it.
            marker->target = nullptr;
        }
}

// Pairs the active markers with the units by position, ignoring whichever list is longer. A null
// unit uses up its marker, which stays shown but is not moved or given a target.
void TabbedRecordListWindow::PlaceMarkers(const UnitList& units) {
    std::vector<UnitMarker*> shown;
    for (const eng::Ref<UnitMarker>& marker : markers)
        if (marker && marker->isActiveAndEnabled())
            shown.push_back(marker.get());
    std::int32_t placed = 0;
    for (std::size_t i = 0; i < units.size() && i < shown.size(); ++i)
        if (units[i] != nullptr) {
            shown[i]->target = units[i];
            placed += PlaceMarker(shown[i], units[i]) ? 1 : 0;
        }
    Log::Instance().Write(
        LogLevel::General,
        fmt::format("Record list: {} unit markers shown, {} placed over sprites", shown.size(), placed));
}

// Returns false, leaving the marker's size and position alone, when there is no sprite view, no
// window host or no rectangle to move.
bool TabbedRecordListWindow::PlaceMarker(UnitMarker* marker, const BattleUnit* unit) {
    // A party member whose battle view has no sprite yet has nothing to be placed over.
    const BattleUnitView* view = WorldToUiPlacement::FindSpriteView(unit);
    if (view == nullptr || marker == nullptr || !MenuWindowHost::HasInstance())
        return false;
    auto* rect = dynamic_cast<eng::RectTransform*>(marker->transform());
    if (rect == nullptr)
        return false;
    const eng::Vector3 p = view->body->transform()->position();
    const eng::Vector3 s = view->body->GetSpriteBounds().size;
    // Converts the point half a sprite height above the body's position. With the body at (100,
    // 20) and a sprite of 40 by 60, that is (100, 50).
    const eng::Vector2 local = WorldToUiPlacement::LayerToHostPoint({p.x, p.y + s.y * 0.5f, 1.0f});
    const float raise = MenuWindowHost::Instance()->GetWindowOffset().y;
    rect->set_sizeDelta({s.x, s.y});
    // Moves left by half the width and up by the window's offset. If the converted point is (10,
    // 5) and the offset 8, a sprite 40 wide puts the marker at (-10, 13).
    rect->set_localPosition({local.x - s.x * 0.5f, local.y + raise, 0.0f});
    return true;
}

// A set playSe replaces the sound manager; with neither of them the call is silent.
void TabbedRecordListWindow::Play(std::int32_t sound) const {
    if (playSe)
        playSe(sound);
    else if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(sound);
}

}  // namespace game
