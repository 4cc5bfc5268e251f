/*
 * Registers, per component type, how a prefab's components are carried over to a copy of that
 * prefab. Plain settings are assigned by a function, while references to other objects have to be
 * pointed at the copy's own objects. RegisterParts takes such references as member pointers;
 * Register takes one function that assigns everything and a second that remaps the references
 * through the clone context. Callbacks and values filled in at run time are mostly left to their
 * owners. RegisterOptionsPrefabCopiers runs all groups once and has to be called before such a
 * prefab is copied. A field added to one of these components needs an entry here too, or its
 * copies will not receive it.
 */
#include "game/menu/options/OptionsPrefabCopies.h"

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "game/menu/options/EquipCandidateList.h"
#include "game/menu/options/EquipScreen.h"
#include "game/menu/options/EquipSlotPanel.h"
#include "game/menu/options/EquipViews.h"
#include "game/menu/options/GuideHostParts.h"
#include "game/menu/options/InputGlyphLabel.h"
#include "game/menu/options/InputGlyphView.h"
#include "game/menu/options/KeyConfigPanel.h"
#include "game/menu/options/KeyConfigRow.h"
#include "game/menu/options/MenuOptionsScreen.h"
#include "game/menu/options/OptionRow.h"
#include "game/menu/options/OptionsPage.h"
#include "game/menu/options/OptionsScreen.h"
#include "game/menu/options/SelectableLabel.h"
#include "game/menu/options/SelectableLabelView.h"
#include "game/menu/options/StatCompareList.h"
#include "game/menu/options/StatusSummaryPanel.h"
#include "game/menu/options/TabChoiceRow.h"
#include "game/ui/widgets/ChoicePopup.h"
#include "game/ui/widgets/DpadGlyphView.h"
#include "game/ui/widgets/IconRow.h"
#include "game/ui/widgets/InterfacePrefabCopies.h"
#include "game/ui/widgets/KeyGuideEntry.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/PlayTimePanel.h"
#include "game/ui/widgets/RecyclingListView.h"
#include "game/ui/widgets/UiComponentRef.h"

