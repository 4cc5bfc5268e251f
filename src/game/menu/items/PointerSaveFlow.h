#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "game/ui/managers/EventPanelView.h"

namespace game {

class ButtonPopup;
class PointerSaveFlowParts;

// The save dialog in its pointer form: its questions in a two-button popup, the slot list and confirmation
// panel of the save page, and a back button. Each choice plays its sound and requests the next state; the
// back button runs the slot list's back action from the time the list was first entered. Main thread only.
class PointerSaveFlow : public EventPanelView {
public:
    // Put between the two texts of the first question.
    static constexpr const char* kSeparator = "\n";

    // Prefab settings.
    eng::Ref<PointerSaveFlowParts> parts;

    ButtonPopup* popup() const { return popup_.get(); }

    // The state machine, then the parts reset and shown and the back button's listener.
    void Initialize() override;
    void Close() override;

    std::string TypeName() const override { return "PointerSaveFlow"; }

protected:
    // Plays a sound effect of the choices (tests record them).
    virtual void PlaySe(std::int32_t id);

    void IdleEnter() override;
    void SelectSlotEnter() override;
    void SelectSlotUpdate() override;
    void ConfirmQuitAskEnter() override;
    void ConfirmQuitAskUpdate() override {}
    void AskSaveEnter() override;
    void AskSaveUpdate() override {}
    void ConfirmLeaveEnter() override;
    void ConfirmLeaveUpdate() override {}
    void ConfirmOverwriteEnter() override;
    void ConfirmOverwriteUpdate() override {}
    void SavingEnter() override;
    void SavingUpdate() override {}
    void ConfirmQuitUnsavedEnter() override;
    void ConfirmQuitUnsavedUpdate() override {}

private:
    // The popup of a question state: made when there is none, no message, the caption, yes and no.
    void AskInPopup(bool framesShown, const std::string& caption, Action yes, Action no);
    // A popup choice: the sound, the popup closed and forgotten, then the effect.
    Action Choice(std::int32_t sound, Action effect);
    void ClosePopup();
    void SetFramesActive(bool active);
    // The panel under the panel layer, at the origin or keeping its own height.
    void PlacePanel(bool keepHeight);
    void SetPanelAndBlockerActive(bool active);

    eng::Ref<ButtonPopup> popup_;
    Action backAction_;
};

}  // namespace game
