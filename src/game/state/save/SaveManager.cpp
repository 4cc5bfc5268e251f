/*
 * Writes the running game to numbered slot files, reads them back and puts them into the running
 * game again. LoadAll fills the records and the index in memory, and has to have run before a list
 * slot can be saved. A restore has two phases: ReadWhole parses the parts of a slot into new
 * objects, and then the user data is stepped in before ApplyRest adds the remainder. Hooks supply
 * the parts owned elsewhere. LoadSlot, LoadIndex, LoadAll and LoadGame are routines that wait
 * frame by frame, while ApplySlot and RestoreRunningGame finish within the call.
 */
#include "game/state/save/SaveManager.h"

#include <array>
#include <memory>

#include <fmt/format.h>
#include <zlib.h>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/Application.h"
#include "engine/platform/DateTime.h"
#include "game/core/JsonDictionary.h"
#include "game/core/ScreenEffect.h"
#include "game/data/master/UserSettings.h"
#include "game/data/master/UserSettingsBlock.h"
#include "game/state/save/SaveTimeStamp.h"
#include "game/state/save/StoredFilePlace.h"
#include "game/state/save/SystemDataStore.h"
#include "game/state/script/ScriptVariables.h"
#include "game/state/script/ScriptVariablesSave.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/platform/PlatformService.h"
#include "game/system/sound/SoundManager.h"
#include "game/system/storage/Base64.h"
#include "game/system/storage/SaveFileCodec.h"
#include "game/system/storage/StoredFileSecrets.h"

