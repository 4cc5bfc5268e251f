#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Button;
class GameObject;
class Text;
}  // namespace eng

namespace game {
class ButtonPopup;
}

namespace game::items {

class PartsPanel;
class ScreenOverlay;
class SlideInPanel;

// One tab of the item screen's command bar: its command and label.
struct ItemTabData {
    std::int32_t commandId = 0;
    std::string label;
};

// A tab of the item screen's bar: a label, a button and a cover shown over a tab that is not highlighted.
class CommandTabButton : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Text> label;
    eng::Ref<eng::Button> button;
    eng::Ref<eng::GameObject> cover;

    void SetData(const ItemTabData& data, std::function<void(const ItemTabData&)> action);
    void SetHighlighted(bool on);
    // The label's colour alone: normal or grey.
    void SetEnabledLook(bool on);
    void OnClick();
    const ItemTabData& data() const { return data_; }
    bool highlighted() const { return highlighted_; }

    std::string TypeName() const override { return "CommandTabButton"; }

private:
    ItemTabData data_;
    bool highlighted_ = false;
    std::function<void(const ItemTabData&)> action_;
};

// The item screen's top bar: the use-list and key-item tabs (commands 1 and 3) and the slide-in option list
// (command 2): option 1 enters the arrange mode at once, options 3 to 6 are sort orders confirmed in a
// two-button popup (6 only for language 1). It also shows the key guides of the screen's modes and lays a
// full-screen overlay, whose inner graphic blocks the screen while the option list is open. Main thread only.
class ItemCommandBar : public eng::MonoBehaviour {
public:
    static constexpr const char* kTabKey = "CommandTabButton";
    static constexpr std::int32_t kDecideSe = 2;
    static constexpr std::int32_t kDeclineSe = 902;

    // Prefab settings. Without an option list Init gives the bar one of its own (no parts).
    eng::Ref<eng::GameObject> tabParent;
    eng::Ref<ScreenOverlay> overlay;
    eng::Ref<SlideInPanel> optionList;
    // Key-guide panels 0, 1 and 2.
    std::vector<eng::Ref<PartsPanel>> guidePanels;
    // A button that shuts the option list.
    eng::Ref<eng::Button> closeButton;

    std::function<void(const ItemTabData&)> commandChosen = [](const ItemTabData&) {};
    std::function<void(std::int32_t)> optionConfirmed = [](std::int32_t) {};

    void Init();
    void SelectTab(const ItemTabData& tab);
    void HighlightTab(std::int32_t command);
    // Only the command's tab may be used: with on it is highlighted, covered and clickable, without it grey,
    // uncovered and not clickable; every other tab is grey, covered and not clickable.
    void HighlightTabEx(std::int32_t command, bool on);
    void ResetOptionLabel(bool useKindLabel);
    void OnOptionChosen(std::int32_t kind);
    void ConfirmOption(std::int32_t kind);
    bool IsBusy() const { return confirmPopup_ != nullptr; }
    // Every tab's button on or off; a tab's label stays bright while it is highlighted or the tabs are on.
    void SetTabsInteractable(bool on);
    void SetOptionListInteractable(bool on);
    bool IsOptionListInteractable() const;
    void CloseOptionList();
    bool IsOptionListOpen() const;
    // The key guides of modes 1 (use list), 2 (arrange) and 3 (key items).
    void ShowGuideForMode1();
    void ShowGuideForMode2();
    void ShowGuideForMode3();
    // The option list's open callback: the sound, and while open the overlay's inner rect at the UI
    // camera (its local z kept).
    void AlignToCamera(bool open);

    static std::string GetOptionLabel(std::int32_t kind);
    static std::string GetCaption(std::int32_t kind);

    std::int32_t currentCommand() const { return currentCommand_; }
    const std::vector<std::int32_t>& options() const { return options_; }
    const std::vector<eng::Ref<CommandTabButton>>& tabs() const { return tabs_; }
    ButtonPopup* confirmPopup() const { return confirmPopup_.get(); }

    std::string TypeName() const override { return "ItemCommandBar"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    void BuildTabs();
    void BuildOptions();
    void CloseConfirm();
    void HideGuides();
    PartsPanel* Guide(std::size_t index) const;

    std::int32_t currentCommand_ = 0;
    std::vector<eng::Ref<CommandTabButton>> tabs_;
    std::vector<std::int32_t> options_;
    eng::Ref<ButtonPopup> confirmPopup_;
};

}  // namespace game::items
