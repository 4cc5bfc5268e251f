#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "game/ui/managers/EventPanelView.h"

namespace game {

class ChoicePopup;
class KeySaveFlowParts;

// The save dialog in its key-driven form: its questions in a choice popup it steps every frame, the key
// slot list and confirmation popup of the save screens, and a button-guide bar, lifted above the popups
// while one is up. Only the slot choice plays a sound here; the popups and the list sound their own keys.
// Main thread only.
class KeySaveFlow : public EventPanelView {
public:
    static constexpr const char* kSeparator = "\n";

    // Prefab settings.
    eng::Ref<KeySaveFlowParts> parts;

    ChoicePopup* popup() const { return popup_.get(); }

    // The state machine, then the parts reset and shown.
    void Initialize() override;
    // The guide bar back under its home, then as every variant.
    void Close() override;

    // The guide bar above the popups (true) or back under its home.
    void SetKeyGuideOnTop(bool onTop);

    std::string TypeName() const override { return "KeySaveFlow"; }

protected:
    virtual void PlaySe(std::int32_t id);

    void IdleEnter() override;
    void SelectSlotEnter() override;
    void SelectSlotUpdate() override;
    void ConfirmQuitAskEnter() override;
    void ConfirmQuitAskUpdate() override { TickPopup(); }
    void AskSaveEnter() override;
    void AskSaveUpdate() override { TickPopup(); }
    void ConfirmLeaveEnter() override;
    void ConfirmLeaveUpdate() override { TickPopup(); }
    void ConfirmOverwriteEnter() override;
    void ConfirmOverwriteUpdate() override { RefreshPanel(); }
    void SavingEnter() override;
    void SavingUpdate() override { RefreshPanel(); }
    void ConfirmQuitUnsavedEnter() override;
    void ConfirmQuitUnsavedUpdate() override { TickPopup(); }

private:
    void ShowPopupKeyGuide();
    void ShowListKeyGuide();
    void AskInPopup(bool framesShown, const std::string& caption, bool cursorOnNo, Action yes, Action no);
    Action Choice(Action effect);
    void ClosePopup();
    void TickPopup();
    void RefreshPanel();
    void SetFramesActive(bool active);
    void PlacePanel();
    void SetPanelAndBlockerActive(bool active);

    eng::Ref<ChoicePopup> popup_;
};

}  // namespace game
