#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "game/event/commands/CameraScriptCommands.h"
#include "game/event/commands/EventChainCommands.h"
#include "game/event/commands/FieldObjectCommands.h"
#include "game/event/commands/MessageScriptCommands.h"
#include "game/event/commands/ObjectScriptCommands.h"
#include "game/event/commands/PartyJumpCommands.h"
#include "game/event/commands/SlotReloadCommands.h"
#include "game/event/commands/TimedFieldEffectCommands.h"
#include "game/event/interpreter/EventScriptCommands.h"

namespace game {

namespace {

void Add(EventScriptCommands::CommandTable& table, std::string_view name, EventCommandFunc handler) {
    if (!table.emplace(std::string(name), handler).second)
        throw eng::InvalidOperationException(
            fmt::format("The main event command table already holds the command '{}'", name));
}

// The object-script control commands.
void AddObjectScriptCommands(EventScriptCommands::CommandTable& table) {
    using O = ObjectScriptCommands;
    Add(table, O::kRunObjectScripts, &O::RunObjectScripts);
    Add(table, O::kWaitObjectScripts, &O::WaitObjectScripts);
    Add(table, O::kStartObjectScript, &O::StartObjectScript);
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

// The field provider commands: the field's settings, actions and object values.
void AddFieldProviderCommands(EventScriptCommands::CommandTable& table) {
    using O = ObjectScriptCommands;
    Add(table, O::kSetObjectValue, &O::SetObjectValue);
    Add(table, O::kSetObjectTarget, &O::SetObjectTarget);
    Add(table, O::kApplyFieldSetting, &O::ApplyFieldSetting);
    Add(table, O::kClearFieldSetting, &O::ClearFieldSetting);
    Add(table, O::kFieldActionA, &O::FieldActionA);
    Add(table, O::kFieldActionB, &O::FieldActionB);
}

// The picture and field-feature commands.
void AddPictureCommands(EventScriptCommands::CommandTable& table) {
    using O = ObjectScriptCommands;
    Add(table, O::kShowPicture, &O::ShowPicture);
    Add(table, O::kHidePicture, &O::HidePicture);
    Add(table, O::kEnableFieldFeature, &O::EnableFieldFeature);
    Add(table, O::kSetFieldFeatureFlag, &O::SetFieldFeatureFlag);
    Add(table, O::kShowTextPanel, &O::ShowTextPanel);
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
    Add(table, ObjectScriptCommands::kShowPopup, &ObjectScriptCommands::ShowPopup);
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

EventScriptCommands::CommandTable Build() {
    EventScriptCommands::CommandTable table;
    // The families register in this fixed order; each new family takes its place in the sequence:
    // screen fades, sound and music, object-script control, slot-script reload, the message variable,
    // the message window, the choice window, items and field-object events, battle events, formations,
    // stored locations and field providers, pictures and field features, field objects, party members,
    // the rest of the stored-location family, field camera steps, and the general event commands.
    AddObjectScriptCommands(table);
    AddSlotReloadCommands(table);
    AddMessageCommands(table);
    AddFieldProviderCommands(table);
    AddPictureCommands(table);
    AddFieldObjectCommands(table);
    AddPartyJumpCommands(table);
    AddCameraStepCommands(table);
    AddPopupAndTimedEffectCommands(table);
    AddGeneralCommands(table);
    return table;
}

}  // namespace

EventScriptCommands::CommandTable& EventScriptCommands::Table() {
    static CommandTable table = Build();
    return table;
}

}  // namespace game
