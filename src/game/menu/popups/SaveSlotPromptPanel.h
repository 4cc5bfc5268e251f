#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/state/save/SaveSlotRecord.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {

class LabeledButton;
class SaveSlotRow;
class UserDataManager;

// One save slot shown with up to three lines of text and two answers, over a backdrop that covers the whole
// UI. The first answer can never be taken on an empty slot: enabling the answers leaves it off and grey
// there. A missing part is skipped; an answer with no action does nothing. Main thread only.
class SaveSlotPromptPanel : public eng::MonoBehaviour {
public:
    using Action = std::function<void()>;

    // Prefab settings.
    eng::Ref<SaveSlotRow> slotView;
    eng::Ref<eng::Text> firstText;
    eng::Ref<eng::Text> secondText;
    eng::Ref<eng::Text> thirdText;
    eng::Ref<LabeledButton> secondButton;
    eng::Ref<LabeledButton> firstButton;
    eng::Ref<eng::GameObject> backdrop;

    // The line's text; null without the label.
    const std::string* GetFirstText() const;
    const std::string* GetSecondText() const;
    const std::string* GetThirdText() const;
    void SetFirstText(const std::string& text);
    void SetSecondText(const std::string& text);
    void SetThirdText(const std::string& text);
    void SetSecondTextActive(bool active);
    void SetThirdTextActive(bool active);
    void SetFirstButtonActive(bool active);
    void SetSecondButtonActive(bool active);
    void SetSlotViewActive(bool active);

    // The slot's caption: the quick-save and auto-save slots their own, light blue and without a number;
    // any other the numbered caption in the normal colour with its number.
    void SetSlotNumber(std::int32_t slot);
    // With a record its details; without, the empty look with no caption or number.
    void ShowSlot(const SaveSlotRecord* record);
    void ShowCurrentGame(const UserDataManager& userData);
    // The slot view back to its filled look with its details shown.
    void ResetSlotView();
    // The slot view set up without an owner; the backdrop moved to the UI's origin and sized as the UI area.
    void FitBackdrop();
    void SetFirstButton(const std::string& label, Action action);
    void SetSecondButton(const std::string& label, Action action);
    void OnFirstButton();
    void OnSecondButton();
    // The first answer on or off with its look; on an empty slot it stays off and grey whatever is asked.
    // The second answer is left alone.
    void SetButtonsEnabled(bool enabled);
    void SetSecondButtonInteractable(bool on);
    // The third line in the highlight colour, or the normal one.
    void SetHighlight(bool on);

    std::string TypeName() const override { return "SaveSlotPromptPanel"; }

private:
    Action firstAction_;
    Action secondAction_;
};

}  // namespace game
