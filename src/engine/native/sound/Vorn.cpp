/*
 * Serves the vorn sound calls from one in-memory World, which each call fetches afresh and which
 * holds handles, banks, sounds, categories, buses and effects. Calls that change something go
 * through helpers that record the call first, then check that the engine runs and the handle is
 * known, and then touch the state; plain readings leave no record. The order of use is
 * vornInitialize, then a bank made from a native block, then sounds created from the bank's items,
 * then playing them. Playback is state and numbers: Start sets the position and marks the handle
 * as running, and the timing functions convert that position into bars, beats and units.
 */
#include "engine/native/sound/Vorn.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/native/sound/NativeMemory.h"
#include "engine/native/sound/VornFake.h"

namespace eng::vorn {

namespace {

using detail::Bank;
using detail::Category;
using detail::Effect;
using detail::Sound;
using detail::World;

World& W() {
    return VornFake::Current().world();
}

// Call records hold their arguments as doubles, so handles and integers are converted explicitly;
// a braced list of doubles does not accept a non-constant integer without a cast. Whole numbers
// stay exact up to 2^53.
double H(VornHandle h) {
    return static_cast<double>(h);
}
double B(VornBool b) {
    return b != 0 ? 1.0 : 0.0;
}
// A std::string must not be built from a null pointer, so null becomes the empty string. A record
// therefore cannot tell a null name from an empty one.
std::string Text(const char* s) {
    return s == nullptr ? std::string() : std::string(s);
}

// A unit is a quarter of a beat. With 16 units to the bar, every bar has four beats, whatever the
// piece; TimingOf and vornMusicPlayFromTiming must use the same two numbers to stay inverse to
// each other.
constexpr std::int32_t kUnitsPerBeat = 4;
constexpr std::int32_t kUnitsPerBar = 16;

// The sound, or null when the engine is inactive or the handle names no sound.
Sound* LiveSound(World& w, VornHandle sound) {
    return w.IsActive() ? w.FindSound(sound) : nullptr;
}

// Gives null both for an unknown handle and for a live sound of another kind. Callers that then
// ask Missing for a code report kVornUnknownHandle for such a sound, while those going through
// OnMusic report kVornWrongItem.
Sound* LiveMusic(World& w, VornHandle sound) {
    Sound* s = LiveSound(w, sound);
    return s != nullptr && s->item.kind == VornItemKind::Music ? s : nullptr;
}

// Meant for use after a lookup has failed: it does not search again, it only tells the two causes
// apart. A stopped engine takes precedence over a bad handle.
VornResult Missing(const World& w) {
    return w.IsActive() ? kVornUnknownHandle : kVornInactive;
}

// Every entry point that changes something leaves a record of the call, whatever it then returns.
World& Logged(std::string_view function, std::vector<double> args, std::string text = {}) {
    World& w = W();
    w.Record(function, std::move(args), std::move(text));
    return w;
}

// Hands what a handle names to `act`, or fails without it: kVornInactive while the engine is not running,
// kVornUnknownHandle when the handle names nothing of that sort.
template <class T, class F>
VornResult WithLive(World& w, T* (World::*find)(VornHandle), VornHandle handle, F&& act) {
    if (!w.IsActive())
        return kVornInactive;
    // The lookup is a pointer to a World member function, so banks, categories and effects share
    // this one path and the same order of failures. T is deduced from it and fixes what `act`
    // receives.
    T* found = (w.*find)(handle);
    if (found == nullptr)
        return kVornUnknownHandle;
    return act(*found);
}

// Records the call, then changes the running engine; an inactive engine refuses.
template <class F>
VornResult OnEngine(std::string_view function, std::vector<double> args, F&& change) {
    // The record is made before the check, so a refused call still shows up in the log with its
    // arguments.
    World& w = Logged(function, std::move(args));
    if (!w.IsActive())
        return kVornInactive;
    return change(w);
}

// A reading of a live piece of music, or `none` when the handle names none.
template <class R, class F>
R FromMusic(VornHandle sound, R none, F&& read) {
    // R is deduced from `none`, which is why callers spell out its type, as in std::int32_t{0};
    // the reading is converted to that same type. No error code is returned, so `none` is all a
    // caller sees of a dead handle.
    const Sound* s = LiveMusic(W(), sound);
    return s == nullptr ? none : read(*s);
}

// Begins or restarts a sound from whatever state it is in. A start position outside the item is
// pulled to its nearest end: for an item of 10 seconds, -3 becomes 0 and 25 becomes 10.
void Start(World& w, VornHandle handle, Sound& s, float fadeSeconds, double startSeconds) {
    s.state = kVornStatePlaying;
    s.fadeIn = fadeSeconds;
    s.elapsed = std::clamp(startSeconds, 0.0, s.item.seconds);
    // A stop or suspend still pending from earlier playback is dropped here; otherwise it would
    // cut into the new one.
    s.stopIn = -1.0;
    s.suspendIn = -1.0;
    // Both ways into the playing state, this one and ResumeSound, mark the handle as running. A
    // new path that sets kVornStatePlaying has to do the same.
    w.MarkRunning(handle);
}

// A playing sound with a positive time only gets a countdown and still reports itself as playing:
// stopping with 2.0 sets stopIn to 2.0 and returns. With zero or negative time, or when the sound
// is not playing, it ends at once, so a suspended sound does not wait out a fade.
void StopSound(World& w, Sound& s, float seconds) {
    if (s.state == kVornStatePlaying && seconds > 0.0f) {
        s.stopIn = seconds;
        return;
    }
    w.End(s);
}

// Sounds that are not playing are left alone, so an ended sound cannot turn into a suspended one
// and then be resumed. With a positive time the state stays playing and only the countdown is set.
void SuspendSound(Sound& s, float seconds) {
    if (s.state != kVornStatePlaying)
        return;
    if (seconds > 0.0f) {
        s.suspendIn = seconds;
        return;
    }
    s.state = kVornStateSuspended;
    // Clears an older countdown that an immediate suspend has overtaken, so it is not left over
    // for the time after a resume.
    s.suspendIn = -1.0;
}

void ResumeSound(World& w, VornHandle handle, Sound& s) {
    // Resuming a sound that still plays calls off a suspend that is counting down. Such a sound
    // then leaves at the next check, since it is not suspended and needs no new start.
    if (s.state == kVornStatePlaying)
        s.suspendIn = -1.0;
    if (s.state != kVornStateSuspended)
        return;
    // The position is not touched, so playback goes on from where it was suspended. An ended sound
    // never gets here; only Start brings it back.
    s.state = kVornStatePlaying;
    w.MarkRunning(handle);
}

// The tempo counts beats per minute and must not be zero. At 120 a unit lasts 60 / (120 * 4) =
// 0.125 seconds, and a beat 0.5 seconds.
double SecondsPerUnit(const Sound& s) {
    return 60.0 / (static_cast<double>(s.item.tempo) * kUnitsPerBeat);
}

std::int32_t UnitsPlayed(const Sound& s) {
    // Counts completed units, hence the floor. The small addition catches quotients that rounding
    // leaves just under a whole number: 19.9999999999 counts as 20 instead of 19. At tempo 120,
    // 1.3 seconds give 10.4 and so 10 units.
    return static_cast<std::int32_t>(std::floor(s.elapsed / SecondsPerUnit(s) + 1e-9));
}

// Splits a unit count into bar, beat within the bar and unit within the beat, all counted from
// zero. For 23 units: bar 23 / 16 = 1, beat 7 / 4 = 1, unit 23 % 4 = 3.
VornTimingRecord TimingOf(std::int32_t units) {
    return VornTimingRecord{units / kUnitsPerBar, (units % kUnitsPerBar) / kUnitsPerBeat,
                            units % kUnitsPerBeat};
}

// Reads a block of bytes the caller passed by address: only a NativeMemory block, only by its own size.
bool ReadBlock(const void* address, std::string_view what, std::string_view& out) {
    if (address == nullptr || !NativeMemory::IsAllocated(address)) {
        Debug::LogError(fmt::format("vorn: the {} bytes are not an allocated native block", what));
        return false;
    }
    // The view points into the block and owns nothing, so it must not be used once the block is
    // freed. Its length is the whole block; no terminating zero is looked for.
    out = std::string_view(static_cast<const char*>(address), NativeMemory::SizeOf(address));
    return true;
}

// Shared body of the functions that create sounds, music and instruments. The index counts through
// all items of the bank, whatever their kind, and `kind` only checks what was found there. In a
// bank holding a sound and then a piece of music, the music has index 1, and asking for index 0 as
// music gives kVornWrongItem. The index is 64 bits wide so that signed and unsigned callers both
// pass theirs unchanged.
VornResult CreateItem(std::string_view function, VornHandle bank, VornHandle* out, std::int64_t index,
                      VornItemKind kind, bool positioned, std::vector<double> args) {
    World& w = W();
    // The reference is kept so that the new handle can be written into this same record at the
    // end. No other call is recorded in between, and none should be added there.
    VornCall& call = w.Record(function, std::move(args));
    // Checked before the handle is cleared, since clearing writes through the pointer. From there
    // on each failure leaves the caller with 0 rather than an old handle.
    if (out == nullptr)
        return kVornFailed;
    *out = 0;
    if (!w.IsActive())
        return kVornInactive;
    // Positioned items need the positional layer as well as the engine; without it the answer is
    // kVornFailed, not kVornInactive.
    if (positioned && !w.layerActive)
        return kVornFailed;
    Bank* b = w.FindBank(bank);
    if (b == nullptr)
        return kVornUnknownHandle;
    if (index < 0 || static_cast<std::size_t>(index) >= b->content.items.size())
        return kVornBadIndex;
    const VornBankItem& item = b->content.items[static_cast<std::size_t>(index)];
    if (item.kind != kind)
        return kVornWrongItem;
    const VornHandle handle = w.NewHandle();
    Sound s;
    s.bank = bank;
    s.index = static_cast<std::int32_t>(index);
    // The sound takes its own copy of the item, so its length, tempo and section names can be read
    // without going back to the bank.
    s.item = item;
    s.positioned = positioned;
    w.sounds.emplace(handle, std::move(s));
    // The bank keeps the handles of its sounds so that vornBankDestroy can end them. The sounds
    // themselves live in the World's map, not in the bank.
    b->sounds.push_back(handle);
    *out = handle;
    call.created = handle;
    return kVornOk;
}

template <class F>
VornResult OnSound(std::string_view function, VornHandle sound, std::vector<double> args, F&& change,
                   std::string text = {}) {
    // Arguments and text are moved into the record here, so `change` has to work from the caller's
    // own variables, which the lambdas capture by reference.
    World& w = Logged(function, std::move(args), std::move(text));
    Sound* s = LiveSound(w, sound);
    if (s == nullptr)
        return Missing(w);
    return change(w, *s);
}

template <class F>
VornResult OnMusic(std::string_view function, VornHandle sound, std::vector<double> args, F&& change,
                   std::string text = {}) {
    return OnSound(
        function, sound, std::move(args),
        [&](World& w, Sound& s) {
            // Reached only for a live sound, so the caller can tell a wrong kind from a bad
            // handle. `change` can rely on getting a piece of music.
            return s.item.kind != VornItemKind::Music ? kVornWrongItem : change(w, s);
        },
        std::move(text));
}

// Reads one number of a sound without recording the call. The handle is judged before the pointer,
// so a dead handle with a null `out` reports the handle. On failure `out` is left as it was.
template <class T>
VornResult QuerySound(VornHandle sound, float* out, T&& read) {
    World& w = W();
    Sound* s = LiveSound(w, sound);
    if (s == nullptr)
        return Missing(w);
    if (out == nullptr)
        return kVornFailed;
    *out = read(w, *s);
    return kVornOk;
}

// Exact, case-sensitive search; the first of several equal names wins. A null name gives -1 just
// like an unknown one, and SetIndex turns that into kVornBadIndex.
std::int32_t IndexOfName(const std::vector<std::string>& names, const char* name) {
    if (name == nullptr)
        return -1;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name)
            return static_cast<std::int32_t>(i);
    return -1;
}

using NameList = std::vector<std::string> VornBankItem::*;
using SoundIndex = std::int32_t Sound::*;

// Points a piece's section or mode at an entry of its list; an index outside the list is refused.
VornResult SetIndex(Sound& s, NameList list, SoundIndex field, std::int32_t index) {
    // The sign is tested before the cast, because a negative index cast to size_t would become a
    // huge number. On refusal the field keeps its old value.
    if (index < 0 || static_cast<std::size_t>(index) >= (s.item.*list).size())
        return kVornBadIndex;
    s.*field = index;
    return kVornOk;
}

// Section and mode names are resolved when the call is made and only the index is stored, so the
// by-name and by-index calls end in the same state.
VornResult SetByName(Sound& s, NameList list, SoundIndex field, const char* name) {
    return SetIndex(s, list, field, IndexOfName(s.item.*list, name));
}

// The field is filled with zeros first, so shorter names are padded and no old bytes remain. A
// name of kVornNameBytes or more is cut and fills the field without a terminating zero, so readers
// must stop at the field's size.
void WriteName(std::uint8_t* field, const std::string& name) {
    std::memset(field, 0, kVornNameBytes);
    std::memcpy(field, name.data(), std::min<std::size_t>(name.size(), kVornNameBytes));
}

// `count` works both ways: it comes in as the room in records and goes out as the number written.
// If the caller offers 10, the block has room for 4 and there are 6 entries, then 4 are written
// and `count` becomes 4. A list cut short is still kVornOk.
VornResult WriteInfo(void* buffer, std::int32_t* count, const std::vector<VornNamedId>& entries) {
    if (buffer == nullptr || count == nullptr || *count < 0)
        return kVornFailed;
    std::size_t room = static_cast<std::size_t>(*count);
    // For a native block the real size overrides a larger count from the caller. The division
    // rounds down, so a partial record at the end of the block is not used. For other addresses
    // the caller's count is the limit.
    if (NativeMemory::IsAllocated(buffer))
        room = std::min(room, NativeMemory::SizeOf(buffer) / sizeof(VornInfoRecord));
    const std::size_t n = std::min(room, entries.size());
    auto* bytes = static_cast<std::uint8_t*>(buffer);
    for (std::size_t i = 0; i < n; ++i) {
        // Each record is built in a local variable and copied as bytes, so the buffer needs no
        // particular alignment.
        VornInfoRecord record{};
        record.id = entries[i].id;
        WriteName(record.name, entries[i].name);
        std::memcpy(bytes + i * sizeof(VornInfoRecord), &record, sizeof record);
    }
    *count = static_cast<std::int32_t>(n);
    return kVornOk;
}

// Returns a result code, not a length. The caller's buffer must hold 16 bytes: up to 15 of the
// name and the terminating zero, so a name of 20 characters comes back as its first 15.
std::int32_t WriteSectionOrMode(VornHandle sound, char* buffer, std::int32_t index, bool sections) {
    if (buffer == nullptr)
        return kVornFailed;
    // Done before the other checks, so that a failed call leaves an empty string instead of what
    // the buffer held before.
    buffer[0] = '\0';
    World& w = W();
    Sound* s = LiveMusic(w, sound);
    if (s == nullptr)
        return Missing(w);
    const std::vector<std::string>& names = sections ? s->item.sections : s->item.modes;
    if (index < 0 || static_cast<std::size_t>(index) >= names.size())
        return kVornBadIndex;
    const std::string& name = names[static_cast<std::size_t>(index)];
    const std::size_t n = std::min<std::size_t>(name.size(), 15);
    std::memcpy(buffer, name.data(), n);
    buffer[n] = '\0';
    return kVornOk;
}

// Runs `act` on the sounds whose item carries the category's id; the handle serves only to find
// that id. It returns kVornOk even if no sound matches, and nothing is remembered for sounds
// created later.
template <class F>
VornResult OnCategorySounds(std::string_view function, VornHandle category, std::vector<double> args,
                            F&& act) {
    World& w = Logged(function, std::move(args));
    return WithLive(w, &World::FindCategory, category, [&](Category& c) {
        for (auto& [handle, sound] : w.sounds)
            if (sound.item.category == c.info.id)
                act(w, handle, sound);
        return kVornOk;
    });
}

template <class F>
VornResult OnEffect(std::string_view function, VornHandle effect, std::vector<double> args, F&& change) {
    // The record is made while the first argument is built, before WithLive looks at the engine or
    // the handle, so refused changes are logged too.
    return WithLive(Logged(function, std::move(args)), &World::FindEffect, effect, std::forward<F>(change));
}

// Items of one kind of a bank, by their index among that kind.
const VornBankItem* NthItem(const Bank& b, VornItemKind kind, std::uint32_t n, std::int32_t& bankIndex) {
    std::uint32_t seen = 0;
    for (std::size_t i = 0; i < b.content.items.size(); ++i) {
        if (b.content.items[i].kind != kind)
            continue;
        // The count goes up whether or not this is the wanted item, so `seen` is the number of
        // matching items passed so far.
        if (seen++ == n) {
            bankIndex = static_cast<std::int32_t>(i);
            return &b.content.items[i];
        }
    }
    return nullptr;
}

// The n-th item of one kind in a bank, handed to `write` with its index in the bank; or the failure: no place
// for the answer, the engine inactive, an unknown bank, no such item.
template <class F>
VornResult WithNthItem(VornHandle bank, const void* out, VornItemKind kind, std::uint32_t n, F&& write) {
    // Tested before any lookup, so `write` may use its output pointer without a check of its own.
    if (out == nullptr)
        return kVornFailed;
    return WithLive(W(), &World::FindBank, bank, [&](const Bank& b) {
        std::int32_t at = 0;
        const VornBankItem* item = NthItem(b, kind, n, at);
        if (item == nullptr)
            return kVornBadIndex;
        write(*item, at);
        return kVornOk;
    });
}

// Here the bank's kind matters as well as the item's: asking a bank of the other kind gives
// kVornWrongItem with a count of 0, not a successful zero.
VornResult CountItems(VornHandle bank, std::uint32_t* count, VornItemKind kind, VornBankKind bankKind) {
    if (count == nullptr)
        return kVornFailed;
    *count = 0;
    return WithLive(W(), &World::FindBank, bank, [&](const Bank& b) {
        if (b.content.kind != bankKind)
            return kVornWrongItem;
        for (const VornBankItem& item : b.content.items)
            if (item.kind == kind)
                ++*count;
        return kVornOk;
    });
}

// One of the configuration's id lists; nothing while the engine is not running.
VornResult WriteConfigInfo(void* buffer, std::int32_t* count,
                           std::vector<VornNamedId> VornConfiguration::*list) {
    // An inactive engine sets the count to 0, so a caller that loops over the count without
    // looking at the result reads no records. With a running engine, a null count is refused by
    // WriteInfo.
    const World& w = W();
    if (!w.IsActive()) {
        if (count != nullptr)
            *count = 0;
        return kVornInactive;
    }
    return WriteInfo(buffer, count, w.config.*list);
}

// Rounds to the nearest millisecond, halves away from zero: 2.0625 seconds are 2062.5 and become
// 2063.
std::int32_t Milliseconds(double seconds) {
    return static_cast<std::int32_t>(std::lround(seconds * 1000.0));
}

}  // namespace

