/*
 * Creates a piece of music from a bank item, starts it, and forwards section, mode, layer and
 * timing control to the engine. Play and PlayFrom go through CreateItem, which handles plain and
 * positioned pieces, while PlayFromTiming makes plain ones only. The control and query methods
 * create nothing: they act on the handle the last creation wrote, so a play method has to come
 * first. ReportNotification stands apart and only turns a notification's raw data into log lines.
 */
#include "game/system/sound/MusicObject.h"

#include <cstring>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/native/sound/Vorn.h"

namespace game {

namespace vorn = eng::vorn;

void MusicObject::CreateItem() {
    if (!positioned) {
        vorn::vornBankCreateMusic(bankHandle, &handle, itemIndex, 0, -1);
        return;
    }
    // Fetched before the engine object is created, so if RequirePosition throws, no object is left
    // behind without a position.
    const SoundPosition& at = RequirePosition();
    vorn::vornLayCreateDynamicMusicObject(&handle, bankHandle, static_cast<std::uint32_t>(itemIndex), -1);
    vorn::vornSoundSetPosition(handle, at.x, at.y, at.z, 0);
}

void MusicObject::Play(float fadeSeconds, float startValue) {
    CreateItem();
    vorn::vornSoundPlay(handle, fadeSeconds, startValue);
}

void MusicObject::PlayFrom(std::int32_t section, std::int32_t a, float fadeSeconds, std::int32_t b) {
    CreateItem();
    vorn::vornMusicPlayFrom(handle, section, a, fadeSeconds, b);
}

void MusicObject::PlayFromTiming(std::int32_t a, const MusicTiming& timing, float fadeSeconds,
                                 std::int32_t b) {
    // Checked before anything is created, so a refused call leaves the current handle as it was.
    if (positioned)
        throw eng::InvalidOperationException("MusicObject: a positioned piece cannot start from a timing");
    vorn::vornBankCreateMusic(bankHandle, &handle, itemIndex, 0, -1);
    // The parameter a comes first in this method but goes after the fade time here: bar 4, beat 2,
    // unit 0 is passed as 4, 2, 0, fadeSeconds, a, b.
    vorn::vornMusicPlayFromTiming(handle, timing.bar, timing.beat, timing.unit, fadeSeconds, a, b);
}

void MusicObject::SetNextSection(std::int32_t section) {
    vorn::vornMusicSetNextSection(handle, section);
}

void MusicObject::SetNextSectionByName(const std::string& section) {
    // The engine receives a C string, so the name ends at its first zero character. The same holds
    // for the other methods that take a name.
    vorn::vornMusicSetNextSectionByName(handle, section.c_str());
}

void MusicObject::SetNextSectionAndTiming(std::int32_t section, std::int32_t a, std::int32_t b,
                                          std::int32_t c, std::int32_t d, std::int32_t e, bool flag) {
    vorn::vornMusicSetNextSectionAndTiming(handle, section, a, b, c, d, e, flag ? 1 : 0);
}

void MusicObject::SetNextSectionAndTimingByName(const std::string& section, std::int32_t a, std::int32_t b,
                                                std::int32_t c, std::int32_t d, std::int32_t e, bool flag) {
    vorn::vornMusicSetNextSectionAndTimingByName(handle, section.c_str(), a, b, c, d, e, flag ? 1 : 0);
}

void MusicObject::JumpTo(std::int32_t section, std::int32_t a, std::int32_t b, std::int32_t c) {
    vorn::vornMusicJumpTo(handle, section, a, b, c);
}

void MusicObject::SyncTo(std::int32_t a, float b) {
    vorn::vornMusicSyncTo(handle, a, b);
}

void MusicObject::SyncToByName(const std::string& name, float b) {
    vorn::vornMusicSyncToByName(handle, name.c_str(), b);
}

void MusicObject::SetNextMusic(const MusicObject* next, std::int32_t a, std::int32_t b) {
    if (next == nullptr)
        throw eng::NullReferenceException("MusicObject: no next piece was given");
    // The engine gets the handle that next holds at this moment, so the next piece must have been
    // created before this call.
    vorn::vornMusicSetNextMusic(handle, next->handle, a, b);
}

void MusicObject::SetMode(std::int32_t mode) {
    vorn::vornMusicSetMode(handle, mode);
}

void MusicObject::SetModeByName(const std::string& mode) {
    vorn::vornMusicSetModeByName(handle, mode.c_str());
}

void MusicObject::BlendMode(std::int32_t mode, float a, float b) {
    vorn::vornMusicBlendMode(handle, mode, a, b);
}

void MusicObject::BlendModeByName(const std::string& mode, float a, float b) {
    vorn::vornMusicBlendModeByName(handle, mode.c_str(), a, b);
}

void MusicObject::SetLayerVolume(std::int32_t layer, float volume, float seconds) {
    vorn::vornMusicSetLayerVolume(handle, layer, volume, seconds);
}

// This query and those after it, down to GetNear, ask the engine afresh on each call and keep
// nothing, so two calls can differ while the piece plays.
float MusicObject::GetPlaySec() const {
    return vorn::vornMusicGetPlaySec(handle);
}
float MusicObject::GetTransitionPlaySec() const {
    return vorn::vornMusicGetTransitionPlaySec(handle);
}
std::int32_t MusicObject::GetTransitionState() const {
    return vorn::vornMusicGetTransitionState(handle);
}
std::int32_t MusicObject::GetModeState() const {
    return vorn::vornMusicGetModeState(handle);
}
std::int32_t MusicObject::GetMusicalTime() const {
    return vorn::vornMusicGetMusicalTime(handle);
}
float MusicObject::GetTempo() const {
    return vorn::vornMusicGetTempo(handle);
}
std::int32_t MusicObject::GetSectionIndex() const {
    return vorn::vornMusicGetSectionIndex(handle);
}
std::int32_t MusicObject::GetNextSectionIndex() const {
    return vorn::vornMusicGetNextSectionIndex(handle);
}
std::int32_t MusicObject::GetModeIndex() const {
    return vorn::vornMusicGetModeIndex(handle);
}
std::int32_t MusicObject::GetUnitPerBar() const {
    return vorn::vornMusicGetUnitPerBar(handle);
}
std::int32_t MusicObject::GetUnitPerBeat() const {
    return vorn::vornMusicGetUnitPerBeat(handle);
}
std::int32_t MusicObject::GetNumSections() const {
    return vorn::vornGetNumSections(handle);
}
std::int32_t MusicObject::GetNumModes() const {
    return vorn::vornGetNumModes(handle);
}
std::int32_t MusicObject::GetNumLayers() const {
    return vorn::vornGetNumLayers(handle);
}
TimingRecord MusicObject::CalcCurrentTiming() const {
    return vorn::vornMusicCalcCurrentTiming(handle);
}
TimingRecord MusicObject::GetJust() const {
    return vorn::vornMusicGetJust(handle);
}
TimingRecord MusicObject::GetNear() const {
    return vorn::vornMusicGetNear(handle);
}

namespace {
// Shared by section and mode names, whose engine queries have the same signature and are passed in
// as a function pointer. A negative result counts as failure and gives an empty name.
std::string ReadName(std::int32_t (*query)(vorn::VornHandle, char*, std::int32_t), vorn::VornHandle handle,
                     std::int32_t index) {
    // The query is not told the buffer's length, so a name has to fit in these 16 bytes.
    // Zero-filling means a query that writes nothing yields an empty name.
    char buffer[16] = {};
    if (query(handle, buffer, index) < 0)
        return {};
    // Stops at the first zero or after 16 bytes, so a name that fills the buffer without a
    // terminator is still read within bounds: "intro" gives 5 characters, a full buffer gives 16.
    return std::string(buffer, strnlen(buffer, sizeof buffer));
}
}  // namespace

std::string MusicObject::GetSectionName(std::int32_t index) const {
    return ReadName(&vorn::vornGetSectionName, handle, index);
}

std::string MusicObject::GetModeName(std::int32_t index) const {
    return ReadName(&vorn::vornGetModeName, handle, index);
}

// The kind decides how data is read: 1 and 2 ignore it, 3 needs a 32-bit integer behind it, and 4
// needs a whole TimingRecord. Other kinds log nothing.
void MusicObject::ReportNotification(std::int32_t kind, const void* data) {
    switch (kind) {
        case 1:
            eng::Debug::Log("Music: a piece started");
            break;
        case 2:
            eng::Debug::Log("Music: a piece ended");
            break;
        case 3: {
            std::int32_t value = 0;
            // Copying the bytes puts no demand on the alignment of data, which reading through a
            // cast pointer would.
            std::memcpy(&value, data, sizeof value);
            eng::Debug::Log(fmt::format("Music: sync point {}", value));
            break;
        }
        case 4: {
            TimingRecord timing;
            // TimingRecord must stay trivially copyable and keep the layout of the notification's
            // data, since its bytes are overwritten as a block.
            std::memcpy(&timing, data, sizeof timing);
            eng::Debug::Log(
                fmt::format("Music: timing bar {} beat {} unit {}", timing.bar, timing.beat, timing.unit));
            break;
        }
        default:
            break;
    }
}

}  // namespace game
