/*
 * Lets the player fill up to three parties from a list of candidates, as a state machine in which
 * entering a state rebinds what a click or button does. The slot page and the member page set
 * onSelect, onAltAction, onAltIndexAction, slotSelected_ and memberSelected_, and the row and
 * button handlers simply call whatever is bound. The formation itself is three lists of member ids
 * with 0 for an empty place, from which the rows are redrawn on entering a page. Confirming hands
 * copies of the lists to the owner, after a popup in numbered mode, and then resets the screen.
 */
#include "game/menu/popups/PartyFormationScreen.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/menu/popups/FormationSlotPage.h"
#include "game/menu/popups/FormationSlotRow.h"
#include "game/menu/popups/FormationSlotView.h"
#include "game/menu/popups/MemberStatusWindow.h"
#include "game/menu/popups/PartyFormationView.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/managers/PrefabFactory.h"
#include "game/ui/widgets/ButtonPopup.h"
#include "game/ui/widgets/LabeledButton.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

namespace {
// The numeric order matters: OnDetailButton tests ranges, taking 2 to 4 as states led by the
// member cursor and 5 to 9 as states led by the slot cursor. A new or renumbered state has to fit
// those ranges.
constexpr std::int32_t kChooseSlot = 1;
constexpr std::int32_t kChooseMember = 2;
constexpr std::int32_t kSwapMemberClick = 3;
constexpr std::int32_t kMemberWait = 4;
constexpr std::int32_t kReplace = 5;
constexpr std::int32_t kSlotWait = 6;
constexpr std::int32_t kSwap = 7;
constexpr std::int32_t kPlace = 9;
constexpr std::int32_t kInspect = 10;
constexpr std::int32_t kConfirm = 12;

// Without a message table the text is empty, so the screen can still be laid out.
std::string FormationText(const std::string& key) {
    return MessageTable::HasInstance() ? MessageTable::Instance()->Get(key, true) : std::string();
}

// A position past the end gives null instead of being left out, so the widgets after it in
// GetSlotWidgets keep their slot index.
FormationSlotRow* At(const std::vector<eng::Ref<FormationSlotRow>>& list, std::size_t k) {
    return k < list.size() ? list[k].get() : nullptr;
}

// A row that is null or has no view leaves the cursor where it was.
void FollowRow(FormationSlotRow* row, MenuCursor* cursor) {
    FormationSlotView* parts = row != nullptr ? row->view.get() : nullptr;
    if (parts != nullptr)
        StatusPanelController::FollowSelected(parts->GetCursorTarget(), parts->GetMarkerTarget(), cursor);
}
}  // namespace

PartyFormationScreen::PartyFormationScreen() = default;
PartyFormationScreen::~PartyFormationScreen() = default;

void PartyFormationScreen::Start() {
    Init();
    if (PartyFormationView* parts = view.get()) {
        parts->InitializeAndShow();
        const eng::Ref<PartyFormationScreen> self(this);
        // bind holds self by reference, which is fine because it runs only inside this block. The
        // listener outlives Start, so it copies self and tests it again on each click.
        const auto bind = [&self](const eng::Ref<LabeledButton>& button,
                                  void (PartyFormationScreen::*handler)()) {
            if (button && button->button)
                button->button->onClick.AddListener([self, handler] {
                    if (self)
                        (self.get()->*handler)();
                });
        };
        bind(parts->detailButton, &PartyFormationScreen::OnDetailButton);
        bind(parts->confirmButton, &PartyFormationScreen::OnConfirmButton);
        bind(parts->closeButton, &PartyFormationScreen::OnCloseButton);
    }
    StartCoroutine(CreateLoadRoutine());
}

eng::Routine PartyFormationScreen::CreateLoadRoutine() {
    // The window's own load routine has to finish before Reset is called on it. The reference is
    // tested again after the yield because frames may have passed and the window may be gone.
    if (memberWindow)
        co_yield memberWindow->CreateLoadRoutine();
    if (memberWindow)
        memberWindow->Reset();
}

void PartyFormationScreen::OnInit() {
    CreateCursors();
}

