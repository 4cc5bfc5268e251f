/*
 * Shows, hides, colours and fills the widgets of an entry list, keeping no state of its own beyond
 * the references. Filling a label and showing it are separate steps, and after a reset a label
 * needs both. ShowEmpty goes through the virtual Reset, so a derived view's extra parts are
 * cleared too.
 */
#include "game/menu/party/EntryListViewBase.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/system/messages/FixedText.h"
#include "game/ui/widgets/RecyclingListView.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

// The header button, its caption and the scroll view are not touched and keep their last state.
void EntryListViewBase::Reset() {
    UiExtensions::SetObjectActive(root.get(), false);
    UiViewUtil::ResetLabel(description.get(), UiColorTable::Get(UiColorTable::kNormalText));
    UiViewUtil::ResetLabel(emptyText.get(), UiColorTable::Get(UiColorTable::kNormalText));
    UiViewUtil::ResetLabel(valueCaption.get(), UiColorTable::Get(UiColorTable::kCaption));
    UiViewUtil::ResetLabel(valueText.get(), UiColorTable::Get(UiColorTable::kNormalText));
}

// Reset has to come first, as it hides the root and the description. The empty-list text is only
// filled in here; ShowEmptyText reveals it once the list proves empty.
void EntryListViewBase::ShowEmpty() {
    Reset();
    ShowRoot();
    ShowDescription();
    SetEmptyText();
}

void EntryListViewBase::ShowValueCaption() {
    UiExtensions::SetTextSafe(valueCaption.get(), FixedText::Get(MessageKeys::EntryListValue));
    ShowValueLine(true);
}

void EntryListViewBase::SetEmptyText() {
    UiExtensions::SetTextSafe(emptyText.get(), FixedText::Get(MessageKeys::EntryListEmpty));
}

void EntryListViewBase::SetHeaderColor(bool on) {
    UiExtensions::SetColorSafe(
        headerCaption.get(), UiColorTable::GetColor(on ? UiColorTable::kNormalText : UiColorTable::kDimmed));
}

// Leaves the button component enabled and changes only whether it reacts; SetHeaderActive switches
// the component itself.
void EntryListViewBase::SetHeaderEnabled(bool on) {
    if (eng::Button* button = headerButton.get())
        button->set_interactable(on);
    SetHeaderColor(on);
}

void EntryListViewBase::SetHeaderActive(bool on) {
    SetHeaderColor(on);
    if (eng::Button* button = headerButton.get())
        button->set_enabled(on);
}

void EntryListViewBase::SetDescription(const std::string& text) {
    UiExtensions::SetTextSafe(description.get(), text);
}

void EntryListViewBase::SetValueText(const std::string& text) {
    UiExtensions::SetTextSafe(valueText.get(), text);
}

// Does not affect the empty-list text, so switching between rows and that text takes a
// ShowEmptyText call with the opposite value, as EntryListPanel makes.
void EntryListViewBase::ShowList(bool on) {
    UiExtensions::SetObjectActive(root.get(), on);
    UiExtensions::SetComponentActive(scroll.get(), on);
}

void EntryListViewBase::ShowEmptyText(bool on) {
    UiExtensions::SetComponentActive(emptyText.get(), on);
}

void EntryListViewBase::ShowValueLine(bool on) {
    UiExtensions::SetComponentActive(valueCaption.get(), on);
    UiExtensions::SetComponentActive(valueText.get(), on);
}

void EntryListViewBase::ShowDescription() {
    UiExtensions::SetComponentActive(description.get(), true);
}

void EntryListViewBase::ShowRoot() {
    UiExtensions::SetObjectActive(root.get(), true);
}

}  // namespace game
