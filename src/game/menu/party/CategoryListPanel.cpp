/*
 * Drives a column of category tabs, the decorative parts beside them and a slide-in panel of
 * arrange options. Setup wires the callbacks, SetTabs fills and shows the rows, and SelectTab then
 * marks one of them and picks the matching parts. Tab clicks go out through onTabChosen; a chosen
 * option goes out through onTabValue, for most kinds after a confirm popup. The popup and its kind
 * are held here, so one popup is open at a time.
 */
#include "game/menu/party/CategoryListPanel.h"

#include <cstddef>
#include <initializer_list>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/data/hooks/EntryListRule.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/MasterRecord.h"
#include "game/menu/items/PartsPanel.h"
#include "game/menu/items/SlideInPanel.h"
#include "game/menu/lists/SortKindPopup.h"
#include "game/menu/party/CategoryTabRow.h"
#include "game/menu/party/MemberCommandMenu.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/messages/FixedText.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/managers/PrefabFactory.h"
#include "game/ui/message/MessageWindow.h"
#include "game/ui/widgets/ButtonPopup.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game {

void CategoryListPanel::Setup() {
    optionButton.ShowIdle();
    if (items::SlideInPanel* panel = optionPanel.get())
        panel->Init([this](bool open) { OnOptionPanelToggled(open); },
                    [this](std::int32_t kind) { OnOptionChosen(kind); });
    BuildOptions();
    for (const eng::Ref<CategoryTabRow>& row : tabRows)
        if (row)
            row->Setup([this](std::int32_t index) { OnTabClicked(index); });
    for (const eng::Ref<items::PartsPanel>& panel : partsPanels)
        if (panel)
            panel->HideAll();
    // The option button takes the size of the message window, if there is one and its transform is
    // a RectTransform; otherwise it keeps its own size.
    if (optionButton.element && MessageWindow::HasInstance() && MessageWindow::Instance())
        if (auto* window = dynamic_cast<eng::RectTransform*>(MessageWindow::Instance()->transform()))
            optionButton.element->set_sizeDelta(window->sizeDelta());
    if (backButton) {
        // Old listeners are removed first, so a second Setup does not make one press run the
        // handler twice.
        backButton->onClick.RemoveAllListeners();
        backButton->onClick.AddListener([this] { CloseOptionPanel(); });
    }
}

void CategoryListPanel::BuildOptions() {
    items::SlideInPanel* panel = optionPanel.get();
    if (panel == nullptr)
        return;
    // The label and the blocker are refreshed on every call, ahead of the early return that
    // protects the existing rows.
    panel->SetLabel(FixedText::Get(MessageKeys::ItemCommandArrange));
    if (optionButton.element)
        panel->blocker = optionButton.element->gameObject();
    // The rows are made once; a later set-up keeps them.
    if (!panel->options().empty())
        return;
    for (std::int32_t kind = kFirstOptionKind; kind <= kLastOptionKind; ++kind) {
        // One kind is offered in a single language; in the others its row is left out and the
        // remaining kinds keep their numbers.
        if (kind == kLanguageOnlyKind && ConfigManager::Instance().GetLanguageId() != kLanguageOfKind6)
            continue;
        panel->AddOption(kind, GetOptionLabel(kind));
    }
}

bool CategoryListPanel::IsTabEnabled(const OwnedCharacter* character, const MasterRecord* record) {
    if (character == nullptr || record == nullptr)
        return false;
    // A character without a list of its own is judged by the member command rule. For one that has
    // such a list, the tab needs a non-empty list for the record, and the formation category also
    // needs the character to be in the formation.
    const EntryListRule& rule = ServiceHub::Instance().GetSideHook<EntryListRule>();
    if (!rule.HasOwnList(character->GetCharacterId()))
        return MemberCommandMenu::IsCommandUsable(character, record);
    if (record->GetId() == kFormationCategory &&
        !UserDataManager::Instance().IsInFormation(character->GetId()))
        return false;
    return !rule.GetOwnList(record).empty();
}