void PartyFormationScreen::CreateCursors() {
    PartyFormationView* parts = view.get();
    if (parts == nullptr)
        return;
    // cursorA walks the member rows and cursorB the places. cursorC marks a first pick while the
    // second is being chosen; it can stand on a place or, after PickMember, on a member row.
    // Without a view none of them is created, hence the null tests on cursors elsewhere.
    cursorA = MenuCursor::Create(parts->memberCursorParent.get(), false);
    cursorC = MenuCursor::Create(parts->slotCursorParent.get(), false);
    cursorB = MenuCursor::Create(parts->slotCursorParent.get(), false);
    // The marker sits on a row's second target.
    if (cursorC)
        cursorC->SetDimmed(true);
}

void PartyFormationScreen::Setup(Characters characterList, std::int32_t groups, ConfirmCallback confirm,
                                 std::function<void()> close, std::optional<InitialGroups> formation,
                                 bool numbered) {
    StatusPanelController::Setup(std::move(characterList), groups, std::move(confirm), std::move(close),
                                 std::move(formation), numbered);
    // The layout depends on modeFlag and groupCount, so it is applied after the base class has
    // taken the new arguments.
    ApplyLayout();
}

void PartyFormationScreen::ApplyLayout() {
    PartyFormationView* parts = view.get();
    if (parts == nullptr)
        return;
    if (modeFlag) {
        UiViewUtil::SetText(parts->title.get(), FormationText(kNumberedTitleKey));
        UiViewUtil::ShowObject(parts->numberedLayoutRoot.get());
        UiViewUtil::HideObject(parts->normalLayoutRoot.get());
        for (std::size_t k = 0; k < parts->numberedGroup1.size(); ++k)
            if (FormationSlotRow* row = parts->numberedGroup1[k].get()) {
                row->SetNumberVisible(true);
                row->SetNumber(static_cast<std::int32_t>(k) + 1);
            }
        // Group 2 holds parties 2 and 3 side by side: its widgets 0, 1, 4, 5 are places 5 to 8, the rest 9
        // to 12.
        static constexpr std::array<std::int32_t, 8> kGroup2Numbers{5, 6, 9, 10, 7, 8, 11, 12};
        // Both bounds are needed: a widget beyond the eighth has no entry in the number table and
        // is left without a number.
        for (std::size_t k = 0; k < parts->numberedGroup2.size() && k < kGroup2Numbers.size(); ++k)
            if (FormationSlotRow* row = parts->numberedGroup2[k].get()) {
                row->SetNumber(kGroup2Numbers[k]);
                row->SetNumberVisible(true);
            }
        return;
    }
    // The title keys are stored from index 0 for one group, so a groupCount of 2 reads entry 1. A
    // count outside the table gives an empty title rather than a read past its end.
    const bool titled = groupCount >= 1 && groupCount <= static_cast<std::int32_t>(kTitleKeys.size());
    UiViewUtil::SetText(parts->title.get(),
                        titled ? FormationText(kTitleKeys[static_cast<std::size_t>(groupCount) - 1]) : "");
    UiViewUtil::HideObject(parts->numberedLayoutRoot.get());
    UiViewUtil::ShowObject(parts->normalLayoutRoot.get());
}

// Builds the flat list that defines a slot index: position i here is the index used by the slot
// cursor, the click callbacks, GetSlot and SetSlot. Entries can be null where the prefab has no
// widget, so callers test them.
std::vector<FormationSlotRow*> PartyFormationScreen::GetSlotWidgets(std::int32_t groups) const {
    std::vector<FormationSlotRow*> widgets;
    const PartyFormationView* parts = view.get();
    if (parts == nullptr)
        return widgets;
    if (modeFlag) {
        const auto& n1 = parts->numberedGroup1;
        const auto& n2 = parts->numberedGroup2;
        // These are the first two places of parties 1, 2 and 3; numberedGroup2 holds party 2 at 0
        // to 3 and party 3 at 4 to 7. The loop below adds the last two places of each party, so
        // with three groups an index means the same place as in the normal layout.
        widgets = {At(n1, 0), At(n1, 1), At(n2, 0), At(n2, 1), At(n2, 4), At(n2, 5)};
        const std::array<std::pair<const std::vector<eng::Ref<FormationSlotRow>>*, std::size_t>, 3> rest{
            std::pair{&n1, std::size_t{2}}, std::pair{&n2, std::size_t{2}}, std::pair{&n2, std::size_t{6}}};
        for (std::int32_t n = 0; n < groups && n < 3; ++n) {
            const auto& [list, first] = rest[static_cast<std::size_t>(n)];
            widgets.push_back(At(*list, first));
            widgets.push_back(At(*list, first + 1));
        }
        return widgets;
    }
    // The order runs across the parties, first halves before second halves. With two groups,
    // indexes 0 and 1 are party 1's first two places, 2 and 3 party 2's first two, 4 and 5 party
    // 1's last two, and 6 and 7 party 2's last two. More than three groups count as three.
    const std::int32_t count = std::min(groups, 3);
    for (std::size_t half : {std::size_t{0}, std::size_t{2}})
        for (std::int32_t n = 0; n < count; ++n) {
            const auto& list = parts->partySlots[static_cast<std::size_t>(n)];
            widgets.push_back(At(list, half));
            widgets.push_back(At(list, half + 1));
        }
    return widgets;
}

