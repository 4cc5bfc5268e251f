#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "game/event/commands/BattleEventCommands.h"
#include "game/event/commands/CameraScriptCommands.h"
#include "game/event/commands/EventChainCommands.h"
#include "game/event/commands/FieldObjectCommands.h"
#include "game/event/commands/FixedBattleCommands.h"
#include "game/event/commands/MapObjectActionCommands.h"
#include "game/event/commands/MapPlaneCommands.h"
#include "game/event/commands/MapTransferCommands.h"
#include "game/event/commands/MessageItemCommands.h"
#include "game/event/commands/MessageScriptCommands.h"
#include "game/event/commands/ObjectCommandTable.h"
#include "game/event/commands/ObjectScriptControlCommands.h"
#include "game/event/commands/PartyFormationCommands.h"
#include "game/event/commands/PartyJumpCommands.h"
#include "game/event/commands/ScreenFadeCommands.h"
#include "game/event/commands/SlotReloadCommands.h"
#include "game/event/commands/SoundScriptCommands.h"
#include "game/event/commands/TimedFieldEffectCommands.h"
#include "game/event/interpreter/EventScriptCommands.h"

namespace game {

namespace {

void Add(EventScriptCommands::CommandTable& table, std::string_view name, EventCommandFunc handler) {
    if (!table.emplace(std::string(name), handler).second)
        throw eng::InvalidOperationException(
            fmt::format("The main event command table already holds the command '{}'", name));
}

// The screen fades over the screen fader and the tint overlay.
void AddScreenFadeCommands(EventScriptCommands::CommandTable& table) {
    using F = ScreenFadeCommands;
    Add(table, F::kFadeFromClear, &F::FadeFromClear);
    Add(table, F::kFadeToClear, &F::FadeToClear);
    Add(table, F::kFadeOutAndIn, &F::FadeOutAndIn);
    Add(table, F::kFadeEventOverlay, &F::FadeEventOverlay);
    Add(table, F::kTintScreen, &F::TintScreen);
}

// Music, channel sounds, sound effects and the category volumes (the object table takes them too).
void AddSoundCommands(EventScriptCommands::CommandTable& table) {
    using S = SoundScriptCommands;
    Add(table, S::kPreloadMusic, &S::PreloadMusic);
    Add(table, S::kPreloadSoundEffect, &S::PreloadSoundEffect);
    Add(table, S::kPlayMusic, &S::PlayMusic);
    Add(table, S::kPlayChannelSound, &S::PlayChannelSound);
    Add(table, S::kPlaySoundEffect, &S::PlaySoundEffect);
    Add(table, S::kFadeCategoryVolume, &S::FadeCategoryVolume);
    Add(table, S::kWaitMusicLoaded, &S::WaitMusicLoaded);
    Add(table, S::kWaitSoundEffectLoaded, &S::WaitSoundEffectLoaded);
    Add(table, S::kWaitMusicEnd, &S::WaitMusicEnd);
    Add(table, S::kWaitSoundEffectEnd, &S::WaitSoundEffectEnd);
    Add(table, S::kStopMusic, &S::StopMusic);
    Add(table, S::kStopChannelSound, &S::StopChannelSound);
    Add(table, S::kStopSoundEffect, &S::StopSoundEffect);
    Add(table, S::kPauseMusic, &S::PauseMusic);
    Add(table, S::kPauseChannelSound, &S::PauseChannelSound);
    Add(table, S::kPauseSoundEffect, &S::PauseSoundEffect);
    Add(table, S::kSetMusicPitch, &S::SetMusicPitch);
    Add(table, S::kSetChannelSoundPitch, &S::SetChannelSoundPitch);
    Add(table, S::kSetSoundEffectPitch, &S::SetSoundEffectPitch);
    Add(table, S::kRestartMusic, &S::RestartMusic);
}

// The message variable.
void AddMessageVariableCommands(EventScriptCommands::CommandTable& table) {
    Add(table, MessageItemCommands::kSetMessageVariable, &MessageItemCommands::SetMessageVariable);
}

// The object-script control commands.
void AddObjectScriptControlCommands(EventScriptCommands::CommandTable& table) {
    using O = ObjectScriptControlCommands;
    Add(table, O::kRunObjectScripts, &O::RunObjectScripts);
    Add(table, O::kWaitObjectScripts, &O::WaitObjectScripts);
    Add(table, O::kStartObjectScript, &O::StartObjectScript);
    Add(table, O::kRunUiRoutine, &O::RunUiRoutine);
}

// The slot-script reload and slot-check commands.
void AddSlotReloadCommands(EventScriptCommands::CommandTable& table) {
    using S = SlotReloadCommands;
    Add(table, S::kReloadSlotScripts, &S::ReloadSlotScripts);
    Add(table, S::kStoreSlotScriptsIdle, &S::StoreSlotScriptsIdle);
}

// The message-window family.
void AddMessageCommands(EventScriptCommands::CommandTable& table) {
    using M = MessageScriptCommands;
    Add(table, M::kShowMessageCommand, &M::ShowMessage);
    Add(table, M::kCloseMessageCommand, &M::CloseMessage);
    Add(table, M::kWaitMessageCallbackCommand, &M::WaitMessageCallback);
    Add(table, M::kWaitMessageFinishedCommand, &M::WaitMessageFinished);
    Add(table, M::kShowMessageWithJingleCommand, &M::ShowMessageWithJingle);
}

// The battle event family: the battle's staging by its event script.
void AddBattleEventCommands(EventScriptCommands::CommandTable& table) {
    using E = BattleEventCommands;
    Add(table, E::kFillPartyGauge, &E::FillPartyGauge);
    Add(table, E::kOrderUnitAction, &E::OrderUnitAction);
    Add(table, E::kRemoveEnemy, &E::RemoveEnemy);
    Add(table, E::kStartBattleSequence, &E::StartBattleSequence);
    Add(table, E::kSetPartyMotion, &E::SetPartyMotion);
    Add(table, E::kSetJudgeEnabled, &E::SetJudgeEnabled);
    Add(table, E::kChangeUnitCondition, &E::ChangeUnitCondition);
    Add(table, E::kForceOutcome6, &E::ForceOutcome6);
    Add(table, E::kForceOutcome4, &E::ForceOutcome4);
    Add(table, E::kCopyEnemyValueToLocal, &E::CopyEnemyValueToLocal);
    Add(table, E::kSetPartyActing, &E::SetPartyActing);
    Add(table, E::kSetBattleRunning, &E::SetBattleRunning);
    Add(table, E::kPlayUnitEffect, &E::PlayUnitEffect);
    Add(table, E::kSetEnemiesHeld, &E::SetEnemiesHeld);
    Add(table, E::kWaitWhileActionsRun, &E::WaitWhileActionsRun);
    Add(table, E::kWaitForEffects, &E::WaitForEffects);
    Add(table, E::kWaitForHostReady, &E::WaitForHostReady);
}

// The choice window.
void AddChoiceWindowCommands(EventScriptCommands::CommandTable& table) {
    Add(table, MessageItemCommands::kOpenChoiceWindow, &MessageItemCommands::OpenChoiceWindow);
}

// Items and field-object events.
void AddItemCommands(EventScriptCommands::CommandTable& table) {
    using M = MessageItemCommands;
    Add(table, M::kGiveItem, &M::GiveItem);
    Add(table, M::kTakeItem, &M::TakeItem);
    Add(table, M::kTakeItemAlias, &M::TakeItem);
    Add(table, M::kRunFieldObjectEvent, &M::RunFieldObjectEvent);
}

// The formations.
void AddFormationCommands(EventScriptCommands::CommandTable& table) {
    using P = PartyFormationCommands;
    Add(table, P::kSelectFormation, &P::SelectFormation);
    Add(table, P::kSetFormationMembers, &P::SetFormationMembers);
}

// The stored locations and the field's mode.
void AddStoredLocationCommands(EventScriptCommands::CommandTable& table) {
    using T = MapTransferCommands;
    Add(table, T::kTransferToStoredLocation, &T::TransferToStoredLocation);
    Add(table, T::kDropStoredLocation, &T::DropStoredLocation);
    Add(table, T::kCallLocationService, &T::CallLocationService);
    Add(table, T::kSetFieldMode, &T::SetFieldMode);
}

// The party members: conditions, HP and MP by selector, the party's damage, prices and the random
// variable.
void AddPartyMemberCommands(EventScriptCommands::CommandTable& table) {
    using P = PartyFormationCommands;
    Add(table, P::kAddConditionToTargets, &P::AddConditionToTargets);
    Add(table, P::kRecoverHpOfTargets, &P::RecoverHpOfTargets);
    Add(table, P::kRecoverMpOfTargets, &P::RecoverMpOfTargets);
    Add(table, P::kRemoveConditionFromTargets, &P::RemoveConditionFromTargets);
    Add(table, P::kDamagePartyHp, &P::DamagePartyHp);
    Add(table, P::kPayPrice, &P::PayPrice);
    Add(table, P::kSetPriceMessageVariable, &P::SetPriceMessageVariable);
    Add(table, P::kSetRandomVariable, &P::SetRandomVariable);
}

// The rest of the stored-location family: the transfers to another map.
void AddMapTransferCommands(EventScriptCommands::CommandTable& table) {
    using T = MapTransferCommands;
    Add(table, T::kTransferToMap, &T::TransferToMap);
    Add(table, T::kTransferToMapPosition, &T::TransferToMapPosition);
    Add(table, T::kTransferToRandomMap, &T::TransferToRandomMap);
}

// The field provider commands: the field's settings, actions and object values.
void AddFieldProviderCommands(EventScriptCommands::CommandTable& table) {
    using O = ObjectScriptControlCommands;
    Add(table, O::kSetObjectValue, &O::SetObjectValue);
    Add(table, O::kSetObjectTarget, &O::SetObjectTarget);
    Add(table, O::kApplyFieldSetting, &O::ApplyFieldSetting);
    Add(table, O::kClearFieldSetting, &O::ClearFieldSetting);
    Add(table, O::kFieldActionA, &O::FieldActionA);
    Add(table, O::kFieldActionB, &O::FieldActionB);
    using M = MapObjectActionCommands;
    Add(table, M::kPlayMapAction, &M::PlayMapAction);
    Add(table, M::kApproachActor, &M::ApproachActor);
    Add(table, M::kActOnActor, &M::ActOnActor);
}

// The picture and field-feature commands.
void AddPictureCommands(EventScriptCommands::CommandTable& table) {
    using O = ObjectScriptControlCommands;
    Add(table, O::kShowPicture, &O::ShowPicture);
    Add(table, O::kHidePicture, &O::HidePicture);
    Add(table, O::kEnableFieldFeature, &O::EnableFieldFeature);
    Add(table, O::kSetFieldFeatureFlag, &O::SetFieldFeatureFlag);
    Add(table, O::kShowTextPanel, &O::ShowTextPanel);
    Add(table, MapPlaneCommands::kTweenMapPlaneScale, &MapPlaneCommands::TweenMapPlaneScale);
}

// The field object commands.
void AddFieldObjectCommands(EventScriptCommands::CommandTable& table) {
    using F = FieldObjectCommands;
    Add(table, F::kPlaceObject, &F::PlaceObject);
    Add(table, F::kFadeOutOtherObjects, &F::FadeOutOtherObjects);
    Add(table, F::kFadeInHiddenObjects, &F::FadeInHiddenObjects);
    Add(table, F::kStartNamedFieldOperation, &F::StartNamedFieldOperation);
    Add(table, F::kHidePlayerActor, &F::HidePlayerActor);
    Add(table, F::kShowPlayerActor, &F::ShowPlayerActor);
}

// The party-member jumps (three of them under their class's shared names).
void AddPartyJumpCommands(EventScriptCommands::CommandTable& table) {
    using P = PartyJumpCommands;
    Add(table, P::kJumpByFacing, &P::JumpByFacing);
    Add(table, P::kPartyJumpNames[0], &P::JumpIfMemberPresent);
    Add(table, P::kPartyJumpNames[1], &P::JumpIfLeaderIs);
    Add(table, P::kPartyJumpNames[2], &P::JumpIfMemberCount);
}

// The field camera step commands.
void AddCameraStepCommands(EventScriptCommands::CommandTable& table) {
    using C = CameraScriptCommands;
    Add(table, C::kStartCameraSteps, &C::StartCameraSteps);
    Add(table, C::kStepCameraA, &C::StepCameraA);
    Add(table, C::kStepCameraB, &C::StepCameraB);
    Add(table, C::kStepCameraC, &C::StepCameraC);
    Add(table, C::kShiftCamera, &C::ShiftCamera);
}

// The general commands of the popup and the timed field effects.
void AddPopupAndTimedEffectCommands(EventScriptCommands::CommandTable& table) {
    using T = TimedFieldEffectCommands;
    Add(table, ObjectScriptControlCommands::kShowPopup, &ObjectScriptControlCommands::ShowPopup);
    Add(table, T::kFieldFadeWithSound, &T::FieldFadeWithSound);
    Add(table, T::kZoomScreenLayer, &T::ZoomScreenLayer);
    Add(table, T::kAnimateParameter, &T::AnimateParameter);
    Add(table, T::kSwitchMapObjectSet, &T::SwitchMapObjectSet);
    Add(table, T::kShowLocationCaption, &T::ShowLocationCaption);
}

// The general event commands: event chaining, the call instruction of the large table, saving and the
// scene and end commands.
void AddGeneralCommands(EventScriptCommands::CommandTable& table) {
    using C = EventChainCommands;
    Add(table, C::kChangeEventByName, &C::ChangeEventByName);
    Add(table, C::kStartObjectEvent, &C::StartObjectEvent);
    Add(table, C::kRunSharedCommand, &EventScriptCommands::RunSharedCommand);
    Add(table, C::kSaveGameHere, &C::SaveGameHere);
    Add(table, C::kEnterMainSceneState14, &C::EnterMainSceneState14);
    Add(table, C::kEndEventWithKind6, &C::EndEventWithKind6);
}

// The story battles: a given formation started from an event, and whether it was won.
void AddFixedBattleCommands(EventScriptCommands::CommandTable& table) {
    using FB = FixedBattleCommands;
    Add(table, FB::kStartFixedBattle, &FB::StartFixedBattle);
    Add(table, FB::kStartEncounterBattle, &FB::StartEncounterBattle);
    Add(table, FB::kJumpIfFixedBattleWon, &FB::JumpIfFixedBattleWon);
}

EventScriptCommands::CommandTable Build() {
    EventScriptCommands::CommandTable table;
    // The families register in this fixed order; each new family takes its place in the sequence:
    // screen fades, sound and music, object-script control, slot-script reload, the message variable,
    // the message window, the choice window, items and field-object events, battle events, formations,
    // stored locations and field providers, pictures and field features, field objects, party members,
    // the rest of the stored-location family, field camera steps, the general event commands and the story
    // battles.
    AddScreenFadeCommands(table);
    AddSoundCommands(table);
    AddObjectScriptControlCommands(table);
    AddSlotReloadCommands(table);
    AddMessageVariableCommands(table);
    AddMessageCommands(table);
    AddChoiceWindowCommands(table);
    AddItemCommands(table);
    AddBattleEventCommands(table);
    AddFormationCommands(table);
    AddStoredLocationCommands(table);
    AddFieldProviderCommands(table);
    AddPictureCommands(table);
    AddFieldObjectCommands(table);
    AddPartyMemberCommands(table);
    AddPartyJumpCommands(table);
    AddMapTransferCommands(table);
    AddCameraStepCommands(table);
    AddPopupAndTimedEffectCommands(table);
    AddGeneralCommands(table);
    AddFixedBattleCommands(table);
    // The object contexts' table shares the sound and music handlers: it is filled with this one.
    ObjectCommandTable::Register();
    return table;
}

}  // namespace

EventScriptCommands::CommandTable& EventScriptCommands::Table() {
    static CommandTable table = Build();
    return table;
}

}  // namespace game
