/*
 * Registers, type by type, what a copied menu component receives from its prefab original. A
 * registration lists pointers to the members that refer to parts and, where a type also has plain
 * settings, supplies a function that assigns them from the original to the copy. Handlers and
 * other run-time state stay out of the lists, to be bound on the copy itself. The page helpers are
 * local to this code and are reached through RegisterOwnedPrefabCopiers, which runs them once,
 * after the shared interface registrations. The compiler does not report a member missing from a
 * list, so a new prefab field needs an entry here as well as in its class.
 */
#include "game/menu/owned/OwnedPrefabCopies.h"

#include "engine/anim/Animator.h"
#include "engine/anim/PositionConstraint.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/items/EquipParameterPane.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "game/menu/lists/MemberPanelParts.h"
#include "game/menu/lists/PageIndicator.h"
#include "game/menu/owned/ChoiceLabel.h"
#include "game/menu/owned/ChoiceRow.h"
#include "game/menu/owned/CommandListPanel.h"
#include "game/menu/owned/CommandRowView.h"
#include "game/menu/owned/InfoTextPanel.h"
#include "game/menu/owned/ItemDetailPager.h"
#include "game/menu/owned/ItemMenuScreen.h"
#include "game/menu/owned/ItemParameterPanel.h"
#include "game/menu/owned/ItemTargetPicker.h"
#include "game/menu/owned/KeyPickListView.h"
#include "game/menu/owned/KeySaveFlow.h"
#include "game/menu/owned/KeySaveFlowParts.h"
#include "game/menu/owned/ListScreenBase.h"
#include "game/menu/owned/MemberPanel.h"
#include "game/menu/owned/MemberStatusBlock.h"
#include "game/menu/owned/MenuHelpWindow.h"
#include "game/menu/owned/OwnedItemListPanel.h"
#include "game/menu/owned/PartySplitEntry.h"
#include "game/menu/owned/PartySplitEntryView.h"
#include "game/menu/owned/PartySplitScreen.h"
#include "game/menu/owned/PartySplitView.h"
#include "game/menu/owned/PlayStatsOverlay.h"
#include "game/menu/owned/RecordRowView.h"
#include "game/menu/owned/SaveScreen.h"
#include "game/menu/owned/SaveSlotList.h"
#include "game/menu/owned/SaveSlotPopup.h"
#include "game/menu/owned/SaveSlotRow.h"
#include "game/menu/owned/SaveSlotRowView.h"
#include "game/menu/owned/YesNoPanel.h"
#include "game/ui/managers/ItemRowView.h"
#include "game/ui/managers/PlayRecordRow.h"
#include "game/ui/widgets/CharacterIconList.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/InterfacePrefabCopies.h"
#include "game/ui/widgets/KeyGuideEntry.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/RecyclingListView.h"
#include "game/ui/widgets/ScrollViewBase.h"
#include "game/ui/widgets/UiComponentRef.h"
#include "game/ui/widgets/ValueListEntry.h"