// --- engine
// ---------------------------------------------------------------------------------------------------

VornResult vornInitialize(const void* configuration, std::int32_t arg1, std::int32_t arg2, std::int32_t arg3,
                          std::int32_t arg4, std::int32_t arg5, std::int32_t arg6, std::int32_t arg7,
                          std::int32_t arg8, VornBool flag1, VornBool flag2) {
    World& w = W();
    // The eight numbers and two flags are logged in parameter order; the configuration block is
    // not part of the record. The record comes first, so it exists even when the start is refused.
    w.Record("vornInitialize",
             {static_cast<double>(arg1), static_cast<double>(arg2), static_cast<double>(arg3),
              static_cast<double>(arg4), static_cast<double>(arg5), static_cast<double>(arg6),
              static_cast<double>(arg7), static_cast<double>(arg8), B(flag1), B(flag2)});
    if (!w.deviceAvailable)
        return kVornInactive;
    // Starting twice is an error, not a restart. This is tested before the block is read, so the
    // running configuration and its handles stay as they are.
    if (w.initialized)
        return kVornFailed;
    std::string_view text;
    if (!ReadBlock(configuration, "configuration", text))
        return kVornBadData;
    // Parsed into a local variable first: a refused text must not disturb the World, which is
    // cleared only after parsing has succeeded.
    VornConfiguration config;
    try {
        config = VornData::ParseConfiguration(text);
    } catch (const FormatException& e) {
        Debug::LogError(fmt::format("vorn: the configuration is refused: {}", e.what()));
        return kVornBadData;
    }
    // Clearing comes before anything is filled in, because the lines below add categories, buses
    // and effects that it would otherwise wipe out.
    w.Clear();
    w.config = std::move(config);
    w.initArgs = {arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8};
    w.masterVolume = 1.0f;
    w.masterPitch = 1.0f;
    // Each category gets a handle of its own, apart from its id in the configuration, and starts
    // at full volume. vornGetCategoryHandle leads from the id to the handle.
    for (const VornNamedId& category : w.config.categories)
        w.categories.emplace(w.NewHandle(), Category{category, 1.0f});
    // The list has one entry per bus, giving its number of effect slots. The values 2 and 0 make
    // two buses, the first with two effects and the second with none. Effects start with all
    // parameters at zero and bypass off.
    for (std::int32_t slots : w.config.busEffects) {
        const VornHandle bus = w.NewHandle();
        std::vector<VornHandle> effects;
        for (std::int32_t i = 0; i < slots; ++i) {
            const VornHandle effect = w.NewHandle();
            w.effects.emplace(effect, Effect{std::vector<float>(World::kEffectParameters, 0.0f), false});
            effects.push_back(effect);
        }
        w.buses.emplace(bus, std::move(effects));
        // The map finds a bus by handle; this list keeps the configuration's order, which
        // vornGetBusHandle needs to answer by index.
        w.busOrder.push_back(bus);
    }
    // Set last, when the categories, buses and effects are in place.
    w.initialized = true;
    return kVornOk;
}