// Gives null for an index outside the candidates, which is how a row with no one to show is
// recognised; a candidate entry may also be null itself.
std::shared_ptr<OwnedCharacter> PartyFormationScreen::Member(std::int32_t index) const {
    if (index < 0 || index >= static_cast<std::int32_t>(candidates.size()))
        return nullptr;
    return candidates[static_cast<std::size_t>(index)];
}

// The 0 of an empty place is looked up like any other id, so it yields null as long as no
// candidate has the id 0.
std::shared_ptr<OwnedCharacter> PartyFormationScreen::FindMember(std::int32_t id) const {
    for (const std::shared_ptr<OwnedCharacter>& member : candidates)
        if (member != nullptr && member->GetId() == id)
            return member;
    return nullptr;
}

// Needs a view. An index outside the rows throws, while a null result means that the row exists in
// the list but its reference is not set.
FormationSlotRow* PartyFormationScreen::MemberRow(std::int32_t index) const {
    const auto& rows = view->memberRows;
    if (index < 0 || index >= static_cast<std::int32_t>(rows.size()))
        throw eng::IndexOutOfRangeException("PartyFormationScreen: no member row " + std::to_string(index));
    return rows[static_cast<std::size_t>(index)].get();
}

void PartyFormationScreen::UpdateMemberRows() {
    if (!view)
        return;
    const auto& rows = view->memberRows;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        FormationSlotRow* row = rows[i].get();
        if (row == nullptr)
            continue;
        const std::shared_ptr<OwnedCharacter> member = Member(static_cast<std::int32_t>(i));
        row->SetCharacter(member.get());
        // A member who is placed in a group loses the graphic in the list, so this method has to
        // run again after the formation changes.
        row->SetGraphicVisible(!IsInAnyGroup(member.get()));
        const eng::Ref<PartyFormationScreen> self(this);
        // The row is given its own index and hands it back on a click, so row, candidate and
        // cursorA all count alike.
        row->Setup(static_cast<std::int32_t>(i), [self](std::int32_t index) {
            if (self)
                self->OnMemberRowClicked(index);
        });
    }
}

void PartyFormationScreen::UpdateSlotRows() {
    if (!view)
        return;
    if (modeFlag) {
        UpdateNumberedSlotRows();
        return;
    }
    // Goes through all three parties whatever groupCount is, so a party that is not in use is
    // redrawn as well. A widget without a matching id is treated as an empty place.
    for (std::int32_t n = 1; n <= 3; ++n) {
        const SlotList& ids = n == 1 ? groupSlots1 : n == 2 ? groupSlots2 : groupSlots3;
        const auto& list = view->partySlots[static_cast<std::size_t>(n) - 1];
        for (std::size_t k = 0; k < list.size(); ++k)
            if (FormationSlotRow* widget = list[k].get())
                widget->SetCharacter(FindMember(k < ids.size() ? ids[k] : 0).get());
    }
}

void PartyFormationScreen::UpdateNumberedSlotRows() {
    for (std::size_t k = 0; k < view->numberedGroup1.size(); ++k)
        if (FormationSlotRow* widget = view->numberedGroup1[k].get())
            widget->SetCharacter(FindMember(k < groupSlots1.size() ? groupSlots1[k] : 0).get());
    // The widgets of parties 2 and 3 share one list, so their ids are joined in the same order.
    // With four ids in groupSlots2, widget 5 shows groupSlots3[1].
    SlotList later = groupSlots2;
    later.insert(later.end(), groupSlots3.begin(), groupSlots3.end());
    for (std::size_t k = 0; k < view->numberedGroup2.size(); ++k)
        if (FormationSlotRow* widget = view->numberedGroup2[k].get())
            widget->SetCharacter(FindMember(k < later.size() ? later[k] : 0).get());
}

