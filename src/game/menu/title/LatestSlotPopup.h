#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/state/save/SaveSlotRecord.h"
#include "game/system/input/MessageRequest.h"
#include "game/system/input/RepeatTimer.h"
#include "game/ui/widgets/ChoicePopup.h"

namespace game {

class MenuCursor;
class UserDataManager;

namespace owned {
class SaveSlotRow;
}

// The two-option popup that offers one save slot: its summary row, a caption, a message, an extra label and
// two options side by side. Left and Right move the cursor (at once on a press, then every 0.23 s while held,
// wrapping at both ends), Decide runs the option under it (a disabled one buzzes), a click selects an option
// and a second click on it decides. It has no cancel: its owner decides what leaving means. With option 0
// hidden the cursor stays on option 1. Main thread only.
class LatestSlotPopup : public eng::MonoBehaviour {
public:
    using Action = std::function<void()>;

    static constexpr std::int32_t kDecideSound = 2;
    static constexpr std::int32_t kBuzzerSound = 4;

    // Prefab settings.
    eng::Ref<owned::SaveSlotRow> summaryRow;
    eng::Ref<eng::Text> messageLabel;
    eng::Ref<eng::Text> captionLabel;
    eng::Ref<eng::Text> thirdLabel;
    // Option 0 and option 1, each with its label, cursor anchor and click target.
    std::vector<eng::Ref<ChoiceOption>> options;

    std::int32_t CursorIndex() const { return index_; }
    MenuCursor* cursorMark() const { return cursor_.get(); }

    // The cursor (its first look) under option 0's anchor; none when that option has no anchor.
    void CreateCursor();
    // The option clicks bound (an earlier binding replaced).
    void HookClickHandlers();
    // The clicks bound, then the row cleared: no record, not empty, its data shown.
    void Prepare();
    // Option 0, the cursor's steady look, placed.
    void ResetCursor();
    // The cursor follows the selected option's anchor and goes under it, keeping its place.
    void PlaceCursorMark();
    // The row's caption and number for the slot: the two special slots have their own captions and no
    // number, any other slot the numbered caption; the row is then drawn selected.
    void SetSlotCaption(std::int32_t slotNumber);
    // With a record the row shows it and the cursor starts on option 0; without one the row shows its empty
    // look with no caption or number and the cursor starts on option 1.
    void SetSlotRecord(const SaveSlotRecord* record);
    void SetCurrentGame(const UserDataManager& userData);
    void SetFirstOption(const std::string& label, Action action);
    void SetSecondOption(const std::string& label, Action action);
    void SetFirstOptionEnabled(bool enabled);
    void SetSecondOptionEnabled(bool enabled);
    // Whether a pointer reaches the option's click target.
    void SetFirstOptionPointer(bool on);
    void SetSecondOptionPointer(bool on);
    void SetMessageText(const std::string& text);
    void SetCaptionText(const std::string& text);
    void SetThirdLabelText(const std::string& text);
    std::string MessageText() const;
    std::string CaptionText() const;
    void SetRowVisible(bool visible);
    void SetMessageVisible(bool visible);
    void SetCaptionVisible(bool visible);
    void SetThirdLabelVisible(bool visible);
    // Left and Right, Decide, Cancel.
    static std::vector<MessageRequest> BuildKeyGuide();

    // The owner's per-frame call while the popup takes input.
    void UpdateInput();
    void RefreshHighlights();
    void OnOptionClicked(std::int32_t option);

    std::string TypeName() const override { return "LatestSlotPopup"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    void OnRepeat();
    void SetIndex(std::int32_t index);
    void Choose(std::int32_t index);
    ChoiceOption* OptionAt(std::int32_t index) const;

    Action firstAction_;
    Action secondAction_;
    eng::Ref<MenuCursor> cursor_;
    RepeatTimer repeat_;
    std::int32_t index_ = 0;
};

}  // namespace game