// Recorded and carried out even when the engine is not running. Handles from before should be
// treated as dead afterwards.
void vornRelease() {
    Logged("vornRelease", {}).Clear();
}

VornBool vornIsActive() {
    return W().IsActive() ? 1 : 0;
}

// A stopped engine does not count as suspended, so 0 means either running normally or not running
// at all; vornIsActive tells which.
VornBool vornIsSuspended() {
    const World& w = W();
    return w.IsActive() && w.suspended ? 1 : 0;
}

// Sets one flag for the whole engine. The states and countdowns of the single sounds are not
// changed, so vornResume does not wake sounds that were suspended on their own.
VornResult vornSuspend() {
    return OnEngine("vornSuspend", {}, [](World& w) {
        w.suspended = true;
        return kVornOk;
    });
}

VornResult vornResume() {
    return OnEngine("vornResume", {}, [](World& w) {
        w.suspended = false;
        return kVornOk;
    });
}

// The new volume holds at once: `seconds` goes into the record but starts no ramp. The same is
// true of the master pitch below. The value is stored without a range check.
VornResult vornSetMasterVolume(float volume, float seconds) {
    return OnEngine("vornSetMasterVolume", {volume, seconds}, [&](World& w) {
        w.masterVolume = volume;
        return kVornOk;
    });
}

float vornGetMasterVolume() {
    const World& w = W();
    return w.IsActive() ? w.masterVolume : 0.0f;
}

