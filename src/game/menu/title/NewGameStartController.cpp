/*
 * Drives the start of a new game through a two-state machine that Step advances. SetActive(true)
 * enters the starting state, which runs the shared sequence; UpdateStarting then steps the map
 * load and, once the fader is at its target, launches the owner's closing routine. A failed start
 * switches the controller off again.
 */
#include "game/menu/title/NewGameStartController.h"

#include "game/core/UiExtensions.h"
#include "game/field/map/FieldMapLoader.h"
#include "game/menu/title/NewGameStartOwner.h"
#include "game/menu/title/NewGameStartSequence.h"
#include "game/system/input/UiFader.h"
#include "game/system/sound/SoundManager.h"

namespace game {

void NewGameStartController::BuildStates() {
    // Awake, Initialize and SetActive all call this, in whichever order they come, so the states
    // are added only by the first call.
    if (built_)
        return;
    built_ = true;
    states_.AddState(kIdle);
    states_.AddState(
        kStarting, [this] { EnterStarting(); }, [this] { UpdateStarting(); }, [] {});
}

void NewGameStartController::Initialize(NewGameStartOwner* owner) {
    owner_ = owner;
    BuildStates();
    UiExtensions::SetObjectActive(gameObject(), false);
}

void NewGameStartController::SetActive(bool active) {
    UiExtensions::SetObjectActive(gameObject(), active);
    if (owner_ != nullptr)
        owner_->SetMenuPartsShown(!active);
    BuildStates();
    states_.ChangeState(active ? kStarting : kIdle);
}

void NewGameStartController::Step() {
    states_.Update();
}

void NewGameStartController::ResetProgress() {
    NewGameStartSequence::ResetProgress();
}

void NewGameStartController::EnterStarting() {
    started_ = false;
    // Only remembered here; UpdateStarting performs the switch back to idle on a later step.
    failed_ = !NewGameStartSequence::Begin([this](float seconds) { StopMusic(seconds); });
}

void NewGameStartController::UpdateStarting() {
    if (failed_) {
        failed_ = false;
        SetActive(false);
        return;
    }
    // Runs before the started_ check, so loading continues while the closing routine runs.
    FieldMapLoader::Instance().Update();
    if (started_ || !UiFader::HasInstance() || !UiFader::Instance()->IsAtTarget())
        return;
    if (owner_ != nullptr) {
        owner_->SetMenuPartsShown(false);
        StartCoroutine(owner_->CreateCloseRoutine(0));
    }
    started_ = true;
}

void NewGameStartController::StopMusic(float seconds) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->StopMusicChannel(0, seconds);
}

}  // namespace game
