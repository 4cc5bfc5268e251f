/*
 * Tells the engine's component copiers which members of the member command page's components to
 * carry over when the page is instantiated from its prefab. The one public function does its work
 * once per process: it registers the shared widgets and member panels first, then the command
 * parts, the list parts and the screen itself. Each RegisterParts call names a component type, a
 * function for plain settings (or an empty one) and pointers to the members that refer to parts. A
 * member that is not named in a call is not covered by it, so a new prefab reference has to be
 * added here too.
 */
#include "game/menu/party/MemberCommandPrefabCopies.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/menu/lists/MemberPanelParts.h"
#include "game/menu/lists/SortKindPopup.h"
#include "game/menu/owned/MemberPanel.h"
#include "game/menu/owned/OwnedPrefabCopies.h"
#include "game/menu/party/CommandEntryList.h"
#include "game/menu/party/CommandRowView.h"
#include "game/menu/party/CommandWindowView.h"
#include "game/menu/party/CompactEntryListPanel.h"
#include "game/menu/party/EntryListView.h"
#include "game/menu/party/EntryListWindowView.h"
#include "game/menu/party/KeyGuidePair.h"
#include "game/menu/party/KindAssignScreen.h"
#include "game/menu/party/KindCell.h"
#include "game/menu/party/KindEntryRow.h"
#include "game/menu/party/KindListScreen.h"
#include "game/menu/party/KindListView.h"
#include "game/menu/party/MemberCommandMenu.h"
#include "game/menu/party/MemberCommandScreen.h"
#include "game/menu/party/MemberStatusPanel.h"
#include "game/menu/party/MemberStatusView.h"
#include "game/menu/party/PartyMemberRow.h"
#include "game/menu/party/PartyTargetPicker.h"
#include "game/ui/widgets/CharacterIconList.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/InterfacePrefabCopies.h"
#include "game/ui/widgets/KeyGuideEntry.h"
#include "game/ui/widgets/RecyclingListView.h"
#include "game/ui/widgets/UiComponentRef.h"

