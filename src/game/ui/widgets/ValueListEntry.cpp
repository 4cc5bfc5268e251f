/*
 * Drives the option rows and the page counter of menu lists. An entry keeps its number, caption
 * and flags itself and uses the view only for looks, so that state also works without a view. The
 * caption colour comes from whichever of SetSelected and SetEnabled last took effect, so the order
 * of those calls matters. The page counter panel stores no numbers and just forwards to its view.
 */
#include "game/ui/widgets/ValueListEntry.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

namespace {
void Colour(eng::Text* label, std::int32_t entry) {
    UiExtensions::SetColorSafe(label, UiColorTable::GetColor(entry));
}
void ResetLabel(eng::Text* label) {
    UiViewUtil::ResetLabel(label, UiColorTable::Get(UiColorTable::kNormalText));
}
}  // namespace

void ValueListEntryView::Reset() {
    Clear();
    UiExtensions::SetObjectActive(anchor.get(), true);
    if (eng::Text* label = caption.get())
        UiExtensions::SetObjectActive(label->gameObject(), true);
}

// Leaves partA and partB as they are, so whoever uses them also has to reset them.
void ValueListEntryView::Clear() {
    UiExtensions::SetObjectActive(anchor.get(), false);
    ResetLabel(caption.get());
}

void ValueListEntryView::SetText(const std::string& text) {
    UiExtensions::SetTextSafe(caption.get(), text);
}

// The selected and enabled flags survive, although the view's caption returns to the normal
// colour; the owner of a reused row sets both again.
void ValueListEntry::Reset() {
    value_ = 0;
    caption_.clear();
    if (ValueListEntryView* parts = view.get())
        parts->Reset();
}

void ValueListEntry::SetSelected(bool selected) {
    // Deselecting is blocked as well, so a selection has to be cleared before the row is disabled.
    if (!enabled_)
        return;
    selected_ = selected;
    Colour(captionLabel(), selected ? UiColorTable::kHighlight : UiColorTable::kNormalText);
}

void ValueListEntry::SetEnabled(bool enabled) {
    enabled_ = enabled;
    // Does not look at selected_: to highlight a row that is enabled again, call SetSelected(true)
    // afterwards.
    Colour(captionLabel(), enabled ? UiColorTable::kNormalText : UiColorTable::kDimmed);
}

void ValueListEntry::SetText(const std::string& text) {
    if (ValueListEntryView* parts = view.get())
        parts->SetText(text);
    // Stored even without a view, so caption() still returns the new text.
    caption_ = text;
}

void ValueListEntry::SetTextByKey(const std::string& aliasKey) {
    UiViewUtil::SetTextByKey(captionLabel(), aliasKey);
}

eng::GameObject* ValueListEntry::anchor() const {
    return view.get() != nullptr ? view->anchor.get() : nullptr;
}
eng::GameObject* ValueListEntry::partA() const {
    return view.get() != nullptr ? view->partA.get() : nullptr;
}
eng::GameObject* ValueListEntry::partB() const {
    return view.get() != nullptr ? view->partB.get() : nullptr;
}
eng::Text* ValueListEntry::captionLabel() const {
    return view.get() != nullptr ? view->caption.get() : nullptr;
}

void PageCounterView::Clear() {
    for (eng::Component* part : {partA.get(), partC.get(), partB.get(), partD.get()})
        UiExtensions::SetComponentActive(part, false);
    ResetLabel(current.get());
    ResetLabel(total.get());
    ResetLabel(separator.get());
}

// The page labels come back visible but empty, so SetPageNumbers has to follow; numbers set
// earlier are wiped by Clear.
void PageCounterView::Reset() {
    Clear();
    for (eng::Component* part : {partB.get(), partA.get(), partD.get(), partC.get()})
        UiExtensions::SetComponentActive(part, true);
    UiExtensions::SetComponentActive(current.get(), true);
    UiExtensions::SetComponentActive(total.get(), true);
    ShowSeparator();
}

void PageCounterView::ShowSeparator() {
    UiExtensions::SetComponentActive(separator.get(), true);
    // Without a message table the separator is emptied, not left with an old text.
    UiExtensions::SetTextSafe(separator.get(), MessageTable::HasInstance()
                                                   ? MessageTable::Instance()->Get(
                                                         MessageKeys::At(MessageKeys::ValueSeparator), true)
                                                   : std::string());
}

// Numbers are shown as given, with no offset or range check: a caller holding page index 0 passes
// 1 to show "1".
void PageCounterView::SetPageNumbers(std::int32_t currentPage, std::int32_t totalPages) {
    UiExtensions::SetTextSafe(current.get(), std::to_string(currentPage));
    UiExtensions::SetTextSafe(total.get(), std::to_string(totalPages));
}

void PageCounterPanel::Reset() {
    if (PageCounterView* parts = view.get())
        parts->Reset();
}

// Nothing is remembered without a view, so one assigned later needs this call again.
void PageCounterPanel::SetPageNumbers(std::int32_t currentPage, std::int32_t totalPages) {
    if (PageCounterView* parts = view.get())
        parts->SetPageNumbers(currentPage, totalPages);
}

}  // namespace game
