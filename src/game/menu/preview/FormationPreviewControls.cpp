/*
 * Start dresses the bar once and hangs a listener on the buttons; a click then plays its sound
 * first and goes on to the view or the owner if one is set. The view decides the camera mode: the
 * switch copies it at start-up and after a click, while ResetSwitch turns the switch off without
 * touching the view.
 */
#include "game/menu/preview/FormationPreviewControls.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/field/chartset/EncounterPreviewModeController.h"
#include "game/menu/preview/FormationPreviewView.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/widgets/SwitchView.h"

namespace game {

namespace {
constexpr std::int32_t kClickSound = 2;

void PlayClick() {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(kClickSound);
}

std::string ControlText(std::int32_t place) {
    return MessageTable::HasInstance() ? MessageTable::Instance()->Get(MessageKeys::At(place), true)
                                       : std::string();
}

void Bind(eng::Button* button, std::function<void()> action) {
    if (button != nullptr)
        button->onClick.AddListener(std::move(action));
}
}  // namespace

void FormationPreviewControls::Start() {
    // The view's start-up runs this; the engine's first frame of the object may come first.
    if (started_)
        return;
    // Set before any binding: Bind only adds listeners, so a second pass would make one click act
    // twice and toggle the camera mode twice.
    started_ = true;
    UiExtensions::SetObjectActive(nextButton.extra.get(), false);
    UiExtensions::SetObjectActive(battleButton.extra.get(), false);
    UiExtensions::SetObjectActive(hiddenButton.extra.get(), false);
    UiExtensions::SetObjectActive(hiddenButton.secondExtra.get(), false);
    // A missing view counts as camera mode off.
    SetSwitch(view && view->IsCameraMode());
    if (cameraSwitch)
        UiExtensions::SetTextSafe(cameraSwitch->label.get(), ControlText(MessageKeys::PreviewCameraSwitch));
    UiExtensions::SetTextSafe(nextButton.label.get(), ControlText(MessageKeys::PreviewNext));
    UiExtensions::SetTextSafe(battleButton.label.get(), ControlText(MessageKeys::PreviewBattle));
    UiExtensions::SetTextSafe(fourthButton.label.get(), ControlText(MessageKeys::Back));
    if (hiddenButton.label)
        UiExtensions::SetObjectActive(hiddenButton.label->gameObject(), false);
    const eng::Ref<FormationPreviewControls> self(this);
    if (cameraSwitch)
        Bind(cameraSwitch->button.get(), [self] {
            if (self)
                self->OnSwitchClicked();
        });
    Bind(nextButton.button.get(), [self] {
        if (self)
            self->OnNextClicked();
    });
    Bind(battleButton.button.get(), [self] {
        if (self)
            self->OnBattleClicked();
    });
    Bind(hiddenButton.button.get(), [self] {
        if (self)
            self->OnHiddenClicked();
    });
    UiExtensions::SetObjectActive(hiddenButton.root.get(), false);
}

// Adds to what is already bound instead of replacing it, so binding twice runs both actions.
void FormationPreviewControls::BindFourth(std::function<void()> action) {
    Bind(fourthButton.button.get(), std::move(action));
}

void FormationPreviewControls::SetNextVisible(bool visible) {
    UiExtensions::SetObjectActive(nextButton.root.get(), visible);
}

bool FormationPreviewControls::IsNextVisible() const {
    return nextButton.root && nextButton.root->activeSelf();
}

// The view calls this when the camera is denied, after it has left camera mode itself; toggling
// from here would turn the mode on again.
void FormationPreviewControls::ResetSwitch() {
    SetSwitch(false);
}

bool FormationPreviewControls::IsSwitchOn() const {
    return switchOn_;
}

void FormationPreviewControls::SetSwitch(bool on) {
    // Kept even without a switch widget, so IsSwitchOn has an answer either way.
    switchOn_ = on;
    if (cameraSwitch)
        cameraSwitch->SetOn(on);
}

void FormationPreviewControls::OnSwitchClicked() {
    PlayClick();
    if (!view)
        return;
    view->ToggleCameraMode();
    // The view can refuse the toggle, so its mode is read back and not assumed. When turning on is
    // refused, the switch stays off and no notice appears.
    SetSwitch(view->IsCameraMode());
    // Turning the camera on tells the player its picture stays on the device.
    if (view->IsCameraMode())
        view->ShowNoticePopup();
}

void FormationPreviewControls::OnNextClicked() {
    PlayClick();
    if (view)
        view->ShowNextFormation();
}

void FormationPreviewControls::OnBattleClicked() {
    PlayClick();
    if (owner)
        owner->StartEncounter();
}

void FormationPreviewControls::OnHiddenClicked() {
    PlayClick();
}

}  // namespace game
