#include "game/menu/party/EntryListView.h"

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

void EntryListView::Reset() {
    UiExtensions::SetObjectActive(root.get(), false);
    UiViewUtil::ResetLabel(description.get(), UiColorTable::Get(UiColorTable::kNormalText));
    UiViewUtil::ResetLabel(emptyText.get(), UiColorTable::Get(UiColorTable::kNormalText));
    UiViewUtil::ResetLabel(valueCaption.get(), UiColorTable::Get(UiColorTable::kCaption));
    UiViewUtil::ResetLabel(valueText.get(), UiColorTable::Get(UiColorTable::kNormalText));
    UiExtensions::SetObjectActive(header.get(), false);
}

void EntryListView::ShowEmpty() {
    Reset();
    ShowRoot();
    ShowDescription();
    SetEmptyText();
}

void EntryListView::ShowValueCaption() {
    UiExtensions::SetTextSafe(valueCaption.get(), FixedText::Get(MessageKeys::EntryListValue));
    ShowValueLine(true);
}

void EntryListView::SetEmptyText() {
    UiExtensions::SetTextSafe(emptyText.get(), FixedText::Get(MessageKeys::EntryListEmpty));
}

void EntryListView::SetHeaderColor(bool on) {
    UiExtensions::SetColorSafe(
        headerCaption.get(), UiColorTable::GetColor(on ? UiColorTable::kNormalText : UiColorTable::kDimmed));
}

void EntryListView::SetHeaderActive(bool on) {
    SetHeaderColor(on);
    if (eng::Button* button = headerButton.get())
        button->set_enabled(on);
}

void EntryListView::SetDescription(const std::string& text) {
    UiExtensions::SetTextSafe(description.get(), text);
}

void EntryListView::SetValueText(const std::string& text) {
    UiExtensions::SetTextSafe(valueText.get(), text);
}

void EntryListView::ShowList(bool on) {
    UiExtensions::SetObjectActive(root.get(), on);
    UiExtensions::SetComponentActive(scroll.get(), on);
}

void EntryListView::ShowEmptyText(bool on) {
    UiExtensions::SetComponentActive(emptyText.get(), on);
}

void EntryListView::ShowValueLine(bool on) {
    UiExtensions::SetComponentActive(valueCaption.get(), on);
    UiExtensions::SetComponentActive(valueText.get(), on);
}

void EntryListView::ShowDescription() {
    UiExtensions::SetComponentActive(description.get(), true);
}

void EntryListView::ShowRoot() {
    UiExtensions::SetObjectActive(root.get(), true);
}

}  // namespace game