namespace game::owned {

namespace {
using eng::ComponentCopiers;

// The item page: the screen's parts with its help window and key-item pager, the command bar with its placed
// rows, options, cursors and info panel (a row's click index is a setting, its action is bound by the bar),
// the owned list's texts, list view, scroll marks and cursors (its handlers and rows' records are run-time
// state), and the picker with its header row and member panels (its popup is made when it first asks).
void RegisterItemPage() {
    // The later registrations follow this shape: the template argument names the component type,
    // the first argument deals with values, and the rest are member pointers. A member pointer
    // names a field of the class, not of one object, so one list serves whichever original and
    // copy come later. The function captures nothing and can still be called after this helper has
    // returned.
    ComponentCopiers::RegisterParts<ItemMenuScreen>(
        [](const ItemMenuScreen& original, ItemMenuScreen& copy) {
            // A plain value, so it is assigned by hand instead of being listed as a part. Without
            // this line, an original set differently from the class default would give a copy left
            // at that default.
            copy.keyItemsOpenDetail = original.keyItemsOpenDetail;
        },
        &ItemMenuScreen::commandList, &ItemMenuScreen::itemList, &ItemMenuScreen::picker,
        &ItemMenuScreen::helpWindow, &ItemMenuScreen::detailPanel);
    // The empty braces supply no settings function. A plain value added to this class later needs
    // a function here before it can follow the listed parts.
    ComponentCopiers::RegisterParts<MenuHelpWindow>({}, &MenuHelpWindow::helpText, &MenuHelpWindow::frame,
                                                    &MenuHelpWindow::root, &MenuHelpWindow::firstHeader,
                                                    &MenuHelpWindow::secondHeader, &MenuHelpWindow::caption);
    // ItemParameterPanel and PageIndicator have registrations of their own just below, so a change
    // to their fields belongs there and not in this list.
    ComponentCopiers::RegisterParts<ItemDetailPager>(
        {}, &ItemDetailPager::nameLabel, &ItemDetailPager::emptyPageMessage, &ItemDetailPager::pageContainer,
        &ItemDetailPager::parameterPanel, &ItemDetailPager::indicator, &ItemDetailPager::animatorA,
        &ItemDetailPager::animatorB);
    ComponentCopiers::RegisterParts<ItemParameterPanel>({}, &ItemParameterPanel::rows,
                                                        &ItemParameterPanel::animator);
    ComponentCopiers::RegisterParts<lists::PageIndicator>(
        {}, &lists::PageIndicator::decorations, &lists::PageIndicator::currentText,
        &lists::PageIndicator::totalText, &lists::PageIndicator::separatorText,
        &lists::PageIndicator::forwardArrow, &lists::PageIndicator::backwardArrow,
        &lists::PageIndicator::backwardKeys, &lists::PageIndicator::forwardKeys);
    // The row prefabs are listed next to the placed rows and options, so the copy is given what
    // new rows are made from as well as the rows that already stand in the layout.
    ComponentCopiers::RegisterParts<CommandListPanel>(
        {}, &CommandListPanel::layout, &CommandListPanel::description, &CommandListPanel::placedRows,
        &CommandListPanel::placedOptions, &CommandListPanel::commandRowPrefab,
        &CommandListPanel::optionRowPrefab, &CommandListPanel::descriptionWindow,
        &CommandListPanel::mainCursor, &CommandListPanel::subCursor);
    ComponentCopiers::RegisterParts<InfoTextPanel>({}, &InfoTextPanel::label, &InfoTextPanel::emptyMarker);
    // Only the index inside click is assigned. Assigning the whole click object would also hand
    // over whatever action the original row had bound, and a press on the copy could then reach
    // the wrong bar.
    ComponentCopiers::RegisterParts<CommandRowView>(
        [](const CommandRowView& original, CommandRowView& copy) { copy.click.index = original.click.index; },
        &CommandRowView::anchorA, &CommandRowView::anchorB, &CommandRowView::label);
    // These are the panel's public references. cursorParent and the two relays matter as much as
    // the visible parts, because Setup makes missing cursors under that parent and binds each
    // cursor to its relay. Private state such as rows_, cursor_ and rememberedSelect_ cannot be
    // named from here: if the original stood on row 5, this registration does not pass that row
    // on.
    ComponentCopiers::RegisterParts<OwnedItemListPanel>(
        {}, &OwnedItemListPanel::description, &OwnedItemListPanel::emptyMessage,
        &OwnedItemListPanel::listView, &OwnedItemListPanel::moreAbove, &OwnedItemListPanel::moreBelow,
        &OwnedItemListPanel::firstCursor, &OwnedItemListPanel::secondCursor,
        &OwnedItemListPanel::cursorParent, &OwnedItemListPanel::firstCursorRelay,
        &OwnedItemListPanel::secondCursorRelay);
    ComponentCopiers::RegisterParts<ItemTargetPicker>(
        [](const ItemTargetPicker& original, ItemTargetPicker& copy) {
            copy.confirmAltStyle = original.confirmAltStyle;
            copy.nobodyNotice = original.nobodyNotice;
        },
        &ItemTargetPicker::header, &ItemTargetPicker::headerRow, &ItemTargetPicker::memberPanels,
        &ItemTargetPicker::cursor, &ItemTargetPicker::memberCursors, &ItemTargetPicker::memberPanelPrefab);
    using rows::ItemRowView;
    // Both anchors are needed by lists with two cursors: while the owned item list picks a swap
    // partner, the first cursor rests on its row's markerAnchor and the second moves over the
    // rows.
    ComponentCopiers::RegisterParts<ItemRowView>({}, &ItemRowView::rowRoot, &ItemRowView::nameView,
                                                 &ItemRowView::countLabel, &ItemRowView::captionLabel,
                                                 &ItemRowView::kindValueLabel, &ItemRowView::kindCaptionLabel,
                                                 &ItemRowView::countFrame, &ItemRowView::kindMarker,
                                                 &ItemRowView::cursorAnchor, &ItemRowView::markerAnchor);
    // The click data here is held in value, not in index as on the command and save rows, so the
    // functions are not interchangeable between row types.
    ComponentCopiers::RegisterParts<RecordRowView>(
        [](const RecordRowView& original, RecordRowView& copy) { copy.click.value = original.click.value; },
        &RecordRowView::rowView);
    // No header above bears this type's name, yet naming its members needs the complete class. The
    // definition arrives through one of the other includes, so removing an include that seems
    // unused can break this registration; the same goes for ConditionDisplay.
    ComponentCopiers::RegisterParts<ItemHeaderRow>({}, &ItemHeaderRow::rowView,
                                                   &ItemHeaderRow::memberFrameParent);
    // The first and second groups mirror each other with five members each: a caption, the A, B
    // and C members and a value list. A field added to one group usually has a twin to list for
    // the other.
    ComponentCopiers::RegisterParts<MemberStatusBlock>(
        {}, &MemberStatusBlock::root, &MemberStatusBlock::nameLabel, &MemberStatusBlock::firstCaption,
        &MemberStatusBlock::firstA, &MemberStatusBlock::firstB, &MemberStatusBlock::firstC,
        &MemberStatusBlock::secondCaption, &MemberStatusBlock::secondA, &MemberStatusBlock::secondB,
        &MemberStatusBlock::secondC, &MemberStatusBlock::firstValueList, &MemberStatusBlock::secondValueList,
        &MemberStatusBlock::extraParts);
    // The animation's sprites are assets, shared by every copy.
    ComponentCopiers::RegisterParts<ConditionDisplay>(
        [](const ConditionDisplay& original, ConditionDisplay& copy) {
            // The frames go through the settings function and so name the same sprites in both
            // objects, while animatedImage, the image in the display, is listed as a part.
            copy.animationFrames = original.animationFrames;
            copy.ticksPerFrame = original.ticksPerFrame;
        },
        &ConditionDisplay::markerRow, &ConditionDisplay::animatedPart, &ConditionDisplay::markers,
        &ConditionDisplay::animatedImage);
    // conditionDisplay is only the link to the display. Its frames and ticksPerFrame come from the
    // ConditionDisplay registration above, so a copied panel needs both entries.
    ComponentCopiers::RegisterParts<MemberPanel>({}, &MemberPanel::statusBlock, &MemberPanel::conditionIcons,
                                                 &MemberPanel::conditionDisplay, &MemberPanel::firstEffect,
                                                 &MemberPanel::secondEffect);
}

// The save page: the screen, its slot list and overwrite popup (shared with the title's load panel), and a
// slot row with its view (the row's record is run-time state).
void RegisterSavePage() {
    // The row builder is the recipe's own function; the select and back actions are bound at run time.
    ComponentCopiers::RegisterParts<SaveSlotList>(
        [](const SaveSlotList& original, SaveSlotList& copy) {
            // The same function then serves the original and its copies, so a row builder must not
            // hold on to one particular list.
            copy.rowBuilder = original.rowBuilder;
            copy.bottomThreshold = original.bottomThreshold;
        },
        &SaveSlotList::frame, &SaveSlotList::rowParent, &SaveSlotList::upIndicator,
        &SaveSlotList::downIndicator, &SaveSlotList::cursorMark, &SaveSlotList::scrollView);
    ComponentCopiers::RegisterParts<SaveSlotPopup>({}, &SaveSlotPopup::row, &SaveSlotPopup::messageLabel,
                                                   &SaveSlotPopup::questionLabel, &SaveSlotPopup::noteLabel,
                                                   &SaveSlotPopup::options, &SaveSlotPopup::slotView,
                                                   &SaveSlotPopup::slotCaption);
    // The contents of the list and the popup are registered under their own types above, so
    // another panel that uses those two does not depend on this entry.
    ComponentCopiers::RegisterParts<SaveScreen>({}, &SaveScreen::root, &SaveScreen::list, &SaveScreen::popup);
    ComponentCopiers::RegisterParts<SaveSlotRow>(
        [](const SaveSlotRow& original, SaveSlotRow& copy) {
            // The number is taken over as it stands. Three copies of a row whose index is 0 each
            // start with 0, and they stay alike until other code numbers them.
            copy.clickTarget.index = original.clickTarget.index;
        },
        &SaveSlotRow::view);
    // One displayed value can span several labels: the play time has a caption, hours, a separator
    // and minutes. Each is a separate member and needs its own entry, since listing one does not
    // cover its neighbours.
    ComponentCopiers::RegisterParts<SaveSlotRowView>(
        {}, &SaveSlotRowView::thumbnail, &SaveSlotRowView::captionLabel, &SaveSlotRowView::numberFrame,
        &SaveSlotRowView::numberLabel, &SaveSlotRowView::leaderNameLabel, &SaveSlotRowView::valueCaptionLabel,
        &SaveSlotRowView::valueLabel, &SaveSlotRowView::locationLabel, &SaveSlotRowView::extraLabel,
        &SaveSlotRowView::playTimeCaptionLabel, &SaveSlotRowView::hoursLabel,
        &SaveSlotRowView::separatorLabel, &SaveSlotRowView::minutesLabel, &SaveSlotRowView::statusLabel,
        &SaveSlotRowView::memberDisplays, &SaveSlotRowView::frameObject, &SaveSlotRowView::cursorAnchor,
        &SaveSlotRowView::activeCursorAnchor, &SaveSlotRowView::dataPartA, &SaveSlotRowView::dataPartB,
        &SaveSlotRowView::emptyPart, &SaveSlotRowView::completionMark, &SaveSlotRowView::dateLabel,
        &SaveSlotRowView::timeLabel, &SaveSlotRowView::specialBadge, &SaveSlotRowView::secondSlotMark,
        &SaveSlotRowView::standardMark);
}

// The answer panels of the message window's questions: rows, labels and cursor are parts, a row's position
// a setting; the callbacks and a row's click action are set at run time.
void RegisterAnswerPanels() {
    ComponentCopiers::RegisterParts<ListScreenBase>({}, &ListScreenBase::canvasGroup, &ListScreenBase::rows,
                                                    &ListScreenBase::cursor);
    ComponentCopiers::RegisterParts<PlayStatsOverlay>({}, &PlayStatsOverlay::keyGuide,
                                                      &PlayStatsOverlay::rows);
    // canvasGroup, rows and cursor are named here again and not left to the ListScreenBase entry,
    // so a change to how those three are handled has to be considered in both places.
    ComponentCopiers::RegisterParts<YesNoPanel>({}, &YesNoPanel::canvasGroup, &YesNoPanel::rows,
                                                &YesNoPanel::cursor, &YesNoPanel::panelObject,
                                                &YesNoPanel::positionConstraint);
    ComponentCopiers::RegisterParts<ChoiceRow>(
        [](const ChoiceRow& original, ChoiceRow& copy) {
            // The row's own index and the click target's index are separate fields. Each is taken
            // from its counterpart, so the copy keeps both values even where they differ.
            copy.index = original.index;
            copy.clickTarget.index = original.clickTarget.index;
        },
        &ChoiceRow::label);
    ComponentCopiers::RegisterParts<ChoiceLabel>({}, &ChoiceLabel::cursorAnchor, &ChoiceLabel::text);
}

// The popups the UI scene's popup managers make: the event panel's save dialog (key form) with its parts, and
// the pick list.
void RegisterPopupPanels() {
    ComponentCopiers::RegisterParts<KeySaveFlowParts>(
        {}, &KeySaveFlowParts::titleLabel, &KeySaveFlowParts::slotList, &KeySaveFlowParts::confirmPanel,
        &KeySaveFlowParts::keyGuide, &KeySaveFlowParts::keyGuideHome, &KeySaveFlowParts::frameA,
        &KeySaveFlowParts::frameB);
    // The dialog reaches its labels, slot list and frames through parts, so a new piece of the
    // dialog is added to the KeySaveFlowParts list and not here.
    ComponentCopiers::RegisterParts<KeySaveFlow>({}, &KeySaveFlow::parts);
    ComponentCopiers::RegisterParts<KeyPickListView>(
        {}, &KeyPickListView::root, &KeyPickListView::titleLabel, &KeyPickListView::rowParent,
        &KeyPickListView::descriptionObject, &KeyPickListView::descriptionLabel);
}

// The party split screen: the screen's view and status page host, the view's labels, covers, cursor parents,
// detail parts and entry lists, and each entry's view (a click index is a setting, its action is bound by
// the screen's states).
void RegisterPartySplit() {
    ComponentCopiers::RegisterParts<PartySplitScreen>({}, &PartySplitScreen::view,
                                                      &PartySplitScreen::detailHost);
    // The numbered members are separate fields, not arrays: a fourth party cover would need its
    // own member and its own entry, while rosterEntries is covered by a single one. The five
    // record labels are not listed side by side, so check the whole list before adding or removing
    // one.
    ComponentCopiers::RegisterParts<PartySplitView>(
        {}, &PartySplitView::titleLabel, &PartySplitView::captionLabel, &PartySplitView::conditionDisplay,
        &PartySplitView::recordLabel1, &PartySplitView::recordLabel2, &PartySplitView::captionLabelA,
        &PartySplitView::captionLabelB, &PartySplitView::recordLabel3, &PartySplitView::recordLabel4,
        &PartySplitView::optionalCaption1, &PartySplitView::optionalCaption2, &PartySplitView::optionalValue1,
        &PartySplitView::optionalValue2, &PartySplitView::captionLabelC, &PartySplitView::recordLabel5,
        &PartySplitView::recordNameLabel, &PartySplitView::guideHome, &PartySplitView::keyGuide,
        &PartySplitView::partyCover1, &PartySplitView::partyCover2, &PartySplitView::partyCover3,
        &PartySplitView::rosterCursorParent, &PartySplitView::slotCursorParent, &PartySplitView::detailPart1,
        &PartySplitView::detailPart2, &PartySplitView::detailPart3, &PartySplitView::rosterEntries,
        &PartySplitView::partyBlock1, &PartySplitView::partyBlock2, &PartySplitView::partyBlock3,
        &PartySplitView::altBlock, &PartySplitView::sharedBlock, &PartySplitView::returnPart,
        &PartySplitView::normalLayoutObject, &PartySplitView::altLayoutObject);
    // The entry holds only the link to its view. The graphic, the anchors and the click index
    // belong to PartySplitEntryView, registered next.
    ComponentCopiers::RegisterParts<PartySplitEntry>({}, &PartySplitEntry::entryView);
    ComponentCopiers::RegisterParts<PartySplitEntryView>(
        [](const PartySplitEntryView& original, PartySplitEntryView& copy) {
            copy.clickTarget.index = original.clickTarget.index;
        },
        &PartySplitEntryView::memberGraphic, &PartySplitEntryView::anchorA, &PartySplitEntryView::anchorB,
        &PartySplitEntryView::numberLabel);
}
}  // namespace

// Can be called from several places before prefabs are copied; calls after the first completed one
// do nothing.
void RegisterOwnedPrefabCopiers() {
    // A function-local static is initialised once, even when threads arrive together, and that is
    // what keeps the registrations from running twice. If one of them throws, the static stays
    // uninitialised and the next call starts again from the top. None of the helpers may call back
    // into this function, because re-entering the initialiser is undefined behaviour.
    static const bool registered = [] {
        // Kept inside the guarded block so that one call brings in the interface copiers too. The
        // panels here refer to widgets such as MenuCursor and RecyclingListView, which the helpers
        // below do not register.
        RegisterInterfacePrefabCopiers();
        RegisterItemPage();
        RegisterSavePage();
        RegisterAnswerPanels();
        RegisterPopupPanels();
        RegisterPartySplit();
        // The value only gives the static something to hold. It is not a success flag, and the
        // cast to void after the block keeps the compiler from warning about an unused variable.
        return true;
    }();
    (void)registered;
}

}  // namespace game::owned