void PartyFormationScreen::SetMemberRowsInteractable(bool on) {
    if (!view)
        return;
    for (const eng::Ref<FormationSlotRow>& row : view->memberRows)
        if (row)
            row->SetInteractable(on);
}

void PartyFormationScreen::SetSlotRowsInteractable(bool on) {
    if (!view)
        return;
    const auto apply = [on](const std::vector<eng::Ref<FormationSlotRow>>& list) {
        for (const eng::Ref<FormationSlotRow>& widget : list)
            if (widget)
                widget->SetInteractable(on);
    };
    if (modeFlag) {
        apply(view->numberedGroup1);
        apply(view->numberedGroup2);
        return;
    }
    for (const auto& list : view->partySlots)
        apply(list);
}

// Parties up to groupCount can be clicked and show their frame, the others neither: with two
// groups, party 3 is off. A count outside 1 to 3 turns off all of them. Numbered mode uses its
// whole layout regardless of the count.
void PartyFormationScreen::RefreshSlotAvailability() {
    if (!view)
        return;
    const auto apply = [](const std::vector<eng::Ref<FormationSlotRow>>& list, bool usable) {
        for (const eng::Ref<FormationSlotRow>& widget : list)
            if (widget) {
                widget->SetInteractable(usable);
                UiExtensions::SetObjectActive(widget->GetFrameObject(), usable);
            }
    };
    if (modeFlag) {
        apply(view->numberedGroup1, true);
        apply(view->numberedGroup2, true);
        return;
    }
    const bool known = groupCount >= 1 && groupCount <= 3;
    for (std::int32_t n = 0; n < 3; ++n)
        apply(view->partySlots[static_cast<std::size_t>(n)], known && n < groupCount);
}

// Clears both the places and the member rows, because the selection moves between the two lists
// and the row chosen next is the one that should stand out.
void PartyFormationScreen::ClearHighlights() {
    for (FormationSlotRow* widget : GetSlotWidgets(groupCount))
        if (widget != nullptr)
            widget->SetHighlighted(false);
    if (view)
        for (const eng::Ref<FormationSlotRow>& row : view->memberRows)
            if (row)
                row->SetHighlighted(false);
}

// Dereferences the view without a test, as ShowDetails does, so both may be called only when the
// screen has one.
void PartyFormationScreen::HideDetails() {
    UiExtensions::SetObjectActive(view->detailPanelA.get(), false);
    UiExtensions::SetObjectActive(view->detailPanelB.get(), false);
}

void PartyFormationScreen::ShowDetails(OwnedCharacter* character) {
    PartyFormationView& parts = *view;
    UiExtensions::SetObjectActive(parts.detailPanelA.get(), true);
    UiExtensions::SetObjectActive(parts.detailPanelB.get(), true);
    const auto label = [&parts](std::size_t k) { return parts.detailLabels[k].get(); };
    ShowRecord(character, parts.detailDisplay.get(), label(0), label(1), label(2), label(3), label(4),
               label(5), label(6), label(7));
    // No rule of this game hides the third detail group: it shows for every member.
    for (eng::Component* part :
         {static_cast<eng::Component*>(parts.captionC.get()),
          static_cast<eng::Component*>(parts.captionD.get()), static_cast<eng::Component*>(label(4)),
          static_cast<eng::Component*>(label(5))})
        UiExtensions::SetComponentActive(part, true);
}

// Moves the member cursor to a row and shows that member. The index must name an existing member
// row, or MemberRow throws; a row with no candidate behind it is allowed and just hides the
// details.
void PartyFormationScreen::SelectMember(std::int32_t index) {
    ClearHighlights();
    if (cursorA)
        cursorA->SetIndex(index);
    const std::shared_ptr<OwnedCharacter> member = Member(index);
    FormationSlotRow* row = MemberRow(index);
    if (row != nullptr) {
        row->SetHighlighted(true);
        FollowRow(row, cursorA.get());
    }
    // A placed member's details are hidden here, in line with the graphic that UpdateMemberRows
    // takes away from the row; they can be seen by selecting the place.
    if (member == nullptr || IsInAnyGroup(member.get()))
        HideDetails();
    else
        ShowDetails(member.get());
}