namespace game {

namespace {

// A static reset destroys the manager with its slots and index; the next Instance call starts with
// an empty one that needs LoadAll again.
std::unique_ptr<SaveManager>& SaveManagerSlot() {
    static std::unique_ptr<SaveManager> instance;
    ENG_REGISTER_STATIC_RESET([] { instance.reset(); });
    return instance;
}

using SlotIndex = JsonDictionary<std::int32_t, bool>;

SaveGameHooks& Installed() {
    return SaveGameHooks::Current();
}

// The span points into the text, so the text must live until the codec call is done.
std::span<const std::uint8_t> SaveManagerBytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// A failed read becomes the empty text, so callers handle it on the same path as a file that gave
// nothing.
std::string TaskText(const eng::Task<std::string>& task) {
    return task.IsFaulted() ? std::string() : std::string(task.Result());
}

void Call(const std::function<void(bool)>& callback, bool value) {
    if (callback)
        callback(value);
}

// The parts of a slot that come from the running game: the field location, the user data, the settings, the
// script variables and the progress flag. Throws when one of them does not build.
void FillFromRunningGame(SaveSlotRecord& record, bool saveFlag) {
    // An unset hook leaves an empty location text, and the save still goes through.
    record.fieldLocation =
        Installed().fieldLocationToJson ? Installed().fieldLocationToJson(saveFlag) : std::string();
    UserDataManager& user = UserDataManager::Instance();
    // The save flag goes into the user data's own text here; the record's flag is set separately
    // by the callers.
    record.userData = user.ToJson(saveFlag);
    record.settingsData = user.BuildSettingsJson();
    record.scriptVariables = ScriptVariables::Instance().ToJson();
    record.SetProgressFlag(user.IsProgressFlagSet());
}

// A slot read completely into new objects, not yet in the running game.
struct ReadSlot {
    // Puts the user data into the store, one step per frame where a load paces itself.
    eng::Routine userData;
    // Empty when the settings text gives no block; it is handed on to TakeSettings in that state.
    std::optional<UserSettingsBlock> settings;
    ScriptVariablesSave variables;
    // Puts the field location in; unset while its owner installs no reader.
    std::function<void()> location;
};

// Runs one part's reading; what does not read is thrown again as an ArgumentException naming the part.
template <class Read>
auto ReadPart(const char* part, Read&& read) {
    // The part's name in the message is what later shows in the log and in the record's readError,
    // for example "the settings: " followed by the parser's message.
    try {
        return read();
    } catch (const std::exception& error) {
        throw eng::ArgumentException(fmt::format("{}: {}", part, error.what()));
    }
}

// Reads every part of a slot without touching the game; throws, naming the part, when one does not read.
ReadSlot ReadWhole(const SaveSlotRecord& record) {
    // What the slot list found already does not read better now.
    if (record.IsUnreadable())
        throw eng::ArgumentException(record.readError);
    // The user-data hook must be installed by now. CanRead checks it for LoadGame and ApplySlot,
    // and RestoreRunningGame checks it itself.
    const SaveGameHooks& hooks = Installed();
    ReadSlot read;
    read.userData = ReadPart("the user data",
                             [&] { return hooks.readUserData(record.userData, record.IsSaveFlagSet()); });
    read.settings =
        ReadPart("the settings", [&] { return eng::Json::FromJson<UserSettingsBlock>(record.settingsData); });
    read.variables =
        ReadPart("the script variables", [&] { return ScriptVariables::Read(record.scriptVariables); });
    // The reader answers a step to be run later, so the location is checked here and changed in
    // ApplyRest.
    if (hooks.readFieldLocation)
        read.location =
            ReadPart("the field location", [&] { return hooks.readFieldLocation(record.fieldLocation); });
    return read;
}

// Everything of a read slot but its user data, which the caller steps through first.
void ApplyRest(ReadSlot& read) {
    // Settings and variables are moved out, so a ReadSlot can be applied once.
    UserDataManager::Instance().TakeSettings(std::move(read.settings));
    ScriptVariables::Instance().Apply(std::move(read.variables));
    if (read.location)
        read.location();
}

// Appends one PNG chunk: length, four-letter type, data, checksum. The type must point to at least
// four characters.
void AppendChunk(std::vector<std::uint8_t>& png, const char* type, const std::vector<std::uint8_t>& data) {
    const auto put32 = [&png](std::uint32_t value) {
        // Highest byte first, as PNG requires: 0x01020304 is written as 01 02 03 04.
        for (int shift = 24; shift >= 0; shift -= 8)
            png.push_back(static_cast<std::uint8_t>(value >> shift));
    };
    put32(static_cast<std::uint32_t>(data.size()));
    // The checksum covers type and data but not the length, so the start is taken after the length
    // is written. An empty chunk such as IEND still gets a checksum, over its type.
    const std::size_t start = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    put32(static_cast<std::uint32_t>(crc32(0L, png.data() + start, static_cast<uInt>(png.size() - start))));
}

}  // namespace

SaveManager& SaveManager::Instance() {
    auto& instance = SaveManagerSlot();
    if (!instance)
        instance = std::make_unique<SaveManager>();
    return *instance;
}

SaveManager::SaveManager() = default;

// The name is part of the save path, so changing one hides the saves already stored under it. An
// id outside 2 to 6 shares the Default folder.
std::string SaveManager::GetVariantFolderName(std::int32_t variantId) {
    switch (variantId) {
        case 2:
            return "VariantB";
        case 3:
            return "VariantC";
        case 4:
            return "VariantD";
        case 5:
            return "VariantE";
        case 6:
            return "VariantF";
        default:
            return "Default";
    }
}

std::string SaveManager::GetSaveDirectory() {
    // Trailing slashes are cut so the joined path has single ones: "/data/" with the default
    // variant and user 0 gives "/data/Saves/Default/Users/0/".
    std::string root = eng::Application::persistentDataPath();
    while (!root.empty() && root.back() == '/')
        root.pop_back();
    std::uint64_t userId = 0;
    // Before the platform service is initialized the user id is 0. The folder is worked out on
    // every call, so it can change once the service is ready; files written under 0 are not looked
    // for under the real id.
    if (PlatformService::HasInstance() && PlatformService::Instance()->IsInitialized())
        userId = PlatformService::Instance()->GetUserId();
    return fmt::format("{}/Saves/{}/Users/{}/", root, GetVariantFolderName(ConfigManager::GetVariantId()),
                       userId);
}

std::string SaveManager::SlotName(std::int32_t slot) {
    return kSlotFilePrefix + std::to_string(slot);
}

// The single way slots and the index are written here. Failures come back as a code, so callers
// compare with kWritten instead of catching.
int SaveManager::WriteText(const std::string& name, const std::string& text) {
    try {
        return SaveFileCodec::WriteFile(name, GetSaveDirectory(), kFileSuffix, SaveManagerBytes(text),
                                        StoredFileSecrets::Password(), StoredFileSecrets::Salt(),
                                        StoredFileSecrets::Iterations());
    } catch (const std::exception& error) {
        // A save folder that cannot be made is a failed write like any other, not a crash of the save screen.
        eng::Debug::LogWarning(fmt::format("Saving '{}' failed: {}", name, error.what()));
        return SaveFileCodec::kWriteFailed;
    }
}

// Builds a complete PNG by hand: signature, header, one compressed data chunk and the end chunk.
// It needs no screen or image encoder.
std::string SaveManager::BlankThumbnail() {
    std::vector<std::uint8_t> header;
    const auto put32 = [&header](std::uint32_t value) {
        for (int shift = 24; shift >= 0; shift -= 8)
            header.push_back(static_cast<std::uint8_t>(value >> shift));
    };
    // Width before height, the order the PNG header prescribes.
    put32(kThumbnailWidth);
    put32(kThumbnailHeight);
    // 8 bits per channel, RGBA, deflate, adaptive filtering, no interlace.
    header.insert(header.end(), {8, 6, 0, 0, 0});
    // Each row: filter byte 0, then transparent black pixels.
    const std::vector<std::uint8_t> raw(
        static_cast<std::size_t>(kThumbnailHeight) * (1 + kThumbnailWidth * 4), 0);
    // compressBound gives the largest size the packed data can take, so the buffer is large enough
    // for compress2.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()),
                  Z_BEST_COMPRESSION) != Z_OK)
        throw eng::InvalidOperationException("The blank thumbnail could not be compressed");
    // compress2 has put the real length into packedSize; without the cut the chunk would carry
    // unused bytes after the compressed data.
    packed.resize(packedSize);
    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The header chunk must come first and the end chunk last for the image to be valid.
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", packed);
    AppendChunk(png, "IEND", {});
    return Base64::Encode(png);
}

