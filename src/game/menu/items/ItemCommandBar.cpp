#include "game/menu/items/ItemCommandBar.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/menu/items/MenuPartMaker.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/messages/FixedText.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/managers/PrefabFactory.h"
#include "game/ui/widgets/ButtonPopup.h"

namespace game::items {

void CommandTabButton::SetData(const ItemTabData& data, std::function<void(const ItemTabData&)> action) {
    data_ = data;
    UiExtensions::SetTextSafe(label.get(), data.label);
    UiExtensions::SetGraphicColorSafe(label.get(), UiColorTable::GetColor(UiColorTable::kNormalText));
    UiExtensions::SetObjectActive(cover.get(), false);
    action_ = std::move(action);
    if (button)
        button->onClick.AddListener([this] { OnClick(); });
}

void CommandTabButton::SetHighlighted(bool on) {
    highlighted_ = on;
    UiExtensions::SetGraphicColorSafe(
        label.get(), UiColorTable::GetColor(on ? UiColorTable::kNormalText : UiColorTable::kDimmed));
}

void CommandTabButton::SetEnabledLook(bool on) {
    UiExtensions::SetGraphicColorSafe(
        label.get(), UiColorTable::GetColor(on ? UiColorTable::kNormalText : UiColorTable::kDimmed));
}

void CommandTabButton::OnClick() {
    if (action_)
        action_(data_);
}

std::string ItemCommandBar::GetOptionLabel(std::int32_t kind) {
    switch (kind) {
        case 1:
            return FixedText::Get(MessageKeys::SortByHand);
        case 2:
            return FixedText::Get(MessageKeys::SortByNewest);
        case 3:
            return FixedText::Get(MessageKeys::SortByName);
        case 4:
            return FixedText::Get(MessageKeys::SortByKind);
        case 5:
            return FixedText::Get(MessageKeys::SortByCount);
        case 6:
            return FixedText::Get(MessageKeys::SortByReading);
        default:
            return {};
    }
}

std::string ItemCommandBar::GetCaption(std::int32_t kind) {
    switch (kind) {
        case 1:
            return FixedText::Get(MessageKeys::SortByHandNote);
        case 3:
            return FixedText::Get(MessageKeys::SortByNameNote);
        case 4:
            return FixedText::Get(MessageKeys::SortByKindNote);
        case 5:
            return FixedText::Get(MessageKeys::SortByCountNote);
        case 6:
            return FixedText::Get(MessageKeys::SortByReadingNote);
        default:
            return {};
    }
}

void ItemCommandBar::Init() {
    BuildTabs();
    BuildOptions();
    HighlightTab(1);
}

void ItemCommandBar::BuildTabs() {
    tabs_.clear();
    const ItemTabData tabs[] = {{1, FixedText::Get(MessageKeys::ItemCommandUse)},
                                {3, FixedText::Get(MessageKeys::ItemCommandKeyItems)}};
    for (const ItemTabData& data : tabs)
        if (auto* tab = MenuPartMaker::Instance().MakePart<CommandTabButton>(
                kTabKey, tabParent ? tabParent.get() : gameObject())) {
            tab->SetData(data, [this](const ItemTabData& chosen) { SelectTab(chosen); });
            tabs_.emplace_back(tab);
        }
}

void ItemCommandBar::BuildOptions() {
    UiExtensions::SetTextSafe(openerLabel.get(), FixedText::Get(MessageKeys::ItemCommandArrange));
    options_.clear();
    for (std::int32_t kind = 0; kind <= 6; ++kind) {
        if (kind == 0 || kind == 2)
            continue;
        if (kind == 6 && ConfigManager::Instance().GetLanguageId() != 1)
            continue;
        options_.push_back(kind);
    }
}

void ItemCommandBar::SelectTab(const ItemTabData& tab) {
    currentCommand_ = tab.commandId;
    HighlightTab(tab.commandId);
    commandChosen(tab);
    PlaySe(kDecideSe);
}

void ItemCommandBar::HighlightTab(std::int32_t command) {
    for (const eng::Ref<CommandTabButton>& tab : tabs_)
        if (tab) {
            const bool on = tab->data().commandId == command;
            tab->SetHighlighted(on);
            UiExtensions::SetObjectActive(tab->cover.get(), !on);
        }
}

void ItemCommandBar::HighlightTabEx(std::int32_t command, bool on) {
    for (const eng::Ref<CommandTabButton>& tab : tabs_)
        if (tab) {
            const bool chosen = tab->data().commandId == command;
            tab->SetHighlighted(chosen && on);
            UiExtensions::SetObjectActive(tab->cover.get(), chosen ? on : true);
            if (tab->button)
                tab->button->set_interactable(chosen && on);
        }
}

void ItemCommandBar::SetTabsInteractable(bool on) {
    for (const eng::Ref<CommandTabButton>& tab : tabs_)
        if (tab) {
            if (tab->button)
                tab->button->set_interactable(on);
            UiExtensions::SetGraphicColorSafe(
                tab->label.get(), UiColorTable::GetColor(tab->highlighted() || on ? UiColorTable::kNormalText
                                                                                  : UiColorTable::kDimmed));
        }
}

void ItemCommandBar::SetOptionListInteractable(bool on) {
    if (opener)
        opener->set_interactable(on);
}

bool ItemCommandBar::IsOptionListInteractable() const {
    return opener && opener->interactable();
}

void ItemCommandBar::ResetOptionLabel(bool useKindLabel) {
    UiExtensions::SetTextSafe(openerLabel.get(), useKindLabel
                                                     ? GetOptionLabel(1)
                                                     : FixedText::Get(MessageKeys::ItemCommandArrange));
}

void ItemCommandBar::OnOptionChosen(std::int32_t kind) {
    if (kind == 1) {
        optionListOpen_ = false;
        const std::string label = FixedText::Get(MessageKeys::ItemCommandArrange);
        UiExtensions::SetTextSafe(openerLabel.get(), label);
        commandChosen(ItemTabData{2, label});
    } else {
        ConfirmOption(kind);
    }
    PlaySe(kDecideSe);
}

void ItemCommandBar::CloseConfirm() {
    if (confirmPopup_)
        confirmPopup_->HideAndDestroy();
    confirmPopup_ = nullptr;
}

void ItemCommandBar::ConfirmOption(std::int32_t kind) {
    if (confirmPopup_ || !PrefabFactory::HasInstance())
        return;
    confirmPopup_ = PrefabFactory::Instance()->Create<ButtonPopup>();
    if (!confirmPopup_)
        return;
    confirmPopup_->SetMessage(FixedText::Get(MessageKeys::ItemCommandArrange) +
                              FixedText::Get(MessageKeys::SlotDateSplitter) + GetOptionLabel(kind));
    confirmPopup_->SetCaption(GetCaption(kind));
    confirmPopup_->SetFirstButton(FixedText::Get(MessageKeys::OverwriteYes), [this, kind] {
        optionListOpen_ = false;
        optionConfirmed(kind);
        CloseConfirm();
        PlaySe(kDecideSe);
    });
    confirmPopup_->SetSecondButton(FixedText::Get(MessageKeys::OverwriteNo), [this] {
        CloseConfirm();
        PlaySe(kDeclineSe);
    });
    confirmPopup_->ShowAndLock();
}

void ItemCommandBar::PlaySe(std::int32_t id) {
    SoundManager::IfExists([id](SoundManager& sounds) { sounds.PlaySe(id); });
}

}  // namespace game::items