void PartyFormationScreen::SelectSlot(std::int32_t index) {
    ClearHighlights();
    // Selecting a place takes the focus from the member list. With cursorA switched off,
    // OnMemberRowClicked treats the next click on a member row as a move, not as a choice.
    UiExtensions::SetComponentActive(cursorB.get(), true);
    UiExtensions::SetComponentActive(cursorA.get(), false);
    if (cursorB)
        cursorB->SetIndex(index);
    const std::vector<FormationSlotRow*> widgets = GetSlotWidgets(groupCount);
    // at() throws for an index beyond the list, and a negative index becomes a huge one and throws
    // too. A null entry is within range and merely gets no highlight.
    FormationSlotRow* widget = widgets.at(static_cast<std::size_t>(index));
    if (widget != nullptr)
        widget->SetHighlighted(true);
    const std::shared_ptr<OwnedCharacter> member = FindMember(GetSlot(groupCount, index));
    // A place shows its member's details although the member is placed.
    if (member != nullptr)
        ShowDetails(member.get());
    else
        HideDetails();
    FollowRow(widget, cursorB.get());
}

// Sets the screen up for the state being entered. A state without a case, such as
// kSwapMemberClick, changes nothing here and so keeps the callbacks bound by the page before it.
void PartyFormationScreen::EnterState(std::int32_t state) {
    switch (state) {
        case kIdleState:
            EnterReset();
            break;
        case kChooseSlot:
        case kSwap:
        case kPlace:
            EnterSlotPage(state);
            break;
        case kChooseMember:
        case kReplace:
            EnterMemberPage(state);
            break;
        // The wait states follow kReplace and kSwap and go on using the callbacks those pages
        // bound. They turn the close button on because EnterInspect turns it off and a return may
        // lead here.
        case kMemberWait:
        case kSlotWait:
            EnableCloseButton(true);
            break;
        case kInspect:
            EnterInspect();
            break;
        case kConfirm:
            EnterConfirm();
            break;
        default:
            break;
    }
}

// Empties the formation and sends both walking cursors back to the first row. Callbacks and the
// candidates are left as they are.
void PartyFormationScreen::EnterReset() {
    if (view)
        for (FormationSlotRow* row : view->AllRows())
            if (row != nullptr)
                row->SetGraphicVisible(false);
    if (cursorA)
        cursorA->SetIndex(0);
    if (cursorB)
        cursorB->SetIndex(0);
    slotCount = 0;
    // Each list gets its full length of zeros, not zero length, so every place has an entry to
    // read or overwrite.
    for (SlotList* row : {&groupSlots1, &groupSlots2, &groupSlots3})
        row->assign(kSlotsPerGroup, 0);
}

void PartyFormationScreen::EnableCloseButton(bool on) {
    if (view && view->closeButton && view->closeButton->button)
        view->closeButton->button->set_enabled(on);
}