VornResult vornSetMasterPitch(float pitch, float seconds) {
    return OnEngine("vornSetMasterPitch", {pitch, seconds}, [&](World& w) {
        w.masterPitch = pitch;
        return kVornOk;
    });
}

float vornGetMasterPitch() {
    const World& w = W();
    return w.IsActive() ? w.masterPitch : 0.0f;
}

// The sign alone decides: zero and positive codes are successes, negative ones failures.
VornBool vornResultSucceeded(VornResult code) {
    return code >= 0 ? 1 : 0;
}
VornBool vornResultFailed(VornResult code) {
    return code < 0 ? 1 : 0;
}

// --- positional layer
// ----------------------------------------------------------------------------------------

VornResult vornLayInitialize() {
    // Needs a running engine, so it has to come after vornInitialize. Calling it again changes
    // nothing further.
    return OnEngine("vornLayInitialize", {}, [](World& w) {
        w.layerActive = true;
        return kVornOk;
    });
}

void vornLayRelease() {
    // Only drops the flag, with or without a running engine. Positioned sounds that already exist
    // stay and still answer to their handles, but new ones and listener updates are refused.
    Logged("vornLayRelease", {}).layerActive = false;
}

VornBool vornLayIsActive() {
    const World& w = W();
    return w.IsActive() && w.layerActive ? 1 : 0;
}

VornResult vornLayListenerSetTransformation(float px, float py, float pz, float fx, float fy, float fz,
                                            float ux, float uy, float uz, VornBool apply) {
    World& w = Logged("vornLayListenerSetTransformation", {px, py, pz, fx, fy, fz, ux, uy, uz, B(apply)});
    if (!w.IsActive() || !w.layerActive)
        return kVornInactive;
    // The nine numbers are stored together in parameter order, replacing the previous ones.
    // `apply` is recorded but does not delay or prevent this.
    w.listener = {px, py, pz, fx, fy, fz, ux, uy, uz};
    return kVornOk;
}

// The creation functions of this layer return nothing, so a failure shows only as a 0 in outSound;
// the reason in CreateItem's result is not passed on. With a null outSound no sound is made, but
// the call is still recorded.
void vornLayCreateDynamicSoundObject(VornHandle* outSound, VornHandle bank, std::uint32_t index,
                                     std::int64_t reserved) {
    CreateItem("vornLayCreateDynamicSoundObject", bank, outSound, index, VornItemKind::Sound, true,
               {H(bank), static_cast<double>(index), static_cast<double>(reserved)});
}

void vornLayCreateDynamicSoundObjectWithDetailParam(VornHandle* outSound, VornHandle bank,
                                                    std::uint32_t index, const VornDetailParam* detail,
                                                    std::int64_t reserved) {
    // The record's length depends on `detail`: handle, index and `reserved` make 3 values without
    // it and 14 with its 11 fields in between. `reserved` is the last value either way.
    std::vector<double> args{H(bank), static_cast<double>(index)};
    if (detail != nullptr)
        args.insert(args.end(),
                    {detail->value1, detail->value2, detail->value3, detail->x, detail->y, detail->z,
                     static_cast<double>(detail->reserved), detail->value4, detail->value5,
                     static_cast<double>(detail->flag), static_cast<double>(detail->version)});
    args.push_back(static_cast<double>(reserved));
    // Without a detail block nothing is created. CreateItem, which would normally record the call
    // and clear the handle, is not reached, so both are done here.
    if (detail == nullptr) {
        Logged("vornLayCreateDynamicSoundObjectWithDetailParam", std::move(args));
        if (outSound != nullptr)
            *outSound = 0;
        return;
    }
    CreateItem("vornLayCreateDynamicSoundObjectWithDetailParam", bank, outSound, index, VornItemKind::Sound,
               true, std::move(args));
    World& w = W();
    // CreateItem takes no position, so the new sound is looked up by its handle and placed
    // afterwards. Of the detail values only x, y and z affect the sound; the others are just
    // recorded.
    if (outSound != nullptr)
        if (Sound* s = w.FindSound(*outSound))
            s->position = {detail->x, detail->y, detail->z};
}

void vornLayCreateDynamicMusicObject(VornHandle* outSound, VornHandle bank, std::uint32_t index,
                                     std::int64_t reserved) {
    CreateItem("vornLayCreateDynamicMusicObject", bank, outSound, index, VornItemKind::Music, true,
               {H(bank), static_cast<double>(index), static_cast<double>(reserved)});
}

void vornLayCreateDynamicInstrumentObject(VornHandle* outSound, VornHandle bank, std::uint32_t index,
                                          std::int64_t reserved) {
    CreateItem("vornLayCreateDynamicInstrumentObject", bank, outSound, index, VornItemKind::Instrument, true,
               {H(bank), static_cast<double>(index), static_cast<double>(reserved)});
}

// --- banks
// ----------------------------------------------------------------------------------------------------

VornResult vornCreateBank(VornHandle* outBank, const void* bytes) {
    World& w = W();
    VornCall& call = w.Record("vornCreateBank", {});
    if (outBank == nullptr)
        return kVornFailed;
    *outBank = 0;
    if (!w.IsActive())
        return kVornInactive;
    std::string_view text;
    if (!ReadBlock(bytes, "bank", text))
        return kVornBadData;
    // Parsed before a handle is taken, so refused bytes leave no bank behind and outBank stays 0.
    Bank bank;
    try {
        bank.content = VornData::ParseBank(text);
    } catch (const FormatException& e) {
        Debug::LogError(fmt::format("vorn: the bank is refused: {}", e.what()));
        return kVornBadData;
    }
    // The address is remembered, not taken over: the caller still frees the block, and should do
    // so only after vornBankDestroy, which checks for this.
    bank.block = bytes;
    const VornHandle handle = w.NewHandle();
    w.banks.emplace(handle, std::move(bank));
    *outBank = handle;
    call.created = handle;
    return kVornOk;
}

VornResult vornBankDestroy(VornHandle bank, VornBool flag) {
    World& w = Logged("vornBankDestroy", {H(bank), B(flag)});
    return WithLive(w, &World::FindBank, bank, [&](Bank& b) {
        // Bytes freed too early are reported in the log, but the bank is destroyed all the same
        // and the result is still kVornOk.
        if (!NativeMemory::IsAllocated(b.block))
            Debug::LogError(
                fmt::format("vorn: the bytes of bank {} were freed before the bank was destroyed", bank));
        // The sounds are ended while the bank still exists, because the list of their handles is
        // part of it. Handles that no longer name a sound are passed over.
        for (VornHandle h : b.sounds)
            if (Sound* s = w.FindSound(h))
                w.End(*s);
        // `b` refers to the entry erased here, so nothing may use it after this line.
        w.banks.erase(bank);
        return kVornOk;
    });
}

// The index is the position in the whole bank, as the info functions report it, not the number
// among the sounds. A negative one is turned down in CreateItem with kVornBadIndex. Both reserved
// values are only recorded.
VornResult vornBankCreateSound(VornHandle bank, VornHandle* outSound, std::int32_t index,
                               std::int32_t reserved, std::int64_t reserved2) {
    return CreateItem(
        "vornBankCreateSound", bank, outSound, index, VornItemKind::Sound, false,
        {H(bank), static_cast<double>(index), static_cast<double>(reserved), static_cast<double>(reserved2)});
}

VornResult vornBankCreateMusic(VornHandle bank, VornHandle* outSound, std::int32_t index,
                               std::int32_t reserved, std::int64_t reserved2) {
    return CreateItem(
        "vornBankCreateMusic", bank, outSound, index, VornItemKind::Music, false,
        {H(bank), static_cast<double>(index), static_cast<double>(reserved), static_cast<double>(reserved2)});
}

VornResult vornBankCreateInstrument(VornHandle bank, VornHandle* outSound, std::int32_t index,
                                    std::int64_t reserved) {
    return CreateItem("vornBankCreateInstrument", bank, outSound, index, VornItemKind::Instrument, false,
                      {H(bank), static_cast<double>(index), static_cast<double>(reserved)});
}

// --- sounds
// ---------------------------------------------------------------------------------------------------

