/*
 * Keeps a shop's command buttons and key-guide panels in step with one current command. Setup
 * wires the buttons' clicks to OnCommandClicked, which marks the command through SetMode and then
 * calls the stored handler. SetMode turns the command into a place in the buttons list, and
 * ShowPartsFor turns that place into guide looks, so the order of the buttons decides which guides
 * show. The bar stores no current command; the buttons' looks carry it.
 */
#include "game/menu/popups/ShopCommandBar.h"

#include <string>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "game/menu/items/PartsPanel.h"
#include "game/menu/popups/ShopCommandButton.h"
#include "game/system/sound/SoundManager.h"

namespace game {

namespace {
// The shop types without the equipment command.
bool BarHidesEquipment(std::int32_t shopType) {
    return shopType == 1 || shopType == 8;
}
}  // namespace

void ShopCommandBar::Setup(CommandCallback callback) {
    commandCallback_ = std::move(callback);
    // The click lambda outlives this call, so it holds a Ref and tests it before use.
    eng::Ref<ShopCommandBar> self(this);
    for (const eng::Ref<ShopCommandButton>& button : buttons)
        if (button)
            button->Setup([self](ShopCommandButton& clicked) {
                if (self)
                    self->OnCommandClicked(clicked);
            });
    for (const eng::Ref<items::PartsPanel>& panel : guidePanels)
        if (panel)
            panel->HideAll();
    const ShopCommandButton* first = buttons.empty() ? nullptr : buttons.front().get();
    // An empty list or an empty first slot falls back to command 0, which is none of the four
    // named commands.
    SetMode(first != nullptr ? first->command : 0);
    ShowPartsFor(0);
}

void ShopCommandBar::SetMode(std::int32_t command) {
    std::int32_t position = -1;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        ShopCommandButton* button = buttons[i].get();
        if (button == nullptr)
            continue;
        const bool matches = button->command == command;
        button->SetSelected(matches);
        button->SetCoverVisible(!matches);
        // Duplicates of a command are all selected, but the first one sets the position. Empty
        // slots still count in i.
        if (matches && position < 0)
            position = static_cast<std::int32_t>(i);
    }
    ShowPartsFor(position < 0 ? 0 : position);
}

void ShopCommandBar::SetShopType(std::int32_t shopType) {
    // Hiding the object and keeping its slot leaves the later positions alone: with the equipment
    // button third, the fourth still gives position 3.
    const bool hideEquipment = BarHidesEquipment(shopType);
    for (const eng::Ref<ShopCommandButton>& button : buttons)
        if (button)
            button->gameObject()->SetActive(
                !(hideEquipment && button->command == ShopCommandButton::kEquipment));
}

items::PartsPanel* ShopCommandBar::GuidePanel(std::size_t index) const {
    if (index >= guidePanels.size())
        throw eng::IndexOutOfRangeException("ShopCommandBar: guide panel " + std::to_string(index) +
                                            " is missing (the bar holds " +
                                            std::to_string(guidePanels.size()) + ")");
    // A slot within the list may still be empty; ShowPartsFor skips a null panel.
    return guidePanels[index].get();
}

void ShopCommandBar::ShowPartsFor(std::int32_t position) {
    // Looks lit for the last position would otherwise stay on beside the new ones.
    for (const eng::Ref<items::PartsPanel>& panel : guidePanels)
        if (panel)
            panel->HideAll();
    // Each position lights one group-A and one group-B look on two of the three panels.
    switch (position) {
        // The panel at the position's own index stays dark: position 0 lights panels 1 and 2,
        // position 1 lights 0 and 2, position 2 lights 0 and 1.
        case 0:
            if (items::PartsPanel* panel = GuidePanel(1)) {
                panel->ShowLookA();
                panel->ShowLookE();
            }
            if (items::PartsPanel* panel = GuidePanel(2)) {
                panel->ShowLookC();
                panel->ShowLookG();
            }
            break;
        case 1:
            if (items::PartsPanel* panel = GuidePanel(0)) {
                panel->ShowLookB();
                panel->ShowLookF();
            }
            if (items::PartsPanel* panel = GuidePanel(2)) {
                panel->ShowLookA();
                panel->ShowLookG();
            }
            break;
        case 2:
            if (items::PartsPanel* panel = GuidePanel(0)) {
                panel->ShowLookB();
                panel->ShowLookE();
            }
            if (items::PartsPanel* panel = GuidePanel(1)) {
                panel->ShowLookC();
                panel->ShowLookF();
            }
            break;
        // A fourth button gives position 3 and ends here with the guides dark.
        default:
            break;
    }
}

void ShopCommandBar::OnCommandClicked(ShopCommandButton& button) {
    const std::int32_t command = button.command;
    // Marked before the handler runs, so a SetMode made by the handler has the last word.
    SetMode(command);
    if (commandCallback_)
        commandCallback_(command);
    PlaySe(kClickSound);
}

void ShopCommandBar::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

}  // namespace game