// Serves three states that differ in what choosing a place does: kChooseSlot marks it, kSwap swaps
// it with the marked one, and kPlace puts the picked member there.
void PartyFormationScreen::EnterSlotPage(std::int32_t state) {
    if (!view)
        return;
    // A new page is made on every entry and replaces the last one. It takes the widgets for the
    // current groupCount, so their positions are valid slot indexes.
    slotPage_ = std::make_shared<FormationSlotPage>(this, GetSlotWidgets(groupCount));
    UiExtensions::SetComponentActive(cursorA.get(), false);
    UiExtensions::SetComponentActive(cursorB.get(), true);
    for (MenuCursor* cursor : {cursorA.get(), cursorB.get()})
        if (cursor != nullptr)
            cursor->SetDimmed(false);
    // The marker is hidden only when the choice starts afresh. In kSwap and kPlace it must stay
    // visible, as it shows the first pick that the next click will complete.
    if (state == kChooseSlot)
        UiExtensions::SetComponentActive(cursorC.get(), false);
    // In kPlace a member is already picked and a place has to follow, so the member rows do not
    // take clicks.
    SetMemberRowsInteractable(state != kPlace);
    RefreshSlotAvailability();
    // The callbacks hold the page weakly. A shared pointer would keep a replaced page alive and
    // answering; this way a callback left over from it does nothing.
    const std::weak_ptr<FormationSlotPage> page = slotPage_;
    const auto onPage = [page](void (FormationSlotPage::*handler)(std::int32_t)) {
        return [page, handler](std::int32_t index) {
            if (const std::shared_ptr<FormationSlotPage> live = page.lock())
                ((*live).*handler)(index);
        };
    };
    const auto& widgets = slotPage_->widgets();
    for (std::size_t i = 0; i < widgets.size(); ++i)
        if (FormationSlotRow* widget = widgets[i].get())
            widget->Setup(static_cast<std::int32_t>(i), onPage(&FormationSlotPage::OnSlotClicked));
    slotSelected_ = onPage(&FormationSlotPage::SelectSlot);
    // In kPlace memberSelected_ keeps its former target, since the member rows are not
    // interactable there.
    if (state != kPlace) {
        const std::int32_t next = state == kChooseSlot ? kChooseMember : kSwapMemberClick;
        memberSelected_ = [page, next](std::int32_t index) {
            if (const std::shared_ptr<FormationSlotPage> live = page.lock())
                live->FocusMember(index, next);
        };
    }
    onSelect = onPage(state == kChooseSlot ? &FormationSlotPage::MarkSlot
                      : state == kSwap     ? &FormationSlotPage::SwapWithMarked
                                           : &FormationSlotPage::PlacePicked);
    onAltAction = [page] {
        if (const std::shared_ptr<FormationSlotPage> live = page.lock())
            live->Confirm();
    };
    onAltIndexAction = onPage(&FormationSlotPage::InspectSlot);
    ShowGroupCovers(groupCount, view->partyCovers[0].get(), view->partyCovers[1].get(),
                    view->partyCovers[2].get());
    UpdateMemberRows();
    UpdateSlotRows();
    slotCount = groupCount * kSlotsPerGroup;
    // Selects again the place on which cursorB stands, so the highlight and details match after
    // any change of state. It has to come after slotSelected_ is bound and the rows are redrawn.
    slotSelected_(cursorB ? cursorB->Index() : 0);
    // kSwap only does the setting up; the screen then waits for the second place in kSlotWait,
    // which binds nothing of its own.
    if (state == kSwap)
        RequestState(kSlotWait);
    EnableCloseButton(true);
}

// Serves two states: in kChooseMember the member is picked first and a place follows, while in
// kReplace a place is already marked and the chosen member goes straight into it.
void PartyFormationScreen::EnterMemberPage(std::int32_t state) {
    if (!view)
        return;
    UiExtensions::SetComponentActive(cursorA.get(), true);
    UiExtensions::SetComponentActive(cursorB.get(), false);
    for (MenuCursor* cursor : {cursorA.get(), cursorB.get()})
        if (cursor != nullptr)
            cursor->SetDimmed(false);
    // In kReplace the marker has to stay, both for the player and because PlaceMemberInMarkedSlot
    // reads the target place from cursorC.
    if (state == kChooseMember)
        UiExtensions::SetComponentActive(cursorC.get(), false);
    SetMemberRowsInteractable(true);
    SetSlotRowsInteractable(true);
    const eng::Ref<PartyFormationScreen> self(this);
    const auto onScreen = [self](void (PartyFormationScreen::*handler)(std::int32_t)) {
        return [self, handler](std::int32_t index) {
            if (self)
                (self.get()->*handler)(index);
        };
    };
    memberSelected_ = onScreen(&PartyFormationScreen::SelectMember);
    const std::int32_t focusState = state == kChooseMember ? kChooseSlot : kReplace;
    // In kChooseMember a click on a place moves cursorB there and asks for kChooseSlot, whose
    // entry then selects the place under cursorB.
    slotSelected_ = [self, focusState](std::int32_t index) {
        if (self)
            self->FocusSlot(index, focusState);
    };
    onSelect = onScreen(state == kChooseMember ? &PartyFormationScreen::PickMember
                                               : &PartyFormationScreen::PlaceMemberInMarkedSlot);
    onAltIndexAction = [self](std::int32_t index) {
        if (self)
            self->Inspect(self->Member(index));
    };
    onAltAction = [self] {
        if (self)
            self->ConfirmFormation();
    };
    // Restores highlight, cursor and details for the row on which cursorA was left, or the first
    // row without a cursor.
    memberSelected_(cursorA ? cursorA->Index() : 0);
    EnableCloseButton(true);
    if (state == kReplace)
        RequestState(kMemberWait);
    UpdateMemberRows();
    UpdateSlotRows();
}