VornResult vornSoundPlay(VornHandle sound, float fadeSeconds, float startSeconds) {
    // Playing a sound that already plays restarts it at startSeconds, and an ended one can be
    // played again through the same handle as long as it is still known.
    return OnSound("vornSoundPlay", sound, {H(sound), fadeSeconds, startSeconds}, [&](World& w, Sound& s) {
        Start(w, sound, s, fadeSeconds, startSeconds);
        return kVornOk;
    });
}

VornResult vornSoundStop(VornHandle sound, float seconds) {
    return OnSound("vornSoundStop", sound, {H(sound), seconds}, [&](World& w, Sound& s) {
        StopSound(w, s, seconds);
        return kVornOk;
    });
}

VornResult vornSoundSuspend(VornHandle sound, float seconds) {
    return OnSound("vornSoundSuspend", sound, {H(sound), seconds}, [&](World&, Sound& s) {
        SuspendSound(s, seconds);
        return kVornOk;
    });
}

// Playback continues at once; the time is only recorded, unlike in vornSoundSuspend, where it sets
// a countdown.
VornResult vornSoundResume(VornHandle sound, float seconds) {
    return OnSound("vornSoundResume", sound, {H(sound), seconds}, [&](World& w, Sound& s) {
        ResumeSound(w, sound, s);
        return kVornOk;
    });
}

// An unknown handle and a stopped engine both read as ended, so callers can wait for the end
// without handling errors. A sound waiting for a delayed stop or suspend still reads as playing.
std::int32_t vornSoundGetState(VornHandle sound) {
    World& w = W();
    const Sound* s = LiveSound(w, sound);
    return s == nullptr ? kVornStateEnded : s->state;
}

// The value is stored immediately and unchanged, with no ramp over `seconds` and no range check;
// pitch and panning work alike. Reading it back straight away gives the new value.
VornResult vornSoundSetVolume(VornHandle sound, float volume, float seconds) {
    return OnSound("vornSoundSetVolume", sound, {H(sound), volume, seconds}, [&](World&, Sound& s) {
        s.volume = volume;
        return kVornOk;
    });
}

VornResult vornSoundSetPitch(VornHandle sound, float pitch, float seconds) {
    return OnSound("vornSoundSetPitch", sound, {H(sound), pitch, seconds}, [&](World&, Sound& s) {
        s.pitch = pitch;
        return kVornOk;
    });
}

VornResult vornSoundSetPanning(VornHandle sound, float pan, float seconds) {
    return OnSound("vornSoundSetPanning", sound, {H(sound), pan, seconds}, [&](World&, Sound& s) {
        s.pan = pan;
        return kVornOk;
    });
}

VornResult vornSoundGetVolume(VornHandle sound, float* out) {
    return QuerySound(sound, out, [](World&, const Sound& s) { return s.volume; });
}

VornResult vornSoundGetPitch(VornHandle sound, float* out) {
    return QuerySound(sound, out, [](World&, const Sound& s) { return s.pitch; });
}

VornResult vornSoundGetElapsedTime(VornHandle sound, float* out) {
    return QuerySound(sound, out, [](World&, const Sound& s) { return static_cast<float>(s.elapsed); });
}

VornResult vornSoundGetPlayLength(VornHandle sound, float* out) {
    return QuerySound(sound, out, [](World&, const Sound& s) { return static_cast<float>(s.item.seconds); });
}

VornResult vornSoundGetNowSourceVolume(VornHandle sound, float* out) {
    return QuerySound(sound, out, [](World& w, const Sound& s) {
        // Gives 0 unless the sound is playing, otherwise its own volume times the master volume:
        // 0.5 and 0.5 give 0.25. Category volume, fades and the engine-wide suspend do not enter
        // into it.
        return s.state == kVornStatePlaying ? s.volume * w.masterVolume : 0.0f;
    });
}

VornResult vornSoundGetSwitchValue(VornHandle sound, float* out) {
    return QuerySound(sound, out, [](World&, const Sound& s) { return s.switchValue; });
}

VornResult vornSoundSetSwitchValue(VornHandle sound, float value) {
    return OnSound("vornSoundSetSwitchValue", sound, {H(sound), value}, [&](World&, Sound& s) {
        s.switchValue = value;
        return kVornOk;
    });
}

VornResult vornSoundSetZeroOne(VornHandle sound, std::int32_t index, float value, float seconds) {
    return OnSound("vornSoundSetZeroOne", sound, {H(sound), static_cast<double>(index), value, seconds},
                   [&](World&, Sound& s) {
                       s.zeroOne[index] = value;
                       return kVornOk;
                   });
}

VornResult vornSoundSetEnableLowpass(VornHandle sound, VornBool enable) {
    return OnSound("vornSoundSetEnableLowpass", sound, {H(sound), B(enable)}, [&](World&, Sound& s) {
        s.lowpass = enable != 0;
        return kVornOk;
    });
}

VornResult vornSoundSetPanSmoothing(VornHandle sound, VornBool enable) {
    return OnSound("vornSoundSetPanSmoothing", sound, {H(sound), B(enable)}, [&](World&, Sound& s) {
        s.panSmoothing = enable != 0;
        return kVornOk;
    });
}

VornResult vornSoundSetVolumeSmoothing(VornHandle sound, VornBool enable) {
    return OnSound("vornSoundSetVolumeSmoothing", sound, {H(sound), B(enable)}, [&](World&, Sound& s) {
        s.volumeSmoothing = enable != 0;
        return kVornOk;
    });
}

VornResult vornSoundSetLowpassValue(VornHandle sound, float value, float seconds) {
    return OnSound("vornSoundSetLowpassValue", sound, {H(sound), value, seconds}, [&](World&, Sound& s) {
        s.lowpassValue = value;
        return kVornOk;
    });
}

// Accepted for sounds made without the positional layer too, and it does not ask whether that
// layer is active. `apply` is only recorded.
VornResult vornSoundSetPosition(VornHandle sound, float x, float y, float z, VornBool apply) {
    return OnSound("vornSoundSetPosition", sound, {H(sound), x, y, z, B(apply)}, [&](World&, Sound& s) {
        s.position = {x, y, z};
        return kVornOk;
    });
}

// --- music
// ----------------------------------------------------------------------------------------------------

VornResult vornMusicPlayFrom(VornHandle sound, std::int32_t section, std::int32_t a, float fadeSeconds,
                             std::int32_t b) {
    return OnMusic(
        "vornMusicPlayFrom", sound,
        {H(sound), static_cast<double>(section), static_cast<double>(a), fadeSeconds, static_cast<double>(b)},
        [&](World& w, Sound& s) {
            // Checked before anything changes, so a bad section leaves the piece playing as it
            // was.
            if (section < 0 || static_cast<std::size_t>(section) >= s.item.sections.size())
                return kVornBadIndex;
            s.section = section;
            // Choosing a section does not move the clock to it: the position always starts at 0,
            // whichever section is named.
            Start(w, sound, s, fadeSeconds, 0.0);
            return kVornOk;
        });
}

VornResult vornMusicPlayFromTiming(VornHandle sound, std::int32_t bar, std::int32_t beat, std::int32_t unit,
                                   float fadeSeconds, std::int32_t a, std::int32_t b) {
    return OnMusic("vornMusicPlayFromTiming", sound,
                   {H(sound), static_cast<double>(bar), static_cast<double>(beat), static_cast<double>(unit),
                    fadeSeconds, static_cast<double>(a), static_cast<double>(b)},
                   [&](World& w, Sound& s) {
                       // Worked out in doubles, so large bar numbers cannot overflow an integer.
                       // Bar 2, beat 1, unit 2 are 32 + 4 + 2 = 38 units, which at tempo 120 means
                       // 4.75 seconds. Start limits the result to the piece's length, and the
                       // current section stays as it was.
                       const double units = static_cast<double>(bar) * kUnitsPerBar +
                                            static_cast<double>(beat) * kUnitsPerBeat + unit;
                       Start(w, sound, s, fadeSeconds, units * SecondsPerUnit(s));
                       return kVornOk;
                   });
}