// The blank image is used on request or when no capture is installed. SaveToSlot asks for it
// whenever its save flag is set.
void SaveManager::CaptureThumbnail(SaveSlotRecord& record, bool blank) const {
    if (!blank && Installed().captureThumbnail)
        record.thumbnail = Installed().captureThumbnail();
    else
        record.thumbnail = BlankThumbnail();
}

// The order is slot file, index, kept record, system data, and the first failure ends the call
// with its code. The callback, if there is one, hears the outcome once on each path that returns;
// a bad slot number throws before that.
int SaveManager::SaveToSlot(std::int32_t slot, const std::function<void(bool)>& callback, bool saveFlag) {
    if (slot < 1 || slot > kSpecialSlotB)
        throw eng::ArgumentOutOfRangeException(fmt::format("SaveToSlot: no save slot {}", slot));
    // KeepRecord replaces an entry that is already in slots_. With a short list the new save would
    // not show, so the call is refused until LoadAll has filled it. The special slots have their
    // own members and do not need this.
    if (slot <= kListSlots && slots_.size() < static_cast<std::size_t>(kListSlots))
        throw eng::ArgumentOutOfRangeException(
            fmt::format("SaveToSlot: slot {} saved before the slots were read", slot));

    SaveSlotRecord record = SaveSlotRecord::Empty(slot);
    try {
        FillFromRunningGame(record, saveFlag);
    } catch (const std::exception& error) {
        // A missing location record or constant is a data fault; the player gets a failed save, not a crash.
        eng::Debug::LogWarning(fmt::format("Slot {} could not be built: {}", slot, error.what()));
        // Nothing has been written yet, so the old file of the slot is still in place.
        Call(callback, false);
        return SaveFileCodec::kWriteFailed;
    }
    record.timeStamp = SaveTimeStamp::Format(eng::DateTime::Now());
    record.SetSaveFlag(saveFlag);
    CaptureThumbnail(record, saveFlag);

    // A failed write leaves the index and the kept record as they were.
    const int written = WriteText(SlotName(slot), record.ToJson());
    if (written != SaveFileCodec::kWritten) {
        Call(callback, false);
        return written;
    }
    // Set before the write because WriteIndex stores the index from memory.
    index_[slot] = true;
    const int indexed = WriteIndex();
    if (indexed != SaveFileCodec::kWritten) {
        Call(callback, false);
        return indexed;
    }

    // The bank-A flags merged into the system data.
    std::vector<bool> flags;
    const FlagBank& bank = ScriptVariables::Instance().FlagsA;
    // Stops at the shorter of the two sizes, so neither the bank is read past its end nor the
    // system record given more flags than it has room for.
    for (std::int32_t i = 0; i < SystemRecord::kFlagCount && i < bank.BitCount(); ++i)
        flags.push_back(bank.Get(i));
    // The slot is written: from here on the list shows it, whatever becomes of the system data.
    recentSlot_ = slot;
    // The summary is built from the finished record, which also tests that the save reads back.
    record.BuildSummary();
    if (record.IsUnreadable())
        eng::Debug::LogError(
            fmt::format("The save just written to slot {} does not read back: {}", slot, record.readError));
    KeepRecord(record);

    // A failure here is reported although the slot file exists and the list already shows it.
    const int system = SaveSystemData(flags);
    if (system != SaveFileCodec::kWritten) {
        eng::Debug::LogError(fmt::format(
            "Slot {} was saved, but the system data was not (result {}); the save reports failure", slot,
            system));
        Call(callback, false);
        return system;
    }
    Call(callback, true);
    return SaveFileCodec::kWritten;
}

