#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/menu/party/CategoryTab.h"
#include "game/menu/party/OptionButtonPart.h"

namespace eng {
class Button;
}

namespace game {

class ButtonPopup;
class CategoryTabRow;
class MenuCursor;
class OwnedCharacter;

namespace items {
class PartsPanel;
class SlideInPanel;
}  // namespace items

// The category column of the pointer-driven member category screen: one row per tab of the shown character
// (a category with its enabled look, or the extra tab), the selected tab's look and the key-guide layout of
// its index, and a drop-down of the six option kinds. Kind 2 (rearranging) applies at once; the others ask
// first in a confirmation popup (its second button applies, its first cancels), one popup at a time. It
// polls no input and keeps no state machine: rows, buttons and the drop-down report as UI events and the
// panel reports through its four callbacks (each may be none). Main thread only.
class CategoryListPanel : public eng::MonoBehaviour {
public:
    // The option kinds in their declared order; 0 is never offered, kind 6 only for language
    // kLanguageOfKind6.
    static constexpr std::int32_t kFirstOptionKind = 1;
    static constexpr std::int32_t kLastOptionKind = 6;
    static constexpr std::int32_t kRearrangeKind = 2;
    static constexpr std::int32_t kLanguageOnlyKind = 6;
    static constexpr std::int32_t kLanguageOfKind6 = 1;
    // The category record whose tab needs the member in the formation when the member has its own lists.
    static constexpr std::int32_t kFormationCategory = 7;

    std::function<void(std::int32_t)> onTabChosen;
    std::function<void(bool)> onTabFlag;
    std::function<void()> onTabAction;
    std::function<void(std::int32_t)> onTabValue;

    // Prefab settings.
    OptionButtonPart optionButton;
    std::vector<eng::Ref<CategoryTabRow>> tabRows;
    std::vector<eng::Ref<items::PartsPanel>> partsPanels;
    eng::Ref<items::SlideInPanel> optionPanel;
    eng::Ref<eng::Button> backButton;
    eng::Ref<MenuCursor> cursor;

    // The option button idle, the drop-down set up with its options, the rows bound, the key guides hidden,
    // the anchor sized like the message window, the back button closing the drop-down.
    void Setup();
    // One row per tab (a category's caption and enabled look, or the extra tab); with no tab only the second
    // row shows, greyed, with the no-entry caption.
    void SetTabs(const OwnedCharacter* character, const std::vector<CategoryTab>& tabs);
    // The selected look on the visible row at `index` (its marker hidden), the others unselected with their
    // markers; then the key guides of the index.
    void SelectTab(std::int32_t index);
    // Indexes 0 to 2 each lay the four key-guide panels out; others leave them.
    void ShowPartsForTab(std::int32_t index);
    void OnTabClicked(std::int32_t index);
    void ResetTabColors();
    void SetTabsEnabled(bool on);
    void ResetCursor();
    void BuildOptions();
    // The drop-down's title for rearranging (true) or its normal title.
    void SetOptionTitle(bool rearranging);
    bool IsOptionPanelShown() const;
    void CloseOptionPanel();
    // The drop-down closed, then onTabAction.
    void Close();
    void SetOptionButtonInteractable(bool on);
    void OnOptionPanelToggled(bool open);
    void OnOptionChosen(std::int32_t kind);
    // The confirmation popup for the kind; false (nothing) while one is open or no popup can be made.
    bool OpenConfirmPopup(std::int32_t kind);
    // The kind the open popup asks about; 0 without a popup.
    std::int32_t GetPopupValue() const;
    ButtonPopup* confirmPopup() const { return confirmPopup_.get(); }

    // Whether the character's category tab is usable: with its own lists, the formation category needs the
    // member in the formation and any other needs an entry in its own list; else the menu's command rule.
    static bool IsTabEnabled(const OwnedCharacter* character, const MasterRecord* record);
    static std::string GetOptionLabel(std::int32_t kind);
    static std::string GetOptionCaption(std::int32_t kind);

    std::string TypeName() const override { return "CategoryListPanel"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    void CloseConfirmPopup();

    eng::Ref<ButtonPopup> confirmPopup_;
    std::int32_t popupKind_ = 0;
};

}  // namespace game