namespace game::options {

namespace {
using eng::ComponentCopiers;

// A click part's index and whether it takes clicks are settings; its action is bound by its owner.
void CopyClick(const ClickPart& original, ClickPart& copy) {
    // The action is not taken over because it may be bound to the original's owner, and a click on
    // the copy would then act there.
    copy.index = original.index;
    copy.on = original.on;
}
void CopyClick(const OptionClickPart& original, OptionClickPart& copy) {
    // Until the owner binds an action, a copied part with present set still ignores clicks,
    // because Click tests both present and action.
    copy.present = original.present;
    copy.position = original.position;
    copy.state = original.state;
}

// The menu frame's layout (its parts' places and texts) and its status panel.
void RegisterFrameParts() {
    // The empty first argument means there are no plain settings to assign: this layout hands over
    // its references alone.
    ComponentCopiers::RegisterParts<GuideHostLayout>(
        {}, &GuideHostLayout::commandListParent, &GuideHostLayout::pageParent,
        &GuideHostLayout::infoPanelParent, &GuideHostLayout::guideSlot, &GuideHostLayout::openHidden,
        &GuideHostLayout::parts, &GuideHostLayout::locationCaption);
    ComponentCopiers::RegisterParts<StatusSummaryPanel>({}, &StatusSummaryPanel::view,
                                                        &StatusSummaryPanel::icons);
    ComponentCopiers::RegisterParts<PlayTimePanel>(
        {}, &PlayTimePanel::panelRoot, &PlayTimePanel::captionA, &PlayTimePanel::valueA,
        &PlayTimePanel::captionB, &PlayTimePanel::valueB, &PlayTimePanel::captionC, &PlayTimePanel::valueC,
        &PlayTimePanel::noteLabel, &PlayTimePanel::counterText, &PlayTimePanel::noteIcon,
        &PlayTimePanel::noteObject);
}

// The options screen and its game-play variant: the parts and the reload settings.
template <class Screen>
void RegisterOptionsScreen() {
    // One body serves both screens, so a member named here has to exist in each type or the build
    // fails. The open flag and the popup callbacks are not in the list: they belong to a running
    // screen, and OptionsPage binds the callbacks when it enters its option list.
    ComponentCopiers::RegisterParts<Screen>(
        [](const Screen& original, Screen& copy) {
            // The reload settings are values and not objects of the prefab, so they are assigned
            // and need no remapping.
            copy.reloadAssetGroup = original.reloadAssetGroup;
            copy.reloadAssetName = original.reloadAssetName;
            copy.reloadSceneSet = original.reloadSceneSet;
        },
        &Screen::rows, &Screen::root, &Screen::overlay, &Screen::descriptionText, &Screen::scrollUpArrow,
        &Screen::scrollDownArrow, &Screen::cursorParent, &Screen::cursor, &Screen::popup,
        &Screen::keyConfigPanel);
}

// The options page: its screen with the rows and their views (a row's option id and click parts are
// settings; its values and choice are filled when the screen opens), the caption.
void RegisterOptionsPage() {
    // The caption's text sits inside a nested struct, which a member pointer of OptionsPage cannot
    // reach; this is why the page uses Register with two functions. Its host, its states and its
    // leave action are not carried over: Initialize and SetAction give them to each page.
    ComponentCopiers::Register<OptionsPage>(
        [](const OptionsPage& original, OptionsPage& copy) {
            copy.options = original.options;
            copy.caption.text = original.caption.text;
            copy.set_enabled(original.enabled());
        },
        [](OptionsPage& copy, const eng::CloneContext& context) {
            // After the first function both references still name the original's objects. Without
            // this step the copy would drive the original's screen and caption.
            context.RemapRef(copy.options);
            context.RemapRef(copy.caption.text);
        });
    RegisterOptionsScreen<OptionsScreen>();
    RegisterOptionsScreen<MenuOptionsScreen>();
    // The row's input switch is left out along with its labels and choice, since a host changes it
    // while a value list is open.
    ComponentCopiers::RegisterParts<OptionRow>(
        [](const OptionRow& original, OptionRow& copy) {
            // This is the row's own data flag, a field that hides the base class's enabled()
            // function; it is not the component's switch.
            copy.enabled = original.enabled;
            copy.optionId = original.optionId;
            CopyClick(original.rowClick, copy.rowClick);
            CopyClick(original.leftArrow, copy.leftArrow);
            CopyClick(original.rightArrow, copy.rightArrow);
            CopyClick(original.listClick, copy.listClick);
        },
        &OptionRow::view);
    // The list names every Ref field of the view, so a new one has to be added here as well.
    // listHeight is the only plain setting: left out, a prefab height of 240 would be 0 in the
    // copy, which means the list keeps its own height. The slider's value and range and the open
    // flag are run-time state and stay out.
    ComponentCopiers::RegisterParts<OptionRowView>(
        [](const OptionRowView& original, OptionRowView& copy) { copy.listHeight = original.listHeight; },
        &OptionRowView::firstAnchor, &OptionRowView::secondAnchor, &OptionRowView::root,
        &OptionRowView::sliderPart, &OptionRowView::sliderExtraPart, &OptionRowView::choicePart,
        &OptionRowView::listPart, &OptionRowView::listParent, &OptionRowView::labelText,
        &OptionRowView::valueText, &OptionRowView::choiceValueText, &OptionRowView::slider,
        &OptionRowView::list, &OptionRowView::layoutPart, &OptionRowView::listHolder,
        &OptionRowView::listUpArrow, &OptionRowView::listDownArrow);
    // A value row's view is its own pair of parts, pointed at the copy's; its position and click action are
    // set by the list's owner.
    ComponentCopiers::Register<SelectableLabel>(
        [](const SelectableLabel& original, SelectableLabel& copy) {
            // The view is held by a shared pointer, so the copy gets a new view object. Assigning
            // the pointer alone would leave both labels with one view, and the remapping below
            // would then turn the original's root and text to the copy's objects.
            if (original.view != nullptr)
                copy.view = std::make_shared<SelectableLabelView>(*original.view);
            copy.set_enabled(original.enabled());
        },
        [](SelectableLabel& copy, const eng::CloneContext& context) {
            // An original without a view gives a copy without one, so there is nothing to remap.
            if (copy.view == nullptr)
                return;
            context.RemapRef(copy.view->root);
            context.RemapRef(copy.view->text);
        });
    // The panel's closed, popupOpened and popupClosed callbacks are not listed; OptionsPage sets
    // them on entering its states, and a copied one would report to the original's page.
    ComponentCopiers::RegisterParts<KeyConfigPanel>(
        [](const KeyConfigPanel& original, KeyConfigPanel& copy) {
            copy.scrollStep = original.scrollStep;
            copy.viewMode = original.viewMode;
        },
        &KeyConfigPanel::padRows, &KeyConfigPanel::keyRows, &KeyConfigPanel::spareRows,
        &KeyConfigPanel::padViewRows, &KeyConfigPanel::keyViewRows, &KeyConfigPanel::padPage,
        &KeyConfigPanel::keyPage, &KeyConfigPanel::padListBody, &KeyConfigPanel::keyListBody,
        &KeyConfigPanel::padViewBody, &KeyConfigPanel::keyViewBody, &KeyConfigPanel::title,
        &KeyConfigPanel::headers, &KeyConfigPanel::upArrow, &KeyConfigPanel::downArrow,
        &KeyConfigPanel::keyListScroll, &KeyConfigPanel::padViewScroll, &KeyConfigPanel::keyViewScroll,
        &KeyConfigPanel::cursorParent, &KeyConfigPanel::guideBar, &KeyConfigPanel::guideHome);
    // The kind, the mouse flag and the position are plain values of the row; the cells, glyphs and
    // texts are its parts and go in as member pointers.
    ComponentCopiers::RegisterParts<KeyConfigRow>(
        [](const KeyConfigRow& original, KeyConfigRow& copy) {
            copy.rowKind = original.rowKind;
            copy.mouseRow = original.mouseRow;
            copy.position = original.position;
        },
        &KeyConfigRow::anchorA, &KeyConfigRow::anchorB, &KeyConfigRow::anchorC, &KeyConfigRow::texts,
        &KeyConfigRow::descriptionTexts, &KeyConfigRow::padCell, &KeyConfigRow::keyCell,
        &KeyConfigRow::padValue, &KeyConfigRow::keyValue, &KeyConfigRow::bindingFrame,
        &KeyConfigRow::padGlyph, &KeyConfigRow::keyGlyph, &KeyConfigRow::guideEntry);
    // Label and view are registered separately: the label's entry covers its reference to the
    // view, the view's own entry covers the images and texts beneath it.
    ComponentCopiers::RegisterParts<InputGlyphLabel>({}, &InputGlyphLabel::view,
                                                     &InputGlyphLabel::directionGlyph);
    ComponentCopiers::RegisterParts<InputGlyphView>(
        {}, &InputGlyphView::firstImage, &InputGlyphView::secondImage, &InputGlyphView::images,
        &InputGlyphView::keyNameTexts, &InputGlyphView::caption, &InputGlyphView::joinMark);
}

// The equipment page's screen with its layout, and its choice row (the item maker is the recipe's own
// function; the items are made when the row is set up).
void RegisterEquipScreen() {
    // The layout's three references are nested, so this screen also needs the two-function form.
    // Each of the eight references appears twice, first assigned and then remapped; one present
    // only in the first function would keep pointing into the original.
    ComponentCopiers::Register<EquipScreen>(
        [](const EquipScreen& original, EquipScreen& copy) {
            copy.layout.caption = original.layout.caption;
            copy.layout.choiceRowParent = original.layout.choiceRowParent;
            copy.layout.prefabParent = original.layout.prefabParent;
            copy.choiceRow = original.choiceRow;
            copy.slotPanel = original.slotPanel;
            copy.candidateList = original.candidateList;
            copy.statList = original.statList;
            copy.captionLabel = original.captionLabel;
            copy.set_enabled(original.enabled());
        },
        [](EquipScreen& copy, const eng::CloneContext& context) {
            context.RemapRef(copy.layout.caption);
            context.RemapRef(copy.layout.choiceRowParent);
            context.RemapRef(copy.layout.prefabParent);
            context.RemapRef(copy.choiceRow);
            context.RemapRef(copy.slotPanel);
            context.RemapRef(copy.candidateList);
            context.RemapRef(copy.statList);
            context.RemapRef(copy.captionLabel);
        });
    // The maker is assigned unchanged and nothing remaps it, so it must not hold on to objects of
    // one particular prefab, or the items of every copy would be tied to them.
    ComponentCopiers::RegisterParts<TabChoiceRow>(
        [](const TabChoiceRow& original, TabChoiceRow& copy) { copy.makeItem = original.makeItem; },
        &TabChoiceRow::items);
    // An item's text is a setting and is assigned, while the label that displays it is an object
    // and goes in as a member pointer.
    ComponentCopiers::RegisterParts<TabChoiceItem>(
        [](const TabChoiceItem& original, TabChoiceItem& copy) {
            copy.enabled = original.enabled;
            copy.id = original.id;
            copy.text = original.text;
            CopyClick(original.clickPart, copy.clickPart);
        },
        &TabChoiceItem::firstMarker, &TabChoiceItem::secondMarker, &TabChoiceItem::label);
}

// The slot panel with its header and rows (a row's item and kind are given when the panel is set up), the
// candidate list (its row makers are the recipe's own functions), the comparison list and the caption box.
void RegisterEquipParts() {
    ComponentCopiers::Register<EquipSlotPanel>(
        [](const EquipSlotPanel& original, EquipSlotPanel& copy) {
            // The header is a struct inside the panel and not a component of its own, so no
            // separate entry carries it and its ten references are handled with the panel's.
            const EquipSlotHeader& from = original.header;
            EquipSlotHeader& to = copy.header;
            to.nameText = from.nameText;
            to.classText = from.classText;
            to.firstArrow = from.firstArrow;
            to.secondArrow = from.secondArrow;
            to.firstOpening = from.firstOpening;
            to.secondOpening = from.secondOpening;
            to.firstIcon = from.firstIcon;
            to.secondIcon = from.secondIcon;
            to.frame = from.frame;
            to.rows = from.rows;
            copy.switchAnimator = original.switchAnimator;
            copy.conditionDisplay = original.conditionDisplay;
            copy.set_enabled(original.enabled());
        },
        [](EquipSlotPanel& copy, const eng::CloneContext& context) {
            // This has to match the assignments above, reference for reference: ten of the header,
            // then the animator and the condition display of the panel itself.
            EquipSlotHeader& header = copy.header;
            context.RemapRef(header.nameText);
            context.RemapRef(header.classText);
            context.RemapRef(header.firstArrow);
            context.RemapRef(header.secondArrow);
            context.RemapRef(header.firstOpening);
            context.RemapRef(header.secondOpening);
            context.RemapRef(header.firstIcon);
            context.RemapRef(header.secondIcon);
            context.RemapRef(header.frame);
            context.RemapRef(header.rows);
            context.RemapRef(copy.switchAnimator);
            context.RemapRef(copy.conditionDisplay);
        });
    // A row is its own component, so its parts are handled here and the panel only has to remap
    // its references to the rows.
    ComponentCopiers::RegisterParts<EquipSlotRow>(
        [](const EquipSlotRow& original, EquipSlotRow& copy) {
            copy.selectable = original.selectable;
            CopyClick(original.clickPart, copy.clickPart);
        },
        &EquipSlotRow::root, &EquipSlotRow::kindCaption, &EquipSlotRow::note, &EquipSlotRow::placeholder,
        &EquipSlotRow::itemLabel);
    // Both row makers are taken over as they are, under the same condition as the choice row's
    // maker: they must not depend on the original list's objects.
    ComponentCopiers::RegisterParts<EquipCandidateList>(
        [](const EquipCandidateList& original, EquipCandidateList& copy) {
            copy.makeRow = original.makeRow;
            copy.makeTextRow = original.makeTextRow;
        },
        &EquipCandidateList::nameText, &EquipCandidateList::classText, &EquipCandidateList::slotCaption,
        &EquipCandidateList::noteText, &EquipCandidateList::currentItemLabel, &EquipCandidateList::listView,
        &EquipCandidateList::textRowParent, &EquipCandidateList::cursorParent, &EquipCandidateList::upArrow,
        &EquipCandidateList::downArrow, &EquipCandidateList::conditionDisplay,
        &EquipCandidateList::cursorSwitch);
    ComponentCopiers::RegisterParts<StatCompareList>({}, &StatCompareList::header, &StatCompareList::rows);
    // parameterType is the row's one plain setting; the texts and the arrow belong to the row
    // view, which has its own entry below.
    ComponentCopiers::RegisterParts<StatCompareRow>(
        [](const StatCompareRow& original, StatCompareRow& copy) {
            copy.parameterType = original.parameterType;
        },
        &StatCompareRow::view);
    ComponentCopiers::RegisterParts<StatCompareRowView>(
        {}, &StatCompareRowView::layout, &StatCompareRowView::label, &StatCompareRowView::arrow,
        &StatCompareRowView::newValue, &StatCompareRowView::currentValue, &StatCompareRowView::placeholderA,
        &StatCompareRowView::placeholderB);
    ComponentCopiers::Register<ItemCaptionLabel>(
        [](const ItemCaptionLabel& original, ItemCaptionLabel& copy) {
            // The label has a field named enabled that hides the base class's function of that
            // name. The flag is assigned first, and the component's switch is then reached through
            // the qualified Behaviour names; the two are independent, so both have to be carried
            // over.
            copy.enabled = original.enabled;
            copy.part.text = original.part.text;
            copy.part.frame = original.part.frame;
            copy.Behaviour::set_enabled(original.Behaviour::enabled());
        },
        [](ItemCaptionLabel& copy, const eng::CloneContext& context) {
            context.RemapRef(copy.part.text);
            context.RemapRef(copy.part.frame);
        });
}
}  // namespace

void RegisterOptionsPrefabCopiers() {
    // The initialiser of a function's static runs once, so repeated calls register nothing twice,
    // and a call from another thread during the first waits for it to finish. If a registration
    // throws, the static stays uninitialised and the next call starts again from the top.
    static const bool registered = [] {
        RegisterInterfacePrefabCopiers();
        RegisterFrameParts();
        RegisterOptionsPage();
        RegisterEquipScreen();
        RegisterEquipParts();
        return true;
    }();
    (void)registered;
}

}  // namespace game::options