void CategoryListPanel::SetTabs(const OwnedCharacter* character, const std::vector<CategoryTab>& tabs) {
    // All rows are switched off first, so rows left over from a longer earlier list do not stay
    // visible.
    for (const eng::Ref<CategoryTabRow>& row : tabRows)
        if (row)
            UiExtensions::SetObjectActive(row->gameObject(), false);
    std::size_t filledIndex = 0;
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        // Tabs beyond the rows are dropped: five tabs on three rows fill rows 0 to 2.
        CategoryTabRow* row = i < tabRows.size() ? tabRows[i].get() : nullptr;
        if (row == nullptr)
            continue;
        UiExtensions::SetObjectActive(row->gameObject(), true);
        const CategoryTab& tab = tabs[i];
        std::string caption;
        bool enabled = true;
        if (tab.kind == CategoryTab::kCategory) {
            caption = tab.record != nullptr ? FixedText::OfKey(tab.record->GetString(0)) : std::string();
            enabled = IsTabEnabled(character, tab.record);
        } else if (tab.kind == CategoryTab::kExtra) {
            caption = FixedText::Get(MessageKeys::MemberOptionRow);
        } else {
            // An unknown kind keeps the row as it was.
            filledIndex = i;
            continue;
        }
        row->SetCaption(caption);
        row->SetEnabledLook(enabled);
        // The row stores its tab's position in the list, not its kind.
        row->index = static_cast<std::int32_t>(i);
        filledIndex = i;
    }
    if (!tabs.empty())
        return;
    // No tab: the second row says so, greyed.
    const std::size_t placeholder = filledIndex + 1;
    // With no tabs the loop above does not run, filledIndex is still 0 and the placeholder is
    // index 1. A panel with fewer than two rows shows no notice.
    if (placeholder >= tabRows.size() || !tabRows[placeholder])
        return;
    CategoryTabRow* row = tabRows[placeholder].get();
    UiExtensions::SetObjectActive(row->gameObject(), true);
    row->caption.SetTextColor(UiColorTable::Get(UiColorTable::kDimmed));
    row->SetCaption(FixedText::Get(MessageKeys::FieldNoticeSecondOnly));
    row->index = static_cast<std::int32_t>(placeholder);
}

void CategoryListPanel::SelectTab(std::int32_t index) {
    std::int32_t position = 0;
    for (const eng::Ref<CategoryTabRow>& ref : tabRows) {
        CategoryTabRow* row = ref.get();
        // Inactive rows are not counted, so the index is a position among the visible ones: with
        // rows 0 and 2 active, index 1 selects row 2. This is why SetTabs has to run before
        // SelectTab.
        if (row == nullptr || !row->isActiveAndEnabled())
            continue;
        row->SetSelected(position == index);
        row->SetMarkerVisible(position != index);
        ++position;
    }
    ShowPartsForTab(index);
}

void CategoryListPanel::ShowPartsForTab(std::int32_t index) {
    // An index outside 0 to 2 returns before anything is hidden, so the parts keep the looks of
    // the earlier tab.
    if (index < 0 || index > 2)
        return;
    for (const eng::Ref<items::PartsPanel>& panel : partsPanels)
        if (panel)
            panel->HideAll();
    using Look = void (items::PartsPanel::*)();
    using P = items::PartsPanel;
    // Runs the listed looks in order on one panel; a missing panel is skipped.
    const auto apply = [this](std::size_t panelIndex, std::initializer_list<Look> looks) {
        items::PartsPanel* panel = panelIndex < partsPanels.size() ? partsPanels[panelIndex].get() : nullptr;
        if (panel == nullptr)
            return;
        for (Look look : looks)
            (panel->*look)();
    };
    // Panels 0 to 2 pair with the tabs: the selected tab's own panel stays hidden and the other
    // two get looks, as does panel 3 in each case. The guard above leaves just index 2 for the
    // default branch.
    switch (index) {
        case 0:
            apply(1, {&P::ShowLookB, &P::ShowLookE});
            apply(2, {&P::ShowLookE});
            apply(3, {&P::ShowLookE, &P::ShowLookF});
            break;
        case 1:
            apply(0, {&P::ShowLookC, &P::ShowLookE, &P::ShowLookG});
            apply(2, {&P::ShowLookB});
            apply(3, {&P::ShowLookE, &P::ShowLookF});
            break;
        default:
            apply(0, {&P::ShowLookA, &P::ShowLookE});
            apply(1, {&P::ShowLookE, &P::ShowLookG});
            apply(3, {&P::ShowLookD, &P::ShowLookE, &P::ShowLookF});
            break;
    }
}

void CategoryListPanel::OnTabClicked(std::int32_t index) {
    // The click does not select the tab by itself; the selection changes when SelectTab is called.
    if (onTabChosen)
        onTabChosen(index);
    PlaySe(CommonSe::Confirm);
}

void CategoryListPanel::ResetTabColors() {
    for (const eng::Ref<CategoryTabRow>& row : tabRows)
        if (row)
            row->caption.SetTextColor(UiColorTable::Get(UiColorTable::kNormalText));
}

void CategoryListPanel::SetTabsEnabled(bool on) {
    for (const eng::Ref<CategoryTabRow>& row : tabRows)
        if (row)
            row->SetButtonEnabled(on);
}