int SaveManager::SaveSystemData(const std::vector<bool>& flags) {
    SystemDataStore& system = SystemDataStore::Instance();
    try {
        // A save before the system data was read must not lose the flags the file already holds.
        if (system.GetRecord().flags.empty())
            system.Load();
        // Runs after the load above, so the new flags join those already stored.
        system.MergeFlags(flags);
    } catch (const std::exception& error) {
        eng::Debug::LogError(
            fmt::format("The flags of the save do not go into the system data: {}", error.what()));
        return SaveFileCodec::kWriteFailed;
    }
    return system.Save();
}

// Puts a copy in the place its slotId names. An id that matches neither a special slot nor an
// entry of slots_ changes nothing.
void SaveManager::KeepRecord(const SaveSlotRecord& record) {
    if (record.slotId == kSpecialSlotA) {
        specialRecordA_ = record;
        return;
    }
    if (record.slotId == kSpecialSlotB) {
        specialRecordB_ = record;
        return;
    }
    for (SaveSlotRecord& kept : slots_)
        if (kept.slotId == record.slotId) {
            kept = record;
            return;
        }
}

int SaveManager::WriteIndex() {
    return WriteText(kIndexFileName, SlotIndex::ToText(index_));
}

// Three outcomes: a record with its summary, an unreadable record when the parser throws, or none
// when the text holds no record. Only the middle one sets readError here; BuildSummary can set it
// for a record that parsed.
std::optional<SaveSlotRecord> SaveManager::TakeSlot(std::int32_t slot, const std::string& text) {
    std::optional<SaveSlotRecord> record;
    try {
        record = SaveSlotRecord::FromJson(text);
    } catch (const std::exception& error) {
        record = SaveSlotRecord::Empty(slot);
        record->readError = fmt::format("the file holds no save record ({})", error.what());
        return record;
    }
    if (record)
        record->BuildSummary();
    return record;
}

std::string SaveManager::SlotPath(std::int32_t slot) {
    return SaveFileCodec::FilePath(SlotName(slot), GetSaveDirectory(), kFileSuffix);
}

void SaveManager::ReportUnreadable(std::int32_t slot, const std::string& problem, const char* consequence) {
    eng::Debug::LogError(fmt::format("The save in slot {} (file '{}') does not read: {}; {}", slot,
                                     SlotPath(slot), problem, consequence));
}

// Changes the record in memory and leaves the file alone. A slot that is not kept in memory is
// ignored.
void SaveManager::MarkUnreadable(std::int32_t slot, const std::string& problem) {
    SaveSlotRecord* kept = nullptr;
    if (slot == kSpecialSlotA)
        kept = &specialRecordA_;
    else if (slot == kSpecialSlotB)
        kept = &specialRecordB_;
    else
        for (SaveSlotRecord& record : slots_)
            if (record.slotId == slot)
                kept = &record;
    if (kept == nullptr)
        return;
    // The party is cleared with the valid flag, so a list does not show members of a save that
    // cannot be loaded.
    kept->isValid = false;
    kept->party.clear();
    kept->readError = problem;
}

// Uses the same name, folder, suffix and secrets as WriteText; a difference in one of them would
// make existing saves unreadable.
eng::Task<std::string> SaveManager::ReadSlotAsync(std::int32_t slot) const {
    return SaveFileCodec::ReadFileAsync(SlotName(slot), GetSaveDirectory(), kFileSuffix,
                                        StoredFileSecrets::Password(), StoredFileSecrets::Salt(),
                                        StoredFileSecrets::Iterations());
}

