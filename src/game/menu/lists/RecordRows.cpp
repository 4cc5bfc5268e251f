/*
 * Fills the rows of a list with a name, value, count and gauge, and runs a panel that holds such
 * rows beside two captioned sections. Rows and panels pass their calls to a view that owns the
 * labels, and do nothing to those labels when the view is missing. Resetting comes first, since it
 * hides and empties labels that the later calls fill and show. Fixed texts and colours come from
 * shared tables, looked up anew at each call.
 */
#include "game/menu/lists/RecordRows.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/data/hooks/RecordValueRule.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/RecordValueSelector.h"
#include "game/state/owned/OwnedItem.h"
#include "game/system/config/VariantImplSelector.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/widgets/CharacterStatusText.h"
#include "game/ui/widgets/GaugeView.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game::lists {

namespace {

// Fixed texts are addressed by place, not by key; without a message table the text is empty, so
// rows can be built before the table exists.
std::string RecordRowsPlaceText(std::int32_t place) {
    return MessageTable::HasInstance() ? MessageTable::Instance()->GetText(MessageKeys::At(place))
                                       : std::string();
}

// An empty key gives an empty text without asking the table.
std::string FormattedText(const std::string& key) {
    return MessageTable::HasInstance() && !key.empty() ? MessageTable::Instance()->Get(key, true)
                                                       : std::string();
}

void ResetLabel(eng::Text* label, std::int32_t colour) {
    UiViewUtil::ResetLabel(label, UiColorTable::Get(colour));
}

void SetColour(eng::Text* label, std::uint32_t packed) {
    UiExtensions::SetColorSafe(label, UiColorTable::Unpack(packed));
}

}  // namespace

// --- the row's view ---------------------------------------------------------------------------------------

void RecordProgressRowView::Reset() {
    // The name is only cleared here, not hidden; its visibility is left to SetNameVisible and
    // ResetAndShow.
    if (namePart)
        namePart->Clear();
    ResetLabel(captionLabel.get(), UiColorTable::kCaption);
    ResetLabel(valueLabel.get(), UiColorTable::kNormalText);
    for (eng::Text* label : {progressLabel.get(), countLabel.get(), countPrefixLabel.get()})
        ResetLabel(label, UiColorTable::kNormalText);
    // Both fixed texts go in after the labels are reset, since resetting empties them. The labels
    // stay hidden until SetCaptionVisible or SetEntry shows them, so a row can carry its caption
    // text unseen.
    UiExtensions::SetTextSafe(captionLabel.get(), RecordRowsPlaceText(MessageKeys::CostCaption));
    UiExtensions::SetTextSafe(countPrefixLabel.get(), RecordRowsPlaceText(MessageKeys::CountCaption));
}

void RecordProgressRowView::ResetAndShow() {
    Reset();
    if (namePart)
        namePart->gameObject()->SetActive(true);
    UiExtensions::SetComponentActive(progressLabel.get(), true);
}

void RecordProgressRowView::SetName(const std::string& text) {
    if (text != shownName_)
        TextMarkup::SetTextStripped(namePart.get(), text, true);
    shownName_ = text;
}

void RecordProgressRowView::SetColors(std::uint32_t packed) {
    if (namePart) {
        SetColour(namePart->label.get(), packed);
        // The disabled state is recognised from the colour alone, by comparing it with the dimmed
        // entry of the table. The highlight colour therefore tints the label but leaves the icon
        // normal, unless the table gives both entries the same value.
        const bool disabled = packed == UiColorTable::Get(UiColorTable::kDimmed);
        UiExtensions::SetColorSafe(
            namePart->icon.get(),
            UiColorTable::GetColor(disabled ? UiColorTable::kDimmed : UiColorTable::kNormalText));
    }
    // The caption and progress labels are not in this list, so they keep the colours Reset gave
    // them.
    for (eng::Text* label : {valueLabel.get(), countLabel.get(), countPrefixLabel.get()})
        SetColour(label, packed);
}

void RecordProgressRowView::SetValueText(const std::string& text) {
    UiExtensions::SetTextSafe(valueLabel.get(), text);
}

