/*
 * Drives one sound item of a bank through its engine handle. Bind supplies the bank, Play creates
 * the item and starts it, and the later controls and queries pass on the handle that creation
 * filled in. A positioned sound also takes its place from the shared position, at creation and
 * again at each UpdatePosition.
 */
#include "game/system/sound/SoundObject.h"

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/native/sound/Vorn.h"

namespace game {

namespace vorn = eng::vorn;

SoundObject::SoundObject() : position(std::make_unique<SoundPosition>()) {}

SoundObject::~SoundObject() = default;

// Stores the values without calling the engine. It has to come before Play, which creates the item
// from this bank handle.
void SoundObject::Bind(eng::Object* ownerObject, std::int64_t value, vorn::VornHandle bank) {
    owner = ownerObject;
    userValue = value;
    bankHandle = bank;
}

// The constructor makes a position, so this throws if it has been removed since. CreateItem asks
// for it before its engine calls, so handle is then left unchanged.
const SoundPosition& SoundObject::RequirePosition() const {
    if (!position)
        throw eng::NullReferenceException("SoundObject: a positioned sound has no position");
    return *position;
}

// Picks one of three ways to create the item; useDetailParameters counts for a positioned sound
// only.
void SoundObject::CreateItem() {
    if (!positioned) {
        vorn::vornBankCreateSound(bankHandle, &handle, itemIndex, 0, -1);
        return;
    }
    const SoundPosition& at = RequirePosition();
    if (!useDetailParameters) {
        vorn::vornLayCreateDynamicSoundObject(&handle, bankHandle, static_cast<std::uint32_t>(itemIndex), -1);
        // The plain create call takes no position, so it is set here, before Play starts the
        // sound.
        vorn::vornSoundSetPosition(handle, at.x, at.y, at.z, 0);
        return;
    }
    // The position travels inside the detail record, so this path needs no separate position call.
    const vorn::VornDetailParam detail{detailValue1, detailValue2, detailValue3,       at.x, at.y, at.z, 0,
                                       detailValue4, detailValue5, detailFlag ? 1 : 0, 1};
    vorn::vornLayCreateDynamicSoundObjectWithDetailParam(&handle, bankHandle,
                                                         static_cast<std::uint32_t>(itemIndex), &detail, -1);
}

// Creates a new item on every call and overwrites handle, so later controls reach the newest one.
void SoundObject::Play(float fadeSeconds, float startValue) {
    CreateItem();
    vorn::vornSoundPlay(handle, fadeSeconds, startValue);
}

void SoundObject::Stop(float seconds) {
    vorn::vornSoundStop(handle, seconds);
}

void SoundObject::Suspend(float seconds) {
    vorn::vornSoundSuspend(handle, seconds);
}

void SoundObject::Resume(float seconds) {
    vorn::vornSoundResume(handle, seconds);
}

std::int32_t SoundObject::GetState() const {
    return vorn::vornSoundGetState(handle);
}

bool SoundObject::IsPlaying() const {
    // The zero test comes first, so the engine is not asked about handle 0.
    return handle != 0 && GetState() == vorn::kVornStatePlaying;
}

void SoundObject::SetVolume(float volume, float seconds) {
    vorn::vornSoundSetVolume(handle, volume, seconds);
}

void SoundObject::SetPitch(float pitch, float seconds) {
    vorn::vornSoundSetPitch(handle, pitch, seconds);
}

void SoundObject::SetPanning(float pan, float seconds) {
    vorn::vornSoundSetPanning(handle, pan, seconds);
}

void SoundObject::SetZeroOne(std::int32_t index, float value, float seconds) {
    vorn::vornSoundSetZeroOne(handle, index, value, seconds);
}

void SoundObject::SetSwitchValue(float value) {
    vorn::vornSoundSetSwitchValue(handle, value);
}

void SoundObject::SetPanSmoothing(bool enable) {
    vorn::vornSoundSetPanSmoothing(handle, enable ? 1 : 0);
}

void SoundObject::SetVolumeSmoothing(bool enable) {
    vorn::vornSoundSetVolumeSmoothing(handle, enable ? 1 : 0);
}

void SoundObject::SetEnableLowpass(bool enable) {
    vorn::vornSoundSetEnableLowpass(handle, enable ? 1 : 0);
}

void SoundObject::SetLowpassValue(float value, float seconds) {
    vorn::vornSoundSetLowpassValue(handle, value, seconds);
}

namespace {
// The value starts at 0, which is what the getters answer when the query writes nothing.
float Query(vorn::VornResult (*query)(vorn::VornHandle, float*), vorn::VornHandle handle) {
    float value = 0.0f;
    query(handle, &value);
    return value;
}
}  // namespace

float SoundObject::GetVolume() const {
    return Query(&vorn::vornSoundGetVolume, handle);
}
float SoundObject::GetPitch() const {
    return Query(&vorn::vornSoundGetPitch, handle);
}
float SoundObject::GetSwitchValue() const {
    return Query(&vorn::vornSoundGetSwitchValue, handle);
}
float SoundObject::GetNowSourceVolume() const {
    return Query(&vorn::vornSoundGetNowSourceVolume, handle);
}
float SoundObject::GetElapsedTime() const {
    return Query(&vorn::vornSoundGetElapsedTime, handle);
}
float SoundObject::GetPlayLength() const {
    return Query(&vorn::vornSoundGetPlayLength, handle);
}

// A changed position reaches an existing item through this call. Without a handle, or for an
// unpositioned sound, it returns before a missing position could throw.
void SoundObject::UpdatePosition() {
    if (!positioned || handle == 0)
        return;
    const SoundPosition& at = RequirePosition();
    vorn::vornSoundSetPosition(handle, at.x, at.y, at.z, 1);
}

// A non-zero nameFromText wins even when displayName is empty; next comes the owner's name, and
// kNoName when the owner is null.
std::string SoundObject::GetName() const {
    if (nameFromText != 0)
        return displayName;
    if (const eng::Object* o = owner.get())
        return o->name();
    return kNoName;
}

// Logs kinds 1 and 2 and ignores other values; the object's state stays as it is.
void SoundObject::ReportNotification(std::int32_t kind) {
    if (kind == 1)
        eng::Debug::Log("Sound: a sound item started");
    else if (kind == 2)
        eng::Debug::Log("Sound: a sound item ended");
}

}  // namespace game