eng::Task<std::string> SaveManager::ReadIndexAsync() const {
    return SaveFileCodec::ReadFileAsync(kIndexFileName, GetSaveDirectory(), kFileSuffix,
                                        StoredFileSecrets::Password(), StoredFileSecrets::Salt(),
                                        StoredFileSecrets::Iterations());
}

eng::Routine SaveManager::LoadSlot(std::int32_t slot,
                                   std::function<void(std::optional<SaveSlotRecord>)> callback) {
    auto task = ReadSlotAsync(slot);
    // Yields at least once, even when the read has already finished, so callers can count on a
    // load taking one frame or more.
    do {
        co_yield nullptr;
    } while (!task.IsCompleted());
    const std::string text = TaskText(task);
    std::optional<SaveSlotRecord> record = TakeSlot(slot, text);
    // The read answers "" for a damaged file as for a missing one (after a line of its own naming the hashed
    // file); a file that is there is a save that does not read, not an empty slot.
    if (!record && StoredFilePlace::HoldsData(SlotPath(slot))) {
        record = SaveSlotRecord::Empty(slot);
        record->readError = "the file cannot be read or decoded";
    }
    // The callback gets none just for a slot without data; damaged data arrives as a record with
    // readError set.
    if (callback)
        callback(std::move(record));
}

eng::Routine SaveManager::LoadIndex(
    std::function<void(std::optional<std::map<std::int32_t, bool>>)> callback) {
    auto task = ReadIndexAsync();
    do {
        co_yield nullptr;
    } while (!task.IsCompleted());
    std::optional<std::map<std::int32_t, bool>> index;
    // Text that does not parse leaves the index empty and the callback still runs, so the caller
    // goes on without one.
    try {
        index = SlotIndex::TryFromText(TaskText(task));
    } catch (const std::exception& error) {
        eng::Debug::LogWarning(fmt::format("The slot index does not read: {}", error.what()));
    }
    if (callback)
        callback(std::move(index));
}

// Reads the special slots, then the list slots, then the index, one file after another. A list
// slot cannot be saved until the last one has been read, since slots_ is cleared first and grows
// one by one.
eng::Routine SaveManager::LoadAll() {
    readAll_ = false;
    slots_.clear();
    std::optional<SaveSlotRecord> read;
    // The callback writes into a local of this routine, which stays alive in the coroutine frame
    // across the yields. It is reset before each slot so that a result cannot carry over to the
    // next.
    const auto take = [&read](std::optional<SaveSlotRecord> record) { read = std::move(record); };
    // Steps are stepped inline so the routine also runs under a hand-driven loop.
    for (std::int32_t slot : {kSpecialSlotA, kSpecialSlotB}) {
        read.reset();
        for (auto step = LoadSlot(slot, take); step.MoveNext();)
            co_yield nullptr;
        // A null pointer makes the setter store an empty record for that slot.
        if (slot == kSpecialSlotA)
            SetSpecialRecordA(read ? &*read : nullptr);
        else
            SetSpecialRecordB(read ? &*read : nullptr);
    }
    for (std::int32_t slot = 1; slot <= kListSlots; ++slot) {
        read.reset();
        for (auto step = LoadSlot(slot, take); step.MoveNext();)
            co_yield nullptr;
        // A slot without a file still gets an entry, so position and slot number stay in step:
        // slot 3 is slots_[2].
        slots_.push_back(read ? std::move(*read) : SaveSlotRecord::Empty(slot));
        // The slot read from wins over the number stored in the file, so a file copied from
        // another slot is kept under its new place.
        slots_.back().slotId = slot;
    }
    for (const SaveSlotRecord* record : {&specialRecordA_, &specialRecordB_})
        if (record->IsUnreadable())
            ReportUnreadable(record->slotId, record->readError, "it shows as unreadable");
    for (const SaveSlotRecord& record : slots_)
        if (record.IsUnreadable())
            ReportUnreadable(record.slotId, record.readError, "it shows as unreadable");
    // Marks the slots unused first and then lays the stored index over them. A slot missing from
    // the index file, or an index that does not read, leaves false.
    for (std::int32_t slot = 1; slot <= kSpecialSlotB; ++slot)
        index_[slot] = false;
    std::optional<std::map<std::int32_t, bool>> index;
    for (auto step = LoadIndex([&index](auto value) { index = std::move(value); }); step.MoveNext();)
        co_yield nullptr;
    SetIndex(index ? &*index : nullptr);
    // Set last, so it stays false while the routine is still waiting or was dropped half-way.
    readAll_ = true;
}