void RecordProgressRowView::SetCaptionVisible(bool visible) {
    UiExtensions::SetComponentActive(captionLabel.get(), visible);
    UiExtensions::SetComponentActive(valueLabel.get(), visible);
}

void RecordProgressRowView::SetNameVisible(bool visible) {
    if (namePart)
        namePart->gameObject()->SetActive(visible);
}

// --- the row ----------------------------------------------------------------------------------------------

void RecordProgressRow::Reset() {
    if (view)
        view->ResetAndShow();
}

void RecordProgressRow::SetEntry(std::shared_ptr<IdPairRecord> entry, const OwnedCharacter* character,
                                 bool showValue) {
    // Stored before the check, so after a null entry entry() returns null while the labels still
    // show what they showed before. The stored item is not touched.
    entry_ = std::move(entry);
    if (entry_ == nullptr || !view)
        return;
    view->SetName(FormattedText(entry_->GetSecondNameKey()));
    view->SetCaptionVisible(showValue);
    // The value is looked up by the entry's first id and then adjusted for the character. It is
    // written even when showValue is false, so a later SetCaptionVisible(true) shows the current
    // entry's value.
    const std::int32_t value = RecordValueSelector::GetValue(entry_->GetFirst());
    view->SetValueText(std::to_string(VariantImplSelector::GetDisplayValue(character, value)));
    const std::int32_t count = entry_->GetValue();
    // Both ends are excluded: if the minimum value were 100, counts 1 to 99 would be shown, while
    // 0 and 100 would hide the count and its prefix.
    const bool inProgress = count > 0 && count < RecordValueRule::GetMinimumValue();
    // The number is written only when it will be seen; otherwise the label keeps its old text but
    // is hidden just below.
    if (inProgress)
        UiExtensions::SetTextSafe(view->countLabel.get(), std::to_string(count));
    UiExtensions::SetComponentActive(view->countLabel.get(), inProgress);
    UiExtensions::SetComponentActive(view->countPrefixLabel.get(), inProgress);
}

void RecordProgressRow::SetItem(std::shared_ptr<OwnedItem> item) {
    // As with SetEntry, the item is kept even when null or when there is no view. The stored entry
    // stays, so entry() and item() can both be set at once.
    item_ = std::move(item);
    if (item_ == nullptr || !view)
        return;
    view->SetName(item_->GetDisplayName());
    view->SetCaptionVisible(false);
}

void RecordProgressRow::ShowFixedName() {
    if (view)
        view->SetName(RecordRowsPlaceText(MessageKeys::EmptyEntryName));
}

void RecordProgressRow::SetHighlighted(bool on) {
    // Being disabled outranks the highlight: with enabled false, SetHighlighted(true) still picks
    // the dimmed colour, which also dims the icon. The flag is read only here, so a change to
    // enabled shows after the next call.
    const std::int32_t colour =
        !enabled ? UiColorTable::kDimmed : (on ? UiColorTable::kHighlight : UiColorTable::kNormalText);
    SetColors(UiColorTable::Get(colour));
}

void RecordProgressRow::SetColors(std::uint32_t packed) {
    if (view)
        view->SetColors(packed);
}

void RecordProgressRow::ShowProgress(const IdPairRecord* entry) {
    if (entry == nullptr)
        return;
    // The entry is only read, not stored, so entry() does not change. The gauge belongs to the row
    // and not to the view, so it is passed on even when the view is missing.
    CharacterStatusText::ShowValueAndGauge(entry->GetValue(), view ? view->progressLabel.get() : nullptr,
                                           gauge.get());
}

void RecordProgressRow::SetGauge(float fraction) {
    GaugeView::SetValue(gauge.get(), fraction);
}

void RecordProgressRow::SetProgressText(const std::string& text) {
    if (view)
        UiExtensions::SetTextSafe(view->progressLabel.get(), text);
}

void RecordProgressRow::SetCaptionVisible(bool visible) {
    if (view)
        view->SetCaptionVisible(visible);
}

void RecordProgressRow::SetNameAndGaugeVisible(bool visible) {
    SetNameVisible(visible);
    // The gauge is switched apart from the name because it hangs on the row itself; a row without
    // a view still shows or hides it.
    if (gauge)
        gauge->gameObject()->SetActive(visible);
}