// The section changes at once, while the position and play state stay the same. The three
// remaining numbers are only recorded.
VornResult vornMusicJumpTo(VornHandle sound, std::int32_t section, std::int32_t a, std::int32_t b,
                           std::int32_t c) {
    return OnMusic(
        "vornMusicJumpTo", sound,
        {H(sound), static_cast<double>(section), static_cast<double>(a), static_cast<double>(b),
         static_cast<double>(c)},
        [&](World&, Sound& s) { return SetIndex(s, &VornBankItem::sections, &Sound::section, section); });
}

// Stores the choice beside the current section and does not switch to it. An index outside the
// list keeps the earlier choice.
VornResult vornMusicSetNextSection(VornHandle sound, std::int32_t section) {
    return OnMusic(
        "vornMusicSetNextSection", sound, {H(sound), static_cast<double>(section)},
        [&](World&, Sound& s) { return SetIndex(s, &VornBankItem::sections, &Sound::nextSection, section); });
}

VornResult vornMusicSetNextSectionByName(VornHandle sound, const char* section) {
    // The name goes into the record as text, so the numbers hold only the handle. A null or
    // unknown name gives kVornBadIndex and leaves the earlier choice in place.
    return OnMusic(
        "vornMusicSetNextSectionByName", sound, {H(sound)},
        [&](World&, Sound& s) { return SetByName(s, &VornBankItem::sections, &Sound::nextSection, section); },
        Text(section));
}

// Has the same effect on the piece as vornMusicSetNextSection; the timing numbers and the flag can
// be found in the record only.
VornResult vornMusicSetNextSectionAndTiming(VornHandle sound, std::int32_t section, std::int32_t a,
                                            std::int32_t b, std::int32_t c, std::int32_t d, std::int32_t e,
                                            VornBool flag) {
    return OnMusic(
        "vornMusicSetNextSectionAndTiming", sound,
        {H(sound), static_cast<double>(section), static_cast<double>(a), static_cast<double>(b),
         static_cast<double>(c), static_cast<double>(d), static_cast<double>(e), B(flag)},
        [&](World&, Sound& s) { return SetIndex(s, &VornBankItem::sections, &Sound::nextSection, section); });
}

VornResult vornMusicSetNextSectionAndTimingByName(VornHandle sound, const char* section, std::int32_t a,
                                                  std::int32_t b, std::int32_t c, std::int32_t d,
                                                  std::int32_t e, VornBool flag) {
    return OnMusic(
        "vornMusicSetNextSectionAndTimingByName", sound,
        {H(sound), static_cast<double>(a), static_cast<double>(b), static_cast<double>(c),
         static_cast<double>(d), static_cast<double>(e), B(flag)},
        [&](World&, Sound& s) { return SetByName(s, &VornBankItem::sections, &Sound::nextSection, section); },
        Text(section));
}

VornResult vornMusicSetMode(VornHandle sound, std::int32_t mode) {
    return OnMusic("vornMusicSetMode", sound, {H(sound), static_cast<double>(mode)},
                   [&](World&, Sound& s) { return SetIndex(s, &VornBankItem::modes, &Sound::mode, mode); });
}

VornResult vornMusicSetModeByName(VornHandle sound, const char* mode) {
    return OnMusic(
        "vornMusicSetModeByName", sound, {H(sound)},
        [&](World&, Sound& s) { return SetByName(s, &VornBankItem::modes, &Sound::mode, mode); }, Text(mode));
}

// Ends in the same state as vornMusicSetMode: the new mode holds immediately, and the two blend
// numbers are only recorded.
VornResult vornMusicBlendMode(VornHandle sound, std::int32_t mode, float a, float b) {
    return OnMusic("vornMusicBlendMode", sound, {H(sound), static_cast<double>(mode), a, b},
                   [&](World&, Sound& s) { return SetIndex(s, &VornBankItem::modes, &Sound::mode, mode); });
}

VornResult vornMusicBlendModeByName(VornHandle sound, const char* mode, float a, float b) {
    return OnMusic(
        "vornMusicBlendModeByName", sound, {H(sound), a, b},
        [&](World&, Sound& s) { return SetByName(s, &VornBankItem::modes, &Sound::mode, mode); }, Text(mode));
}

// Changes nothing in the piece, but still checks that the handle names live music, so a bad handle
// or a wrong kind is reported as in the other music calls.
VornResult vornMusicSyncTo(VornHandle sound, std::int32_t a, float b) {
    return OnMusic("vornMusicSyncTo", sound, {H(sound), static_cast<double>(a), b},
                   [](World&, Sound&) { return kVornOk; });
}

VornResult vornMusicSyncToByName(VornHandle sound, const char* name, float b) {
    return OnMusic(
        "vornMusicSyncToByName", sound, {H(sound), b}, [](World&, Sound&) { return kVornOk; }, Text(name));
}

VornResult vornMusicSetNextMusic(VornHandle sound, VornHandle next, std::int32_t a, std::int32_t b) {
    return OnMusic("vornMusicSetNextMusic", sound,
                   {H(sound), H(next), static_cast<double>(a), static_cast<double>(b)},
                   [&](World& w, Sound& s) {
                       // The follower must be a live piece of music at this moment. A live sound
                       // of another kind gives kVornUnknownHandle here, whereas for the first
                       // handle it gives kVornWrongItem. Only the handle is stored, so users of it
                       // have to look it up again.
                       if (LiveMusic(w, next) == nullptr)
                           return kVornUnknownHandle;
                       s.nextMusic = next;
                       return kVornOk;
                   });
}

VornResult vornMusicSetLayerVolume(VornHandle sound, std::int32_t layer, float volume, float seconds) {
    return OnMusic("vornMusicSetLayerVolume", sound, {H(sound), static_cast<double>(layer), volume, seconds},
                   [&](World&, Sound& s) {
                       // Layers run from 0 to one below the item's count: with 3 layers, 2 is
                       // accepted and 3 is refused.
                       if (layer < 0 || layer >= s.item.layers)
                           return kVornBadIndex;
                       s.layerVolumes[layer] = volume;
                       return kVornOk;
                   });
}

// The answer is 0 both at the very start of a piece and for a handle that names no live music, so
// check the state separately where that matters.
float vornMusicGetPlaySec(VornHandle sound) {
    return FromMusic(sound, float{0.0f}, [](const Sound& s) { return static_cast<float>(s.elapsed); });
}

// Constant for any handle, live or not; neither the engine nor the sound is consulted.
float vornMusicGetTransitionPlaySec(VornHandle) {
    return 0.0f;
}

std::int32_t vornGetNumSections(VornHandle sound) {
    return FromMusic(sound, std::int32_t{0},
                     [](const Sound& s) { return static_cast<std::int32_t>(s.item.sections.size()); });
}

std::int32_t vornGetNumModes(VornHandle sound) {
    return FromMusic(sound, std::int32_t{0},
                     [](const Sound& s) { return static_cast<std::int32_t>(s.item.modes.size()); });
}

std::int32_t vornMusicGetTransitionState(VornHandle) {
    return 0;
}
std::int32_t vornMusicGetModeState(VornHandle) {
    return 0;
}

std::int32_t vornMusicGetMusicalTime(VornHandle sound) {
    return FromMusic(sound, std::int32_t{0}, [](const Sound& s) { return UnitsPlayed(s); });
}

float vornMusicGetTempo(VornHandle sound) {
    return FromMusic(sound, float{0.0f}, [](const Sound& s) { return static_cast<float>(s.item.tempo); });
}

std::int32_t vornMusicGetSectionIndex(VornHandle sound) {
    return FromMusic(sound, std::int32_t{0}, [](const Sound& s) { return s.section; });
}

std::int32_t vornMusicGetNextSectionIndex(VornHandle sound) {
    // Here -1 stands for no answer, because 0 is a valid section. vornMusicGetSectionIndex uses 0
    // instead, which looks the same as the first section.
    return FromMusic(sound, std::int32_t{-1}, [](const Sound& s) { return s.nextSection; });
}

