/*
 * Runs the shared list parts in their window roles, mostly by passing one field to a SharedUiBody
 * helper. Init builds the opening state on top of Clear, and a panel whose view is this window
 * reaches it through the virtual ShowEmpty.
 */
#include "game/menu/party/EntryListWindowView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/SharedUiBody.h"
#include "game/system/messages/FixedText.h"
#include "game/ui/widgets/RecyclingListView.h"

namespace game {

// The placeholder is left alone; SetPlaceholderVisible alone controls it.
void EntryListWindowView::Clear() {
    Reset();
    SharedUiBody::SetObjectActiveOfField(partB.get(), false);
    SharedUiBody::SetObjectActiveOfField(upArrow.get(), false);
    SharedUiBody::SetObjectActiveOfField(downArrow.get(), false);
}

// Clear must run first, since it would hide whatever the later calls show. The caption gets its
// text but stays hidden until SetCaptionMode(true).
void EntryListWindowView::Init() {
    Clear();
    SetRowContainerVisible(true);
    ShowPartB();
    ShowDescription();
    SetEmptyText();
    ShowTitle();
}

void EntryListWindowView::ShowTitle() {
    SharedUiBody::SetTextOfField(valueCaption.get(), FixedText::Get(MessageKeys::EntryListValue));
    SharedUiBody::ShowField(valueCaption.get());
}

void EntryListWindowView::ShowCaption() {
    SetEmptyText();
}

void EntryListWindowView::SetRowContainerVisible(bool visible) {
    SharedUiBody::SetObjectActiveOfField(root.get(), visible);
}

void EntryListWindowView::SetPartBVisible(bool visible) {
    SharedUiBody::SetObjectActiveOfField(partB.get(), visible);
}

void EntryListWindowView::ShowPartB() {
    SharedUiBody::ShowObjectField(partB.get());
}

void EntryListWindowView::SetDescriptionVisible(bool visible) {
    SharedUiBody::SetActiveThirdField(description.get(), visible);
}

void EntryListWindowView::ShowDescription() {
    SharedUiBody::ShowField(description.get());
}

void EntryListWindowView::SetNumberText(const std::string& text) {
    SharedUiBody::SetTextOfField(valueText.get(), text);
}

// ShowTitle brings up the title alone, so after Init the number remains hidden until this is
// called with true.
void EntryListWindowView::SetNumberPartsVisible(bool visible) {
    SharedUiBody::SetTwoFieldsActive(valueCaption.get(), valueText.get(), visible);
}

// The two flags are opposites, so caption and scroll view replace each other; the row container
// keeps its state.
void EntryListWindowView::SetCaptionMode(bool on) {
    SharedUiBody::SetActiveThirdField(emptyText.get(), on);
    SharedUiBody::SetActiveThirdField(scroll.get(), !on);
}

void EntryListWindowView::SetPlaceholderVisible(bool visible) {
    SharedUiBody::SetObjectActiveOfField(placeholder.get(), visible);
}

}  // namespace game