// Tests for a record and for the user-data hook. Whether the parts of the record read is found out
// later, in ReadWhole.
bool SaveManager::CanRead(std::int32_t slot, const SaveSlotRecord* record) const {
    if (record == nullptr) {
        eng::Debug::LogWarning(fmt::format("There is no save in slot {} to load", slot));
        return false;
    }
    if (!Installed().readUserData) {
        eng::Debug::LogError("A save cannot be loaded: no user-data restore is installed");
        return false;
    }
    return true;
}

// For a slot whose parts did not read. Callers use it before they change the running game, which
// is what its message promises.
void SaveManager::Refuse(std::int32_t slot, const std::string& problem) {
    ReportUnreadable(slot, problem, "the running game is left as it was");
    MarkUnreadable(slot, problem);
}

// The paced restore: it reads the slot file again instead of using the kept record, and puts the
// user data in one step per frame.
eng::Routine SaveManager::LoadGame(std::int32_t slot, std::function<void(bool)> callback) {
    std::optional<SaveSlotRecord> read;
    for (auto step = LoadSlot(slot, [&read](auto record) { read = std::move(record); }); step.MoveNext();)
        co_yield nullptr;
    if (!CanRead(slot, read ? &*read : nullptr)) {
        Call(callback, false);
        co_return;
    }
    read->isLoaded = true;
    co_yield nullptr;
    // Everything of the slot is read before anything of the running game changes.
    std::optional<ReadSlot> whole;
    try {
        whole = ReadWhole(*read);
    } catch (const std::exception& error) {
        // The handler leaves whole empty, and the test below turns that into the failure answer.
        Refuse(slot, error.what());
    }
    if (!whole) {
        Call(callback, false);
        co_return;
    }
    bool applied = true;
    for (;;) {
        bool more = false;
        // An exception from a step also leaves more at false, so the loop ends. The applied flag
        // is what tells a finished routine from a broken one.
        try {
            more = whole->userData.MoveNext();
        } catch (const std::exception& error) {
            eng::Debug::LogError(fmt::format("Loading slot {} stopped part-way: {}", slot, error.what()));
            applied = false;
        }
        if (!more)
            break;
        co_yield nullptr;
    }
    // Settings, script variables and location are not applied after a broken step, and recentSlot_
    // keeps its old value.
    if (!applied) {
        Call(callback, false);
        co_return;
    }
    recentSlot_ = slot;
    ApplyRest(*whole);
    Call(callback, true);
}

// The immediate restore, from a record already in memory. Unlike LoadGame it steps the user data
// in one go, calls the hooks around the restore and brings sound and configuration in line with
// the restored settings.
bool SaveManager::ApplySlot(const SaveSlotRecord* record) {
    if (record == nullptr) {
        eng::Debug::LogWarning("No save slot to restore the game from");
        return false;
    }
    if (!CanRead(record->slotId, record))
        return false;
    std::optional<ReadSlot> whole;
    try {
        whole = ReadWhole(*record);
    } catch (const std::exception& error) {
        Refuse(record->slotId, error.what());
        return false;
    }
    // The first change to the running game. It comes after ReadWhole, so a refused slot does not
    // cost the pending event.
    const SaveGameHooks& hooks = Installed();
    if (hooks.beforeApply)
        hooks.beforeApply();
    try {
        // The work happens in MoveNext; the empty body just drops the yields that LoadGame would
        // use to wait a frame.
        while (whole->userData.MoveNext()) {
        }
    } catch (const std::exception& error) {
        eng::Debug::LogError(
            fmt::format("Restoring slot {} stopped part-way: {}", record->slotId, error.what()));
        return false;
    }
    ApplyRest(*whole);
    // The map is loaded after ApplyRest because it depends on the restored field location.
    if (hooks.loadSavedMap)
        hooks.loadSavedMap();
    if (SoundManager::HasInstance())
        SoundManager::Instance()->StopMusicChannel(0, 0.0f);
    if (hooks.hideMenuPanels)
        hooks.hideMenuPanels();
    // Taken from the user data after ApplyRest, so these are the restored settings. Without
    // settings, sound and configuration stay as they are.
    if (const std::shared_ptr<UserSettings>& settings = UserDataManager::Instance().GetSettings()) {
        ApplySettings(*settings);
        // A whole level: the saved slider value is cut, not rounded. Without a screen (a restore outside
        // the running game) there is nothing to show it on; the main scene applies it when it starts.
        if (ScreenEffect::GetMaterial() != nullptr)
            ScreenEffect::SetLevel(static_cast<std::int32_t>(settings->GetSpeedLevel()));
    }
    return true;
}