std::int32_t vornMusicGetModeIndex(VornHandle sound) {
    return FromMusic(sound, std::int32_t{0}, [](const Sound& s) { return s.mode; });
}

// The same for every live piece; the lookup only serves to answer 0 for a handle that names none.
std::int32_t vornMusicGetUnitPerBar(VornHandle sound) {
    World& w = W();
    return LiveMusic(w, sound) == nullptr ? 0 : kUnitsPerBar;
}

std::int32_t vornMusicGetUnitPerBeat(VornHandle sound) {
    World& w = W();
    return LiveMusic(w, sound) == nullptr ? 0 : kUnitsPerBeat;
}

std::int32_t vornGetNumLayers(VornHandle sound) {
    return FromMusic(sound, std::int32_t{0}, [](const Sound& s) { return s.item.layers; });
}

// The exact position down to the unit. At tempo 120, 1.3 seconds are 10 units: bar 0, beat 2, unit
// 2. An unknown handle gives a default record, which may look like the start of the piece.
VornTimingRecord vornMusicCalcCurrentTiming(VornHandle sound) {
    return FromMusic(sound, VornTimingRecord{}, [](const Sound& s) { return TimingOf(UnitsPlayed(s)); });
}

VornTimingRecord vornMusicGetNear(VornHandle sound) {
    return FromMusic(sound, VornTimingRecord{}, [](const Sound& s) {
        // Rounds to the nearest beat, so the answer can lie ahead of the playback position. At
        // tempo 120, 1.3 seconds are 2.6 beats, which become beat 3 of bar 0. Multiplying by the
        // units per beat afterwards keeps the unit at 0.
        const double beats = s.elapsed / (SecondsPerUnit(s) * kUnitsPerBeat);
        return TimingOf(static_cast<std::int32_t>(std::lround(beats)) * kUnitsPerBeat);
    });
}

VornTimingRecord vornMusicGetJust(VornHandle sound) {
    return FromMusic(sound, VornTimingRecord{}, [](const Sound& s) {
        const std::int32_t units = UnitsPlayed(s);
        // Cuts back to the last beat already reached, so it never runs ahead: the 10 units at 1.3
        // seconds and tempo 120 become 8, which is beat 2. vornMusicGetNear would give beat 3
        // there.
        return TimingOf(units - units % kUnitsPerBeat);
    });
}

std::int32_t vornGetSectionName(VornHandle sound, char* buffer16, std::int32_t index) {
    return WriteSectionOrMode(sound, buffer16, index, true);
}

std::int32_t vornGetModeName(VornHandle sound, char* buffer16, std::int32_t index) {
    return WriteSectionOrMode(sound, buffer16, index, false);
}

// --- instruments
// ----------------------------------------------------------------------------------------------

VornResult vornInstrumentPlay(VornHandle sound, VornHandle followMusic, std::int32_t a, std::int32_t b,
                              float fadeSeconds) {
    return OnSound("vornInstrumentPlay", sound,
                   {H(sound), H(followMusic), static_cast<double>(a), static_cast<double>(b), fadeSeconds},
                   [&](World& w, Sound& s) {
                       // OnSound lets all kinds through, so the check for an instrument is made
                       // here, before the state is changed.
                       if (s.item.kind != VornItemKind::Instrument)
                           return kVornWrongItem;
                       // Stored without a check, so following a handle that names no music does
                       // not fail. The quantized readings look it up each time and fall back when
                       // it is not live.
                       s.follow = followMusic;
                       Start(w, sound, s, fadeSeconds, 0.0);
                       return kVornOk;
                   });
}

// The kind is not tested: any live sound answers with its own position, not just instruments.
float vornInstrumentGetPlaySec(VornHandle sound) {
    World& w = W();
    const Sound* s = LiveSound(w, sound);
    return s == nullptr ? 0.0f : static_cast<float>(s->elapsed);
}

float vornInstrumentGetQuantizedPlaySec(VornHandle sound) {
    World& w = W();
    const Sound* s = LiveSound(w, sound);
    if (s == nullptr)
        return 0.0f;
    // Whole beats at the tempo of the followed piece, or 120 beats per minute.
    const Sound* music = s->follow != 0 ? LiveMusic(w, s->follow) : nullptr;
    // The followed piece lends only its tempo; the position is the instrument's own. At 120 a beat
    // lasts 0.5 seconds, so 1.3 seconds are cut back to 1.0.
    const double beat = 60.0 / (music != nullptr ? music->item.tempo : 120);
    return static_cast<float>(std::floor(s->elapsed / beat + 1e-9) * beat);
}

VornTimingRecord vornInstrumentGetQuantizedTiming(VornHandle sound) {
    World& w = W();
    const Sound* s = LiveSound(w, sound);
    if (s == nullptr)
        return {};
    const Sound* music = s->follow != 0 ? LiveMusic(w, s->follow) : nullptr;
    if (music == nullptr)
        return {};
    // Unlike vornInstrumentGetQuantizedPlaySec, this reads the position of the followed piece, cut
    // back to its last beat. Without a live piece to follow there is no default tempo, and the
    // answer is an empty record.
    const std::int32_t units = UnitsPlayed(*music);
    return TimingOf(units - units % kUnitsPerBeat);
}

// --- categories
// -----------------------------------------------------------------------------------------------

VornResult vornGetCategoryInfo(void* buffer, std::int32_t* count) {
    return WriteConfigInfo(buffer, count, &VornConfiguration::categories);
}

// Searches by the id from the configuration, not by position in the list. An unknown id gives
// kVornBadIndex and leaves 0 in outCategory.
VornResult vornGetCategoryHandle(VornHandle* outCategory, std::int32_t id) {
    World& w = W();
    if (outCategory == nullptr)
        return kVornFailed;
    *outCategory = 0;
    if (!w.IsActive())
        return kVornInactive;
    for (const auto& [handle, category] : w.categories)
        if (category.info.id == id) {
            *outCategory = handle;
            return kVornOk;
        }
    return kVornBadIndex;
}

// Kept on the category itself; the volumes of its sounds are not rewritten. It holds at once,
// whatever `seconds` says.
VornResult vornCategorySetVolume(VornHandle category, float volume, float seconds) {
    return WithLive(Logged("vornCategorySetVolume", {H(category), volume, seconds}), &World::FindCategory,
                    category, [&](Category& c) {
                        c.volume = volume;
                        return kVornOk;
                    });
}

VornResult vornCategoryStop(VornHandle category, float seconds) {
    return OnCategorySounds("vornCategoryStop", category, {H(category), seconds},
                            [&](World& w, VornHandle, Sound& s) {
                                // StopSound ends whatever is not playing, so sounds in other
                                // states are filtered out here; without this, ended ones would be
                                // ended again. Suspended sounds end at once even with a positive
                                // time.
                                if (s.state == kVornStatePlaying || s.state == kVornStateSuspended)
                                    StopSound(w, s, seconds);
                            });
}

VornResult vornCategorySuspend(VornHandle category, float seconds) {
    // No filter is needed, since SuspendSound itself ignores sounds that are not playing.
    return OnCategorySounds("vornCategorySuspend", category, {H(category), seconds},
                            [&](World&, VornHandle, Sound& s) { SuspendSound(s, seconds); });
}

VornResult vornCategoryResume(VornHandle category, float seconds) {
    // Also wakes sounds that were suspended one by one, because a sound does not remember who
    // suspended it. Ended ones stay ended.
    return OnCategorySounds("vornCategoryResume", category, {H(category), seconds},
                            [](World& w, VornHandle handle, Sound& s) { ResumeSound(w, handle, s); });
}

// --- buses, effects, presets and events
// -----------------------------------------------------------------------