void CategoryListPanel::ResetCursor() {
    if (MenuCursor* shown = cursor.get()) {
        shown->SetIndex(0);
        UiExtensions::SetObjectActive(shown->gameObject(), false);
    }
}

void CategoryListPanel::SetOptionTitle(bool rearranging) {
    if (optionPanel)
        optionPanel->SetLabel(
            FixedText::Get(rearranging ? MessageKeys::SortByHand : MessageKeys::ItemCommandArrange));
}

bool CategoryListPanel::IsOptionPanelShown() const {
    return optionPanel && optionPanel->shown();
}

void CategoryListPanel::CloseOptionPanel() {
    if (optionPanel)
        optionPanel->ResetPosition();
}

void CategoryListPanel::Close() {
    // The option panel is put back before the owner is told, so the owner's handler finds it
    // already reset.
    CloseOptionPanel();
    if (onTabAction)
        onTabAction();
}

void CategoryListPanel::SetOptionButtonInteractable(bool on) {
    if (optionPanel)
        optionPanel->SetOpenerInteractable(on);
}

void CategoryListPanel::OnOptionPanelToggled(bool open) {
    if (onTabFlag)
        onTabFlag(open);
    PlaySe(CommonSe::Confirm);
    // Placed on opening only; closing leaves the button where it is.
    if (open && optionButton.element)
        items::SlideInPanel::PlaceAtUiCamera(optionButton.element.get());
}

void CategoryListPanel::OnOptionChosen(std::int32_t kind) {
    // Rearranging by hand is reported at once, while the other kinds wait for the popup's answer.
    if (kind == kRearrangeKind) {
        CloseOptionPanel();
        if (onTabValue)
            onTabValue(kind);
    } else {
        OpenConfirmPopup(kind);
    }
    PlaySe(CommonSe::Confirm);
}

bool CategoryListPanel::OpenConfirmPopup(std::int32_t kind) {
    // A popup that is still open blocks a second one, so a repeated choice cannot replace the kind
    // being confirmed.
    if (confirmPopup_ || !PrefabFactory::HasInstance())
        return false;
    confirmPopup_ = PrefabFactory::Instance()->Create<ButtonPopup>();
    ButtonPopup* popup = confirmPopup_.get();
    if (popup == nullptr)
        return false;
    // Stored once the popup exists, so a failed creation leaves no kind behind.
    popupKind_ = kind;
    popup->SetMessage(FixedText::Get(MessageKeys::ItemCommandArrange) +
                      FixedText::Get(MessageKeys::SlotDateSplitter) + GetOptionLabel(kind));
    popup->SetCaption(GetOptionCaption(kind));
    // The kind is captured by value because CloseConfirmPopup sets popupKind_ to 0. The owner is
    // told before that close, so GetPopupValue still returns the kind during onTabValue.
    popup->SetSecondButton(FixedText::Get(MessageKeys::OverwriteYes), [this, kind] {
        CloseOptionPanel();
        if (onTabValue)
            onTabValue(kind);
        CloseConfirmPopup();
        PlaySe(CommonSe::Confirm);
    });
    // Declining closes just the popup: the option panel stays open for another choice and
    // onTabValue is not called.
    popup->SetFirstButton(FixedText::Get(MessageKeys::OverwriteNo), [this] {
        CloseConfirmPopup();
        PlaySe(CommonSe::Cancel);
    });
    popup->ShowAndLock();
    return true;
}

std::int32_t CategoryListPanel::GetPopupValue() const {
    return confirmPopup_ ? popupKind_ : 0;
}

void CategoryListPanel::CloseConfirmPopup() {
    if (ButtonPopup* popup = confirmPopup_.get())
        popup->HideAndDestroy();
    // Clearing the reference is what lets OpenConfirmPopup create the next popup; calling this
    // with none open is harmless.
    confirmPopup_ = nullptr;
    popupKind_ = 0;
}

std::string CategoryListPanel::GetOptionLabel(std::int32_t kind) {
    // Kinds outside the option range give an empty text and do not reach the lookup; both ends of
    // the range are valid.
    if (kind < kFirstOptionKind || kind > kLastOptionKind)
        return {};
    return FixedText::Get(SortKindPopup::CaptionPlace(kind));
}

std::string CategoryListPanel::GetOptionCaption(std::int32_t kind) {
    if (kind < kFirstOptionKind || kind > kLastOptionKind)
        return {};
    return FixedText::Get(SortKindPopup::DescriptionPlace(kind));
}

void CategoryListPanel::PlaySe(std::int32_t id) {
    // Without a sound manager the call is silent, so the handlers above need no check of their
    // own.
    SoundManager::IfExists([id](SoundManager& sounds) { sounds.PlaySe(id); });
}

}  // namespace game
