#include "game/ui/widgets/InterfacePrefabCopies.h"

#include "engine/anim/Animator.h"
#include "engine/anim/PositionConstraint.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/system/input/KeyGuideRegistry.h"
#include "game/ui/widgets/ButtonPopup.h"
#include "game/ui/widgets/ChoicePopup.h"
#include "game/ui/widgets/ConditionDisplay.h"
#include "game/ui/widgets/DpadGlyphView.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/IconRow.h"
#include "game/ui/widgets/KeyGuideEntry.h"
#include "game/ui/widgets/LabeledButton.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/RecyclingListView.h"
#include "game/ui/widgets/ScrollViewBase.h"
#include "game/ui/widgets/TextEntryPopup.h"
#include "game/ui/widgets/TwoChoiceWindow.h"
#include "game/ui/widgets/UiComponentRef.h"
#include "game/ui/widgets/ValueListEntry.h"
#include "game/ui/widgets/VerticalListScroller.h"

namespace game {

namespace {
// The popups' parts are their own; their actions, cursor and open state are run-time state.
void RegisterPopupCopiers() {
    using eng::ComponentCopiers;
    ComponentCopiers::RegisterParts<LabeledButton>({}, &LabeledButton::button, &LabeledButton::label);
    ComponentCopiers::RegisterParts<IconLabelView>({}, &IconLabelView::icon, &IconLabelView::label,
                                                   &IconLabelView::iconFrame);
    ComponentCopiers::RegisterParts<ButtonPopup>({}, &ButtonPopup::message, &ButtonPopup::caption,
                                                 &ButtonPopup::firstButton, &ButtonPopup::secondButton,
                                                 &ButtonPopup::extra, &ButtonPopup::subCaption);
    // The option's own `enabled` setting (not the behaviour's flag of that name).
    ComponentCopiers::RegisterParts<ChoiceOption>(
        [](const ChoiceOption& original, ChoiceOption& copy) { copy.enabled = original.enabled; },
        &ChoiceOption::label, &ChoiceOption::cursorAnchor, &ChoiceOption::clickTarget);
    ComponentCopiers::RegisterParts<ChoicePopup>({}, &ChoicePopup::caption, &ChoicePopup::message,
                                                 &ChoicePopup::keyGuide, &ChoicePopup::options);
    ComponentCopiers::RegisterParts<TextEntryPopup>(
        {}, &TextEntryPopup::captionLabel, &TextEntryPopup::inputField, &TextEntryPopup::guideLabelA,
        &TextEntryPopup::guideLabelB, &TextEntryPopup::titleLabel, &TextEntryPopup::textPart,
        &TextEntryPopup::conditionDisplay);
    ComponentCopiers::RegisterParts<TwoChoiceWindowView>({}, &TwoChoiceWindowView::messageLabel,
                                                         &TwoChoiceWindowView::choices,
                                                         &TwoChoiceWindowView::choiceLabels);
    ComponentCopiers::RegisterParts<TwoChoiceWindow>({}, &TwoChoiceWindow::view);
}

// The list widgets: a scroll view's layout settings and scroll rect, a recycling list's row layout, its
// template and rows (its item count, shown items and scrollbar group are run-time state), the guide entries'
// icons and labels, a value list entry's view and attachment, and an icon row's icons.
void RegisterListCopiers() {
    using eng::ComponentCopiers;
    const auto copyScrollSettings = [](const ScrollViewBase& original, ScrollViewBase& copy) {
        copy.layoutSettings = original.layoutSettings;
        copy.viewportTop = original.viewportTop;
        copy.viewportHeightInset = original.viewportHeightInset;
        copy.viewportSide = original.viewportSide;
    };
    ComponentCopiers::RegisterParts<ScrollViewBase>(copyScrollSettings, &ScrollViewBase::scrollRect);
    // What it watches and its action are bound by its owner at run time.
    ComponentCopiers::RegisterPlain<UiComponentRef>();
    // The pull and fade state is its own at run time.
    ComponentCopiers::RegisterParts<VerticalListScroller>(
        [](const VerticalListScroller& original, VerticalListScroller& copy) {
            copy.threshold = original.threshold;
        },
        &VerticalListScroller::scrollRect);
    ComponentCopiers::RegisterParts<RecyclingListView>(
        [copyScrollSettings](const RecyclingListView& original, RecyclingListView& copy) {
            copyScrollSettings(original, copy);
            copy.extraHeight = original.extraHeight;
            copy.marginTop = original.marginTop;
            copy.marginLeft = original.marginLeft;
            copy.rowGap = original.rowGap;
            copy.columnGap = original.columnGap;
            copy.rowCount = original.rowCount;
            copy.columnCount = original.columnCount;
            copy.centred = original.centred;
            copy.vertical = original.vertical;
            copy.poolSize = original.poolSize;
            copy.rowPitch = original.rowPitch;
            copy.columnPitch = original.columnPitch;
            copy.rowOffset = original.rowOffset;
        },
        &RecyclingListView::scrollRect, &RecyclingListView::rowTemplate, &RecyclingListView::rows,
        &RecyclingListView::content);
    ComponentCopiers::RegisterParts<KeyGuideEntryView>(
        {}, &KeyGuideEntryView::icons, &KeyGuideEntryView::keyNames, &KeyGuideEntryView::mainLabel,
        &KeyGuideEntryView::subLabel, &KeyGuideEntryView::separator);
    ComponentCopiers::RegisterParts<KeyGuideEntry>({}, &KeyGuideEntry::view, &KeyGuideEntry::dpadGlyph);
    ComponentCopiers::RegisterParts<ValueListEntryView>(
        {}, &ValueListEntryView::anchor, &ValueListEntryView::partA, &ValueListEntryView::partB,
        &ValueListEntryView::caption);
    ComponentCopiers::RegisterParts<ValueListEntry>({}, &ValueListEntry::view, &ValueListEntry::attachment);
    ComponentCopiers::RegisterParts<IconRow>({}, &IconRow::root, &IconRow::icons);
}

void RegisterCopiers() {
    static const bool registered = [] {
        // The cursor's parts are its own; its index, dimming and repeat timer are run-time state the copy
        // starts without.
        eng::ComponentCopiers::RegisterParts<MenuCursor>(
            [](const MenuCursor& original, MenuCursor& copy) {
                copy.useAlternateAnchor = original.useAlternateAnchor;
            },
            &MenuCursor::graphic, &MenuCursor::constraint, &MenuCursor::payload, &MenuCursor::animator);
        RegisterPopupCopiers();
        RegisterListCopiers();
        return true;
    }();
    (void)registered;
}
}  // namespace

void RegisterInterfacePrefabCopiers() {
    RegisterCopiers();
}

eng::GameObject* CopyInterfacePrefab(const eng::GameObject* prefab, eng::Transform* parent) {
    RegisterCopiers();
    return eng::Instantiate(prefab, parent);
}

}  // namespace game