VornResult vornGetBusHandle(VornHandle* outBus, std::int32_t index) {
    World& w = W();
    if (outBus == nullptr)
        return kVornFailed;
    *outBus = 0;
    if (!w.IsActive())
        return kVornInactive;
    // The index is the position in the configuration's list of buses, which busOrder preserves.
    if (index < 0 || static_cast<std::size_t>(index) >= w.busOrder.size())
        return kVornBadIndex;
    *outBus = w.busOrder[static_cast<std::size_t>(index)];
    return kVornOk;
}

VornResult vornGetBusEffectHandle(VornHandle bus, VornHandle* outEffect, std::int32_t index) {
    World& w = W();
    if (outEffect == nullptr)
        return kVornFailed;
    *outEffect = 0;
    if (!w.IsActive())
        return kVornInactive;
    // Two separate failures: a handle that names no bus gives kVornUnknownHandle, and a slot the
    // bus does not have gives kVornBadIndex. A bus configured with no slots refuses every index.
    auto it = w.buses.find(bus);
    if (it == w.buses.end())
        return kVornUnknownHandle;
    if (index < 0 || static_cast<std::size_t>(index) >= it->second.size())
        return kVornBadIndex;
    *outEffect = it->second[static_cast<std::size_t>(index)];
    return kVornOk;
}

// A null `out` is reported before the engine or the handle is looked at. As with other readings,
// the call is not recorded.
VornResult vornEffectGetParameter(VornHandle effect, float* out, std::int32_t index) {
    if (out == nullptr)
        return kVornFailed;
    return WithLive(W(), &World::FindEffect, effect, [&](const Effect& e) {
        if (index < 0 || static_cast<std::size_t>(index) >= e.parameters.size())
            return kVornBadIndex;
        *out = e.parameters[static_cast<std::size_t>(index)];
        return kVornOk;
    });
}

VornResult vornEffectSetParameter(VornHandle effect, std::int32_t index, float value, float seconds) {
    return OnEffect("vornEffectSetParameter", effect, {H(effect), static_cast<double>(index), value, seconds},
                    [&](Effect& e) {
                        if (index < 0 || static_cast<std::size_t>(index) >= e.parameters.size())
                            return kVornBadIndex;
                        // Takes effect immediately and without a range check on the value;
                        // `seconds` is only recorded.
                        e.parameters[static_cast<std::size_t>(index)] = value;
                        return kVornOk;
                    });
}

// Returns the parameters to the zeros they had after vornInitialize. The bypass setting is not
// part of this and stays.
VornResult vornEffectResetParameters(VornHandle effect, float seconds) {
    return OnEffect("vornEffectResetParameters", effect, {H(effect), seconds}, [](Effect& e) {
        std::fill(e.parameters.begin(), e.parameters.end(), 0.0f);
        return kVornOk;
    });
}

VornResult vornEffectSetBypass(VornHandle effect, VornBool bypass) {
    return OnEffect("vornEffectSetBypass", effect, {H(effect), B(bypass)}, [&](Effect& e) {
        e.bypass = bypass != 0;
        return kVornOk;
    });
}

VornResult vornEffectGetAnalysisResult(VornHandle effect, float* first, float* second) {
    return WithLive(W(), &World::FindEffect, effect, [&](const Effect&) {
        // Fills the whole of each block with zeros, by its real size, so there is no length to
        // pass. Null and addresses that are not native blocks are skipped without an error, and
        // the result is still kVornOk.
        for (float* block : {first, second})
            if (block != nullptr && NativeMemory::IsAllocated(block))
                std::memset(block, 0, NativeMemory::SizeOf(block));
        return kVornOk;
    });
}

VornResult vornGetEffectPresetInfo(void* buffer, std::int32_t* count) {
    return WriteConfigInfo(buffer, count, &VornConfiguration::presets);
}

VornResult vornSetEffectPreset(std::int32_t preset, float seconds) {
    return OnEngine("vornSetEffectPreset", {static_cast<double>(preset), seconds}, [&](World& w) {
        // -1 is accepted without a lookup; other values must match the id of a configured preset,
        // not its position. A refused id leaves the current preset in place.
        if (preset != -1) {
            const bool known = std::any_of(w.config.presets.begin(), w.config.presets.end(),
                                           [&](const VornNamedId& p) { return p.id == preset; });
            if (!known)
                return kVornBadIndex;
        }
        w.effectPreset = preset;
        return kVornOk;
    });
}

VornResult vornGetEventInfo(void* buffer, std::int32_t* count) {
    return WriteConfigInfo(buffer, count, &VornConfiguration::events);
}

// --- bank contents
// ----------------------------------------------------------------------------------------------

VornResult vornMabGetInstrumentCount(VornHandle bank, std::uint32_t* count) {
    return CountItems(bank, count, VornItemKind::Instrument, VornBankKind::Music);
}

VornResult vornMabGetInstrumentInfo(VornHandle bank, std::uint32_t index, VornInstrumentInfo* out) {
    // `index` counts instruments only, while the lambda gets the position in the whole bank. That
    // position goes into values[0] and is the one vornBankCreateInstrument expects.
    return WithNthItem(bank, out, VornItemKind::Instrument, index,
                       [&](const VornBankItem& item, std::int32_t at) {
                           *out = VornInstrumentInfo{};
                           WriteName(out->name, item.name);
                           out->values[0] = at;
                           out->values[1] = Milliseconds(item.seconds);
                           out->values[2] = item.loop ? 1 : 0;
                           out->values[3] = item.category;
                       });
}

VornResult vornMabGetMusicCount(VornHandle bank, std::uint32_t* count) {
    return CountItems(bank, count, VornItemKind::Music, VornBankKind::Music);
}

VornResult vornMabGetMusicInfo(VornHandle bank, std::uint32_t index, VornMusicInfo* out) {
    // Only the item's kind is checked, not the bank's, so a bank without music gives kVornBadIndex
    // here, where vornMabGetMusicCount may report kVornWrongItem.
    return WithNthItem(bank, out, VornItemKind::Music, index, [&](const VornBankItem& item, std::int32_t at) {
        *out = VornMusicInfo{};
        WriteName(out->name, item.name);
        out->index = at;
        out->lengthMs = Milliseconds(item.seconds);
        out->tempo = item.tempo;
        out->sections = static_cast<std::int32_t>(item.sections.size());
        out->loop = item.loop ? 1 : 0;
        out->modes = static_cast<std::int32_t>(item.modes.size());
        // The category has to fit into one byte, with 255 for whatever does not: 0 to 254 are
        // kept, while -1 and 300 both become 255.
        out->category =
            item.category < 0 || item.category > 254 ? 255 : static_cast<std::uint8_t>(item.category);
        out->layers = static_cast<std::uint8_t>(item.layers);
    });
}

// The count is always 0, but the bank must still exist. This agrees with vornSabGetMaterialInfo,
// which finds every index out of range for a known bank.
VornResult vornSabGetMaterialCount(VornHandle bank, std::uint32_t* count) {
    if (count == nullptr)
        return kVornFailed;
    *count = 0;
    return WithLive(W(), &World::FindBank, bank, [](const Bank&) { return kVornOk; });
}

VornResult vornSabGetMaterialInfo(VornHandle bank, std::uint32_t, void*) {
    return WithLive(W(), &World::FindBank, bank, [](const Bank&) { return kVornBadIndex; });
}

VornResult vornSabGetSoundCount(VornHandle bank, std::uint32_t* count) {
    return CountItems(bank, count, VornItemKind::Sound, VornBankKind::Sound);
}

// Unlike the music and instrument versions, this does not reset the structure first: members not
// assigned below keep what the caller put there.
VornResult vornSabGetSoundInfo(VornHandle bank, std::uint32_t index, VornSoundInfo* inout) {
    return WithNthItem(bank, inout, VornItemKind::Sound, index,
                       [&](const VornBankItem& item, std::int32_t at) {
                           WriteName(inout->name, item.name);
                           inout->values[0] = at;
                           inout->values[1] = Milliseconds(item.seconds);
                           inout->values[2] = item.category;
                           inout->values[3] = 0;
                           inout->values[4] = 0;
                           inout->loop = item.loop ? 1 : 0;
                       });
}

}  // namespace eng::vorn