void RecordProgressRow::SetNameVisible(bool visible) {
    if (view)
        view->SetNameVisible(visible);
}

// --- the section panel ------------------------------------------------------------------------------------

void RecordSectionPanelView::Refresh() {
    for (const eng::Ref<RecordProgressRow>& row : rows)
        if (row)
            row->Reset();
    // The labels must be reset before the sections are shown, as the reset hides and empties them
    // and would undo both calls below.
    ResetLabels();
    ShowSectionA();
    ShowSectionB();
}

void RecordSectionPanelView::ResetLabels() {
    for (eng::Text* label : {sectionBCaption.get(), sectionBLabel.get()})
        ResetLabel(label, UiColorTable::kCaption);
    for (eng::Text* label : {sectionACaption.get(), sectionALabel1.get(), sectionALabel2.get()})
        ResetLabel(label, UiColorTable::kNormalText);
}

void RecordSectionPanelView::ShowSectionA() {
    // All three labels become active here, but only the caption gets a text; the two value labels
    // stay empty until SetSectionATexts fills them.
    for (eng::Text* label : {sectionACaption.get(), sectionALabel1.get(), sectionALabel2.get()})
        UiExtensions::SetComponentActive(label, true);
    UiExtensions::SetTextSafe(sectionACaption.get(), RecordRowsPlaceText(MessageKeys::ValueSeparator));
}

void RecordSectionPanelView::ShowSectionB() {
    for (eng::Text* label : {sectionBCaption.get(), sectionBLabel.get()})
        UiExtensions::SetComponentActive(label, true);
    UiExtensions::SetTextSafe(sectionBCaption.get(), RecordRowsPlaceText(MessageKeys::SlotValueCaption));
}

void RecordSectionPanelView::SetSectionBText(const std::string& text) {
    UiExtensions::SetTextSafe(sectionBLabel.get(), text);
}

// Only the texts change, so the labels must have been shown by Refresh or ShowSectionA to be seen.
void RecordSectionPanelView::SetSectionATexts(const std::string& first, const std::string& second) {
    UiExtensions::SetTextSafe(sectionALabel1.get(), first);
    UiExtensions::SetTextSafe(sectionALabel2.get(), second);
}

// Recolours the whole section, so a colour given to a single label of it has to be set after this
// call, not before.
void RecordSectionPanelView::SetSectionAColor(std::uint32_t packed) {
    for (eng::Text* label : {sectionACaption.get(), sectionALabel1.get(), sectionALabel2.get()})
        SetColour(label, packed);
}

void RecordSectionPanelView::SetSectionBCaptionColor(std::uint32_t packed) {
    SetColour(sectionBCaption.get(), packed);
}

void RecordSectionPanelView::SetSectionBLabelColor(std::uint32_t packed) {
    SetColour(sectionBLabel.get(), packed);
}

void RecordSectionPanelView::SetSectionALabel1Color(std::uint32_t packed) {
    SetColour(sectionALabel1.get(), packed);
}

void RecordSectionPanelView::SetSectionALabel2Color(std::uint32_t packed) {
    SetColour(sectionALabel2.get(), packed);
}

void RecordSectionPanelView::SetSectionACaptionColor(std::uint32_t packed) {
    SetColour(sectionACaption.get(), packed);
}

void RecordSectionPanel::Refresh() {
    if (view)
        view->Refresh();
}

// Hands out the view's own list, not a copy: changes to it change the panel, and the pointer must
// not be kept longer than the view. Callers have to check for null, which means there is no view.
std::vector<eng::Ref<RecordProgressRow>>* RecordSectionPanel::rows() {
    return view ? &view->rows : nullptr;
}

void RecordSectionPanel::SetSectionBText(const std::string& text) {
    if (view)
        view->SetSectionBText(text);
}

void RecordSectionPanel::SetSectionATexts(const std::string& first, const std::string& second) {
    if (view)
        view->SetSectionATexts(first, second);
}

void RecordSectionPanel::SetSectionAColor(std::uint32_t packed) {
    if (view)
        view->SetSectionAColor(packed);
}

}  // namespace game::lists