// Takes a copy of the running game for RestoreRunningGame without writing a file. Slot 0 marks it
// as belonging to no slot, since saving starts at 1. The time stamp and thumbnail are not filled
// in.
std::optional<SaveSlotRecord> SaveManager::CaptureRunningGame(bool saveFlag) const {
    SaveSlotRecord record = SaveSlotRecord::Empty(0);
    try {
        FillFromRunningGame(record, saveFlag);
    } catch (const std::exception& error) {
        eng::Debug::LogWarning(fmt::format("The running game could not be kept aside: {}", error.what()));
        return std::nullopt;
    }
    record.SetSaveFlag(saveFlag);
    return record;
}

// Puts back a record from CaptureRunningGame. It runs none of the hooks around an immediate
// restore, such as the map load, and does not call ApplySettings.
bool SaveManager::RestoreRunningGame(const SaveSlotRecord& record) {
    if (!Installed().readUserData) {
        eng::Debug::LogError("The running game cannot be put back: no user-data restore is installed");
        return false;
    }
    try {
        ReadSlot whole = ReadWhole(record);
        while (whole.userData.MoveNext()) {
        }
        ApplyRest(whole);
    } catch (const std::exception& error) {
        eng::Debug::LogError(fmt::format("The running game could not be put back: {}", error.what()));
        return false;
    }
    return true;
}

// Carries the saved user settings over to the sound manager, if there is one, and to the
// configuration store.
void SaveManager::ApplySettings(const UserSettings& settings) {
    if (SoundManager::HasInstance()) {
        SoundManager& sound = *SoundManager::Instance();
        // The stored volumes have different scales: the first counts to 100, the others to 10. A
        // stored 80 gives 0.8 here, and a stored 8 gives 0.8 below. The float divisor keeps a
        // whole number from being cut to 0.
        sound.SetCategoryVolume(0, settings.GetVolumeA() / 100.0f, 0.0f);
        sound.SetCategoryVolume(1, settings.GetVolumeB() / 10.0f, 0.0f);
        // One stored volume drives these three categories together.
        for (std::int32_t category : {4, 5, 3})
            sound.SetCategoryVolume(category, settings.GetVolumeC() / 10.0f, 0.0f);
    }
    ConfigManager& config = ConfigManager::Instance();
    config.SetSwitch2(settings.GetSwitchA());
    config.SetSwitch3(settings.GetSwitchB());
    config.SetSwitch7(settings.GetFlagD());
    config.SetSavedSettingValue(settings.GetOptionF());
    config.SetSwitch8(settings.GetOptionG() != 0);
}

// Works on the records in memory, so the slots must have been read first. The latest slot is a
// copy, which stays unchanged while ApplySlot may mark the kept record as unreadable.
bool SaveManager::ContinueLatest() {
    const auto latest = GetLatestSlot(false, false);
    if (!latest || !latest->isValid)
        return false;
    return ApplySlot(&*latest);
}

