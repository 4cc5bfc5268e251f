/*
 * Builds the item screen's tabs and slide-in option list and turns clicks on them into two
 * callbacks. A tab click goes through SelectTab to commandChosen; an option goes through
 * OnOptionChosen, where option 1 also ends in commandChosen and the others open a popup whose
 * first button calls optionConfirmed. Init must run before the bar is used, since it makes sure
 * that the option list exists and builds the tabs. While confirmPopup_ is set the bar counts as
 * busy and opens no second popup.
 */
#include "game/menu/items/ItemCommandBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/menu/items/MenuPartMaker.h"
#include "game/menu/items/PartsPanel.h"
#include "game/menu/items/ScreenOverlay.h"
#include "game/menu/items/SlideInPanel.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/messages/FixedText.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/managers/PrefabFactory.h"
#include "game/ui/message/MessageWindow.h"
#include "game/ui/widgets/ButtonPopup.h"

namespace game::items {

// Keeps its own copy of the data, which OnClick later hands to the action. The tab starts
// uncovered with a normal label, but highlighted_ is not touched; the bar's HighlightTab settles
// which tab is chosen.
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

// Unlike SetHighlighted this leaves highlighted_ alone, so the bar can still tell which tab was
// chosen after its label has been greyed.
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

// Option 2 has a label in GetOptionLabel but no caption here, and BuildOptions does not list it.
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
    if (overlay)
        overlay->Layout();
    // BuildOptions uses optionList without a null test, so a missing list has to be added before
    // that call.
    if (!optionList)
        optionList = gameObject()->AddComponent<SlideInPanel>();
    optionList->Init([this](bool open) { AlignToCamera(open); },
                     [this](std::int32_t kind) { OnOptionChosen(kind); });
    BuildTabs();
    BuildOptions();
    // Needs the tabs made by BuildTabs. It marks command 1 by look alone: currentCommand_ is set
    // by SelectTab, and commandChosen is not called here.
    HighlightTab(1);
    // The overlay's inner rect takes the size of the message window, when there is one and both
    // transforms are rects. Otherwise it keeps its own size.
    if (overlay && overlay->inner && MessageWindow::HasInstance() && MessageWindow::Instance())
        if (auto* window = dynamic_cast<eng::RectTransform*>(MessageWindow::Instance()->transform()))
            if (auto* inner = dynamic_cast<eng::RectTransform*>(overlay->inner->transform()))
                inner->set_sizeDelta(window->sizeDelta());
    if (closeButton) {
        // Clearing the old listeners first leaves a single close handler when Init runs again.
        closeButton->onClick.RemoveAllListeners();
        closeButton->onClick.AddListener([this] { CloseOptionList(); });
    }
}

void ItemCommandBar::HideGuides() {
    for (const eng::Ref<PartsPanel>& panel : guidePanels)
        if (panel)
            panel->HideAll();
}

// Gives null for an index past the end, so a prefab with fewer than three guide panels simply
// shows fewer guides.
PartsPanel* ItemCommandBar::Guide(std::size_t index) const {
    return index < guidePanels.size() ? guidePanels[index].get() : nullptr;
}

void ItemCommandBar::ShowGuideForMode1() {
    // Each mode sets only its own looks, so those of the earlier mode must be hidden first. Panel
    // 0 stays hidden in this mode, and panel 1 in mode 3.
    HideGuides();
    if (PartsPanel* panel = Guide(1)) {
        panel->ShowLookB();
        panel->ShowLookC();
    }
    if (PartsPanel* panel = Guide(2)) {
        panel->ShowLookE();
        panel->ShowLookF();
    }
}

void ItemCommandBar::ShowGuideForMode2() {
    HideGuides();
    if (PartsPanel* panel = Guide(0)) {
        panel->ShowLookC();
        panel->ShowLookA();
    }
    if (PartsPanel* panel = Guide(1)) {
        panel->ShowLookE();
        panel->ShowLookC();
    }
    if (PartsPanel* panel = Guide(2)) {
        panel->ShowLookE();
        panel->ShowLookF();
    }
}

void ItemCommandBar::ShowGuideForMode3() {
    HideGuides();
    if (PartsPanel* panel = Guide(0)) {
        panel->ShowLookA();
        panel->ShowLookD();
    }
    if (PartsPanel* panel = Guide(2)) {
        panel->ShowLookB();
        panel->ShowLookF();
    }
}

void ItemCommandBar::AlignToCamera(bool open) {
    // The sound plays on opening and closing alike; only opening moves the overlay.
    PlaySe(kDecideSe);
    if (open && overlay && overlay->inner)
        SlideInPanel::PlaceAtUiCamera(overlay->inner->transform());
}