namespace game {

namespace {
using eng::ComponentCopiers;

// The views of the two entry lists: the shared parts, and the window's second part, arrows and placeholder
// or the compact view's header.
template <class View, class... Extra>
void RegisterEntryView(Extra... extra) {
    // The pack puts a view's own member pointers after the nine shared ones, so both entry views
    // go through one call. View must declare all nine names; a type lacking one fails to compile
    // rather than losing a part at run time.
    ComponentCopiers::RegisterParts<View>({}, &View::root, &View::headerButton, &View::headerCaption,
                                          &View::description, &View::valueCaption, &View::valueText,
                                          &View::emptyText, &View::scroll, &View::cursorParent, extra...);
}

// The command menu, its window and rows; the status block and its view.
void RegisterCommandParts() {
    ComponentCopiers::RegisterParts<CommandWindowView>(
        {}, &CommandWindowView::headerA, &CommandWindowView::headerB, &CommandWindowView::partC,
        &CommandWindowView::title, &CommandWindowView::number, &CommandWindowView::caption,
        &CommandWindowView::cursorParent);
    ComponentCopiers::RegisterParts<CommandRowView>({}, &CommandRowView::label, &CommandRowView::anchor,
                                                    &CommandRowView::dimmedAnchor);
    // The callbacks and state are left out on purpose of this list: a copied menu starts with
    // state at its initializer 0 and reads no input until the screen's EnterCommands sets it to
    // kBrowsing. rows is a vector of references and is passed in the same way as the single ones.
    ComponentCopiers::RegisterParts<MemberCommandMenu>(
        {}, &MemberCommandMenu::window, &MemberCommandMenu::entryLabel, &MemberCommandMenu::rows);
    ComponentCopiers::RegisterParts<MemberStatusView>(
        {}, &MemberStatusView::reservedPart, &MemberStatusView::recordNameLabel,
        &MemberStatusView::recordNameExtra, &MemberStatusView::nameLabel, &MemberStatusView::hpCaption,
        &MemberStatusView::hpSeparator, &MemberStatusView::currentHp, &MemberStatusView::maxHp,
        &MemberStatusView::mpCaption, &MemberStatusView::mpSeparator, &MemberStatusView::currentMp,
        &MemberStatusView::labelList1, &MemberStatusView::labelList2, &MemberStatusView::maxMp,
        &MemberStatusView::firstValueCaption, &MemberStatusView::firstValue,
        &MemberStatusView::cappedValueCaption, &MemberStatusView::cappedValue, &MemberStatusView::frame,
        &MemberStatusView::switchPart, &MemberStatusView::linkedItemLabel);
    ComponentCopiers::RegisterParts<MemberStatusPanel>(
        {}, &MemberStatusPanel::view, &MemberStatusPanel::iconList, &MemberStatusPanel::animatorA,
        &MemberStatusPanel::animatorB, &MemberStatusPanel::conditionDisplay);
}

// The entry lists (their rows and cursors are made when they are set up), the picker's rows, the sort popup
// with its rows (a row's kind is a setting), the guide pair and the option list and page.
void RegisterListParts() {
    // These four members exist for the window view but are not among the shared nine, so they
    // travel through the pack. The compact view below passes just its header.
    RegisterEntryView<EntryListWindowView>(&EntryListWindowView::partB, &EntryListWindowView::upArrow,
                                           &EntryListWindowView::downArrow,
                                           &EntryListWindowView::placeholder);
    RegisterEntryView<EntryListView>(&EntryListView::header);
    ComponentCopiers::RegisterParts<CommandEntryList>({}, &CommandEntryList::view, &CommandEntryList::extra);
    ComponentCopiers::RegisterParts<CompactEntryListPanel>({}, &CompactEntryListPanel::view,
                                                           &CompactEntryListPanel::extra);
    ComponentCopiers::RegisterParts<PartyMemberRow>({}, &PartyMemberRow::panel, &PartyMemberRow::anchor);
    // The picker's targets and its decide, cancel and guide callbacks are not named, because the
    // screen's EnterPicker opens the picker with fresh data and assigns them for each visit.
    ComponentCopiers::RegisterParts<PartyTargetPicker>({}, &PartyTargetPicker::rows);
    // kind is a plain value and not a reference to a part, so it needs a function that assigns it.
    // Without this a copied row would keep its default kind, whatever the prefab's row was set to.
    ComponentCopiers::RegisterParts<SortKindRow>(
        [](const SortKindRow& original, SortKindRow& copy) { copy.kind = original.kind; },
        &SortKindRow::label, &SortKindRow::anchor);
    ComponentCopiers::RegisterParts<SortKindPopup>({}, &SortKindPopup::frame, &SortKindPopup::caption,
                                                   &SortKindPopup::description, &SortKindPopup::rows);
    ComponentCopiers::RegisterParts<KeyGuidePair>({}, &KeyGuidePair::first, &KeyGuidePair::second);
    // The option list's entries and its handlers are absent here: the screen fills the list
    // through Open and attaches the handlers on entering its options state.
    ComponentCopiers::RegisterParts<KindListScreen>({}, &KindListScreen::description, &KindListScreen::view);
    ComponentCopiers::RegisterParts<KindListView>(
        {}, &KindListView::scroll, &KindListView::cursorParent, &KindListView::description,
        &KindListView::upArrow, &KindListView::downArrow, &KindListView::costCaption, &KindListView::costText,
        &KindListView::noDescriptionMark, &KindListView::descriptionPanel, &KindListView::cursorWatcher);
    ComponentCopiers::RegisterParts<KindCell>({}, &KindCell::nameLabel, &KindCell::usableMark,
                                              &KindCell::heldMark, &KindCell::button, &KindCell::anchor,
                                              &KindCell::alternateAnchor);
    ComponentCopiers::RegisterParts<KindEntryRow>(
        {}, &KindEntryRow::nameLabel, &KindEntryRow::valueText, &KindEntryRow::countText,
        &KindEntryRow::valueCaption, &KindEntryRow::countCaption, &KindEntryRow::extraCaption,
        &KindEntryRow::completeMark, &KindEntryRow::cursorAnchor, &KindEntryRow::button);
    // The page's states are not copied either. The screen asks HasStates before the first opening
    // and calls Setup when there are none, so a fresh copy builds its own.
    ComponentCopiers::RegisterParts<KindAssignScreen>(
        {}, &KindAssignScreen::header, &KindAssignScreen::captionA, &KindAssignScreen::captionB,
        &KindAssignScreen::description, &KindAssignScreen::holderMark, &KindAssignScreen::ruleMark,
        &KindAssignScreen::headerAnchor, &KindAssignScreen::headerButton, &KindAssignScreen::costCaption,
        &KindAssignScreen::costText, &KindAssignScreen::valueCaption, &KindAssignScreen::valueText,
        &KindAssignScreen::rows);
}
}  // namespace

// Needs to run before the page is first instantiated. Further calls cost one check and register
// nothing again.
void RegisterMemberCommandPrefabCopiers() {
    // A function-local static is initialised on the first call alone, and the language makes
    // concurrent first calls wait for it. That gives the once-per-process rule without a separate
    // flag.
    static const bool registered = [] {
        RegisterInterfacePrefabCopiers();
        owned::RegisterOwnedPrefabCopiers();
        RegisterCommandParts();
        RegisterListParts();
        // The screen's parts are its prefab's; its states, guide and memory are made when it is set up.
        ComponentCopiers::RegisterParts<MemberCommandScreen>(
            {}, &MemberCommandScreen::switchGuide, &MemberCommandScreen::commandMenu,
            &MemberCommandScreen::statusPanel, &MemberCommandScreen::entryList,
            &MemberCommandScreen::compactList, &MemberCommandScreen::targetPicker,
            &MemberCommandScreen::optionList, &MemberCommandScreen::optionPage,
            &MemberCommandScreen::sortMenu);
        // The value carries no result; it exists so that the static has something to hold, and the
        // cast below keeps the unused variable from raising a warning.
        return true;
    }();
    (void)registered;
}

}  // namespace game