std::optional<SaveSlotRecord> SaveManager::GetLatestSlot(bool excludeSpecialA, bool excludeSpecialB) const {
    std::vector<const SaveSlotRecord*> candidates;
    // List slots go in first, then special A, then special B; this order settles ties. With slots
    // 1 and 2 and special A at the same time, slot 1 wins.
    for (const SaveSlotRecord& record : slots_)
        candidates.push_back(&record);
    if (!excludeSpecialA)
        candidates.push_back(&specialRecordA_);
    if (!excludeSpecialB)
        candidates.push_back(&specialRecordB_);

    // Only valid slots compete, and by the time they stand for, so a stamp in the older text form counts
    // the same as one in the fixed form. Ties go to the earlier candidate.
    const SaveSlotRecord* newest = nullptr;
    std::optional<eng::DateTime> newestTime;
    for (const SaveSlotRecord* candidate : candidates) {
        if (!candidate->isValid)
            continue;
        const auto time = SaveTimeStamp::Parse(candidate->timeStamp);
        // A valid record whose stamp does not parse is passed over. The strict comparison keeps
        // the earlier candidate on equal times.
        if (time && (!newestTime || *time > *newestTime)) {
            newest = candidate;
            newestTime = time;
        }
    }
    if (newest != nullptr)
        return *newest;
    // Reached when no valid candidate has a readable time. Special A is then returned without
    // regard to its stamp, or a default-built record when it is excluded, so callers look at
    // isValid as ContinueLatest does.
    if (specialRecordA_.isValid)
        return excludeSpecialA ? SaveSlotRecord() : specialRecordA_;
    return std::nullopt;
}

// Looks at the records in memory and not at the files or the index; an unreadable slot marked by
// MarkUnreadable does not count.
bool SaveManager::HasAnySave() const {
    for (const SaveSlotRecord& record : slots_)
        if (record.isValid)
            return true;
    return specialRecordA_.isValid || specialRecordB_.isValid;
}

void SaveManager::DeleteSlot(std::int32_t slot) {
    // When the file cannot be deleted, an empty record is written over it so that the old save
    // does not come back at the next read.
    if (SaveFileCodec::DeleteFile(SlotName(slot), GetSaveDirectory(), kFileSuffix) != SaveFileCodec::kDeleted)
        WriteText(SlotName(slot), SaveSlotRecord::Empty(slot).ToJson());
    index_[slot] = false;
}

// The record's own slotId chooses both the file and the index entry. The index changes in memory;
// WriteIndex is what stores it.
int SaveManager::WriteSlotRecord(std::int32_t /*slot*/, const SaveSlotRecord& record) {
    const int result = WriteText(SlotName(record.slotId), record.ToJson());
    // As with a save, only a slot whose file was written counts as used.
    if (result == SaveFileCodec::kWritten)
        index_[record.slotId] = true;
    return result;
}

// Encodes a record as a slot file's content is encoded, but returns the bytes instead of writing
// them. DecodeRecord reverses it with the same secrets.
std::vector<std::uint8_t> SaveManager::EncodeRecord(const SaveSlotRecord& record) {
    const std::string json = record.ToJson();
    const std::string text =
        SaveFileCodec::EncryptToText(SaveManagerBytes(json), StoredFileSecrets::Password(),
                                     StoredFileSecrets::Salt(), StoredFileSecrets::Iterations());
    return {text.begin(), text.end()};
}

// None means that the decrypted text threw in the parser or held no record. A record that parsed
// comes back with its summary built.
std::optional<SaveSlotRecord> SaveManager::DecodeRecord(const std::vector<std::uint8_t>& bytes) {
    const std::string json =
        SaveFileCodec::DecryptText(std::string(bytes.begin(), bytes.end()), StoredFileSecrets::Password(),
                                   StoredFileSecrets::Salt(), StoredFileSecrets::Iterations());
    std::optional<SaveSlotRecord> record;
    try {
        record = SaveSlotRecord::FromJson(json);
    } catch (const std::exception& error) {
        eng::Debug::LogWarning(fmt::format("A copied save does not read as a record: {}", error.what()));
        return std::nullopt;
    }
    if (record)
        record->BuildSummary();
    return record;
}

// Null stands for an empty slot; the stored record keeps the special slot's number either way when
// it was read from that slot, which KeepRecord and MarkUnreadable rely on for reporting.
void SaveManager::SetSpecialRecordA(const SaveSlotRecord* record) {
    specialRecordA_ = record != nullptr ? *record : SaveSlotRecord::Empty(kSpecialSlotA);
}

void SaveManager::SetSpecialRecordB(const SaveSlotRecord* record) {
    specialRecordB_ = record != nullptr ? *record : SaveSlotRecord::Empty(kSpecialSlotB);
}

// Lays the given entries over the index and keeps the others, so a stored index that lacks a slot
// does not remove it.
void SaveManager::SetIndex(const std::map<std::int32_t, bool>* index) {
    if (index == nullptr)
        return;
    for (const auto& [slot, used] : *index)
        index_[slot] = used;
}

}  // namespace game