void PartyFormationScreen::FocusSlot(std::int32_t index, std::int32_t state) {
    if (cursorB)
        cursorB->SetIndex(index);
    RequestState(state);
}

// Takes a member as the first half of a placement. An empty row or a member who already has a
// place is refused, which keeps one member from being placed twice.
void PartyFormationScreen::PickMember(std::int32_t index) {
    const std::shared_ptr<OwnedCharacter> member = Member(index);
    if (member == nullptr || IsInAnyGroup(member.get())) {
        PlaySe(kRefusalSound);
        return;
    }
    PlaySe(kConfirmSound);
    // The marker stays on the picked member's row while the place is chosen; entering kPlace does
    // not hide it.
    FollowRow(MemberRow(index), cursorC.get());
    RequestState(kPlace);
    UiExtensions::SetComponentActive(cursorC.get(), true);
    pickedId_ = member->GetId();
    pickedFromMembers_ = true;
}

// Completes a choice that began with a place. The same refusals as in PickMember apply, and a
// refusal leaves the marked place waiting for another member.
void PartyFormationScreen::PlaceMemberInMarkedSlot(std::int32_t index) {
    const std::shared_ptr<OwnedCharacter> member = Member(index);
    if (member == nullptr || IsInAnyGroup(member.get())) {
        PlaySe(kRefusalSound);
        return;
    }
    PlaySe(kConfirmSound);
    // The marked place's former member is overwritten and so leaves the formation.
    SetSlot(groupCount, cursorC ? cursorC->Index() : 0, member->GetId());
    UiExtensions::SetComponentActive(cursorC.get(), false);
    // Entering kChooseMember redraws the member rows and places from the changed lists, so nothing
    // needs to be redrawn here.
    RequestState(kChooseMember);
}

// Keeps the character in chosenCharacter, where OpenMemberWindow picks it up once the inspect
// state has been entered. An empty row or place gives null and is refused without a change of
// state.
void PartyFormationScreen::Inspect(std::shared_ptr<OwnedCharacter> character) {
    chosenCharacter = std::move(character);
    if (chosenCharacter == nullptr) {
        PlaySe(kRefusalSound);
        return;
    }
    PlaySe(kConfirmSound);
    RequestState(kInspect);
}

// In normal mode the check covers groupCount and the formation is handed over at once. Numbered
// mode checks with 1 instead and asks the player first through kConfirm.
void PartyFormationScreen::ConfirmFormation() {
    if (!modeFlag && IsAvailable(groupCount)) {
        PlaySe(kConfirmSound);
        HandBack();
    } else if (modeFlag && IsAvailable(1)) {
        PlaySe(kConfirmSound);
        RequestState(kConfirm);
    } else {
        PlaySe(kRefusalSound);
    }
}

void PartyFormationScreen::HandBack() {
    // Copies: entering state 0 clears the screen's own rows in this same call.
    const SlotList first = groupSlots1;
    const SlotList second = groupSlots2;
    const SlotList third = groupSlots3;
    if (onConfirm) {
        // The callback is copied before the call because the owner may replace onConfirm from
        // inside it, for example through Setup, and a std::function must not be overwritten while
        // it runs.
        const ConfirmCallback callback = onConfirm;
        callback(first, second, third);
    }
    SetState(kIdleState);
}

void PartyFormationScreen::EnterConfirm() {
    // A popup that is still shown is used again, so entering the state twice does not stack a
    // second one on top.
    if (!confirmPopup_ || !confirmPopup_->shown())
        confirmPopup_ =
            PrefabFactory::HasInstance() ? PrefabFactory::Instance()->Create<ButtonPopup>() : nullptr;
    ButtonPopup* popup = confirmPopup_.get();
    if (popup == nullptr)
        return;  // the factory named the part it lacks
    popup->ShowMessage("");
    // The message part is switched off; the question stands in the caption alone.
    popup->SetMessageActive(false);
    popup->SetCaption(FormationText(kConfirmCaptionKey));
    const eng::Ref<PartyFormationScreen> self(this);
    // Yes is the second button and No the first, so the order of these calls says nothing about
    // their position.
    popup->SetSecondButton(FormationText(MessageKeys::At(MessageKeys::Yes)), [self] {
        if (self)
            self->ConfirmYes();
    });
    popup->SetFirstButton(FormationText(MessageKeys::At(MessageKeys::No)), [self] {
        if (self)
            self->ConfirmNo();
    });
    popup->ShowAndLock();
}