void ItemCommandBar::BuildTabs() {
    tabs_.clear();
    // The tabs go under the overlay's root if it has one, else under tabParent, else under the bar
    // itself.
    eng::GameObject* parent = overlay && overlay->root ? overlay->root.get()
                              : tabParent              ? tabParent.get()
                                                       : gameObject();
    const ItemTabData tabs[] = {{1, FixedText::Get(MessageKeys::ItemCommandUse)},
                                {3, FixedText::Get(MessageKeys::ItemCommandKeyItems)}};
    for (const ItemTabData& data : tabs)
        if (auto* tab = MenuPartMaker::Instance().MakePart<CommandTabButton>(kTabKey, parent)) {
            // The handler receives the tab's stored data, so it does not depend on the local
            // array, which is gone once this method returns.
            tab->SetData(data, [this](const ItemTabData& chosen) { SelectTab(chosen); });
            tabs_.emplace_back(tab);
        }
    HideGuides();
}

void ItemCommandBar::BuildOptions() {
    optionList->SetLabel(FixedText::Get(MessageKeys::ItemCommandArrange));
    if (overlay && overlay->inner)
        optionList->blocker = overlay->inner->gameObject();
    // Taken before options_ is cleared, since afterwards every build would look like the first. A
    // list that already holds options counts as built too.
    const bool firstBuild = options_.empty() && optionList->options().empty();
    options_.clear();
    // Leaves 1, 3, 4 and 5, plus 6 when the language id is 1. GetOptionLabel has no text for 0.
    for (std::int32_t kind = 0; kind <= 6; ++kind) {
        if (kind == 0 || kind == 2)
            continue;
        if (kind == 6 && ConfigManager::Instance().GetLanguageId() != 1)
            continue;
        options_.push_back(kind);
    }
    // The option buttons are made once; a later Init keeps them.
    if (firstBuild)
        for (std::int32_t kind : options_)
            optionList->AddOption(kind, GetOptionLabel(kind));
}

void ItemCommandBar::SelectTab(const ItemTabData& tab) {
    currentCommand_ = tab.commandId;
    HighlightTab(tab.commandId);
    // Called without a test because the member starts as an empty lambda, as optionConfirmed does.
    // Assigning an empty std::function instead would make this call throw std::bad_function_call.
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
            // A highlighted tab keeps its bright label even while its button is off, so the chosen
            // tab can still be seen when the bar is locked.
            UiExtensions::SetGraphicColorSafe(
                tab->label.get(), UiColorTable::GetColor(tab->highlighted() || on ? UiColorTable::kNormalText
                                                                                  : UiColorTable::kDimmed));
        }
}

void ItemCommandBar::SetOptionListInteractable(bool on) {
    if (optionList)
        optionList->SetOpenerInteractable(on);
}

bool ItemCommandBar::IsOptionListInteractable() const {
    return optionList && optionList->IsOpenerInteractable();
}

void ItemCommandBar::CloseOptionList() {
    if (optionList)
        optionList->ResetPosition();
}

bool ItemCommandBar::IsOptionListOpen() const {
    return optionList && optionList->shown();
}

void ItemCommandBar::ResetOptionLabel(bool useKindLabel) {
    if (optionList)
        optionList->SetLabel(useKindLabel ? GetOptionLabel(1)
                                          : FixedText::Get(MessageKeys::ItemCommandArrange));
}

void ItemCommandBar::OnOptionChosen(std::int32_t kind) {
    // Option 1 is a command rather than a sort order: it closes the list and reports command 2 at
    // once. currentCommand_ keeps the last chosen tab, because this path does not pass through
    // SelectTab.
    if (kind == 1) {
        CloseOptionList();
        const std::string label = FixedText::Get(MessageKeys::ItemCommandArrange);
        if (optionList)
            optionList->SetLabel(label);
        commandChosen(ItemTabData{2, label});
    } else {
        ConfirmOption(kind);
    }
    PlaySe(kDecideSe);
}

void ItemCommandBar::CloseConfirm() {
    if (confirmPopup_)
        confirmPopup_->HideAndDestroy();
    // Clearing the reference ends IsBusy and lets ConfirmOption open a popup again.
    confirmPopup_ = nullptr;
}

void ItemCommandBar::ConfirmOption(std::int32_t kind) {
    // A second choice while a popup is up is ignored, so the first popup and its option stay in
    // force.
    if (confirmPopup_ || !PrefabFactory::HasInstance())
        return;
    confirmPopup_ = PrefabFactory::Instance()->Create<ButtonPopup>();
    if (!confirmPopup_)
        return;
    confirmPopup_->SetMessage(FixedText::Get(MessageKeys::ItemCommandArrange) +
                              FixedText::Get(MessageKeys::SlotDateSplitter) + GetOptionLabel(kind));
    confirmPopup_->SetCaption(GetCaption(kind));
    // The option is captured by value because the button is pressed long after this method has
    // returned. The popup is still set while optionConfirmed runs, so IsBusy is true inside that
    // callback.
    confirmPopup_->SetFirstButton(FixedText::Get(MessageKeys::OverwriteYes), [this, kind] {
        CloseOptionList();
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