void PartyFormationScreen::CloseConfirmPopup() {
    if (ButtonPopup* popup = confirmPopup_.get())
        popup->HideAndDestroy();
    // Dropping the reference makes the next EnterConfirm create a new popup instead of asking the
    // destroyed one whether it is shown.
    confirmPopup_ = nullptr;
}

void PartyFormationScreen::ConfirmYes() {
    // The popup locks input through ShowAndLock, so it is closed before the owner's callback runs
    // in HandBack.
    CloseConfirmPopup();
    HandBack();
}

void PartyFormationScreen::ConfirmNo() {
    CloseConfirmPopup();
    // The lists are untouched, so the player goes on with the same formation in the state that led
    // to the question.
    RequestState(previousState);
}

// Hides the screen's panel and disables closing while the member window is in front.
// ReturnToPrevious shows the panel again, and the entry of a page or wait state turns the close
// button back on.
void PartyFormationScreen::EnterInspect() {
    if (view)
        UiExtensions::SetObjectActive(view->screenPanel.get(), false);
    EnableCloseButton(false);
    const eng::Ref<PartyFormationScreen> self(this);
    StartCoroutine(InvokeThenYield([self] {
        if (self)
            self->OpenMemberWindow();
    }));
}

void PartyFormationScreen::OpenMemberWindow() {
    MemberStatusWindow* window = memberWindow.get();
    if (window == nullptr)
        return;
    // The character is set before Open so that the status page has someone to show when it
    // appears.
    window->SetCharacter(chosenCharacter, 0);
    const eng::Ref<PartyFormationScreen> self(this);
    window->Open(kStatusPage, [self] {
        if (self)
            self->OnMemberWindowClosed();
    });
}

void PartyFormationScreen::OnMemberWindowClosed() {
    const eng::Ref<PartyFormationScreen> self(this);
    // The return goes through a coroutine, like the opening, instead of running directly inside
    // the window's close callback.
    StartCoroutine(InvokeThenYield([self] {
        if (self)
            self->ReturnToPrevious();
    }));
}

void PartyFormationScreen::ReturnToPrevious() {
    if (view)
        UiExtensions::SetObjectActive(view->screenPanel.get(), true);
    RequestState(previousState);
}

// Inspects the row under whichever cursor leads the current state: in state 4 that is cursorA, in
// state 6 cursorB. Idle, inspect and confirm match neither range, so the button does nothing
// there.
void PartyFormationScreen::OnDetailButton() {
    const std::int32_t state = CurrentState();
    if (!onAltIndexAction)
        return;
    if (state >= kChooseMember && state <= kMemberWait)
        onAltIndexAction(cursorA ? cursorA->Index() : 0);
    else if (state == kChooseSlot || (state >= kReplace && state <= kPlace))
        onAltIndexAction(cursorB ? cursorB->Index() : 0);
}

// The slot page binds this to its own Confirm and the member page to ConfirmFormation; before
// either has been entered it may be unbound.
void PartyFormationScreen::OnConfirmButton() {
    if (onAltAction)
        onAltAction();
}

void PartyFormationScreen::OnCloseButton() {
    if (onCancel)
        onCancel();
}

void PartyFormationScreen::OnMemberRowClicked(std::int32_t index) {
    MenuCursor* cursor = cursorA.get();
    // The first click on a row moves the cursor and the second one chooses. With cursorA on row 3,
    // a click on 3 calls onSelect(3) and a click on 5 calls memberSelected_(5). The cursor must
    // also be active, because on a slot page it is hidden but still holds its old index.
    if (cursor != nullptr && cursor->isActiveAndEnabled() && index == cursor->Index()) {
        if (onSelect)
            onSelect(index);
        return;
    }
    // The sound belongs to the move only; PickMember and PlaceMemberInMarkedSlot play their own,
    // which may be the refusal.
    PlaySe(kConfirmSound);
    if (memberSelected_)
        memberSelected_(index);
}

}  // namespace game
