/*
 * Turns the JSON text of the named effect data into lookup tables and keeps one set of them in a
 * static slot. Current fills the slot through the loader when it is empty, and the loader hands
 * the asset's text to Read. Read maps the text onto the plain structs below, then checks and
 * copies them into the tables, throwing at the first entry it refuses. The loader turns such a
 * fault into a warning and default tables. The Find methods return pointers into the tables, so
 * those pointers last no longer than the tables' present content.
 */
#include "game/battle/results/NamedEffectTables.h"

#include <optional>
#include <utility>

#include <fmt/format.h>

#include "engine/assets/AssetStore.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/StaticReset.h"
#include "engine/json/JsonMapping.h"
#include "game/core/log/Log.h"

namespace game::named_effect_file {

struct EffectNameData {
    std::string Role;
    std::string Name;
};
// ChanceLink and Rewards hold ids that point into Chances and Rewards. Read copies them without
// looking them up, so a user of the tables must handle an id that has no entry.
struct CaptureData {
    std::int32_t Enemy = 0;
    std::int32_t ChanceLink = 0;
    std::vector<std::int32_t> Rewards;
};
struct ChanceData {
    std::int32_t Link = 0;
    std::int32_t Percent = 0;
};
struct RewardData {
    std::int32_t Id = 0;
    std::string NameKey;
};
struct BorrowData {
    std::int32_t Enemy = 0;
    std::int32_t Group = 0;
};
// The file's form, as the JSON mapping reads it.
struct NamedEffectsFile {
    std::vector<EffectNameData> Effects;
    std::vector<std::int32_t> Elements;
    std::vector<std::string> ElementNames;
    std::vector<CaptureData> Captures;
    std::vector<ChanceData> Chances;
    std::vector<RewardData> Rewards;
    std::vector<BorrowData> BorrowGroups;
    std::string BorrowFailedKey;
    std::string CaptureAliasKey;
};

FIELDS(EffectNameData, Role, Name);
FIELDS(CaptureData, Enemy, ChanceLink, Rewards);
FIELDS(ChanceData, Link, Percent);
FIELDS(RewardData, Id, NameKey);
FIELDS(BorrowData, Enemy, Group);
FIELDS(NamedEffectsFile, Effects, Elements, ElementNames, Captures, Chances, Rewards, BorrowGroups,
       BorrowFailedKey, CaptureAliasKey);

}  // namespace game::named_effect_file

namespace game {

namespace {

// An empty slot means "not loaded yet", which differs from a slot holding default tables after a
// failed load. The reset empties the slot, so the next Current loads again.
std::optional<NamedEffectTables>& TablesSlot() {
    static std::optional<NamedEffectTables> tables;
    ENG_REGISTER_STATIC_RESET([] { tables.reset(); });
    return tables;
}

NamedEffectTables LoadNamedEffectFile() {
    const char* address = NamedEffectTables::kDataAddress;
    // Without an engine there is no asset store to ask, so that case takes the same path as a
    // missing asset.
    eng::TextAsset* asset =
        eng::Engine::CurrentOrNull() != nullptr ? eng::Engine::Current().assets().LoadText(address) : nullptr;
    if (asset == nullptr) {
        Log::Instance().WriteWarning(
            LogLevel::General,
            fmt::format("'{}' is missing from the data folder; no command runs a named effect", address));
        return {};
    }
    // The text is copied into a local string because the asset is released before parsing.
    // Releasing first also means that a parse fault cannot skip the release.
    const std::string text = asset->text();
    eng::Engine::Current().assets().Release(address);
    try {
        return NamedEffectTables::Read(text);
    } catch (const eng::Exception& error) {
        Log::Instance().WriteWarning(
            LogLevel::General,
            fmt::format("'{}' does not read ({}); no command runs a named effect", address, error.what()));
        // Current stores these default tables too, so a failed load is not tried again, nor its
        // warning repeated, until the slot is reset.
        return {};
    }
}

// The role comes from the key's position: index 0 gives the enum value 1, index 1 gives 2. The
// order of kNamedEffectKeys must therefore follow the order of NamedEffect.
NamedEffect RoleForKey(std::string_view key) {
    for (std::size_t i = 0; i < kNamedEffectKeys.size(); ++i)
        if (kNamedEffectKeys[i] == key)
            return static_cast<NamedEffect>(i + 1);
    return NamedEffect::None;
}

}  // namespace

const NamedEffectTables& NamedEffectTables::Current() {
    std::optional<NamedEffectTables>& tables = TablesSlot();
    if (!tables)
        tables = LoadNamedEffectFile();
    return *tables;
}

void NamedEffectTables::SetCurrent(NamedEffectTables tables) {
    // Fills the slot directly, so a call before the first Current also keeps the file from being
    // loaded. Pointers obtained earlier from the Find methods must not be used afterwards.
    TablesSlot() = std::move(tables);
}

NamedEffectTables NamedEffectTables::Read(std::string_view text) {
    using named_effect_file::NamedEffectsFile;
    std::optional<NamedEffectsFile> file;
    try {
        file = eng::Json::FromJson<NamedEffectsFile>(text);
    } catch (const eng::Exception& error) {
        throw eng::FormatException(fmt::format("the named effect tables do not read: {}", error.what()));
    }
    // The mapping can end without an exception and still give no object, so this is checked before
    // the file is dereferenced.
    if (!file)
        throw eng::FormatException("the named effect tables are not a JSON object");
    NamedEffectTables tables;
    tables.loaded = true;
    for (std::size_t i = 0; i < file->Effects.size(); ++i) {
        const auto& entry = file->Effects[i];
        const NamedEffect role = RoleForKey(entry.Role);
        if (role == NamedEffect::None)
            throw eng::FormatException(fmt::format(
                "'Effects' entry {} names the role '{}', which no effect has", i + 1, entry.Role));
        // emplace never overwrites, so a false second value reveals a repeated name. One role may
        // still be listed under two different names.
        if (entry.Name.empty() || !tables.effects.emplace(entry.Name, role).second)
            throw eng::FormatException(fmt::format(
                "'Effects' entry {} ('{}') gives an empty name or one listed before", i + 1, entry.Role));
    }
    tables.elements = file->Elements;
    tables.elementNames = file->ElementNames;
    for (std::size_t i = 0; i < file->Captures.size(); ++i) {
        const auto& entry = file->Captures[i];
        // The search runs over the tables built so far, so it finds a foe listed earlier in the
        // file. Error messages count entries from 1.
        if (tables.FindCapture(entry.Enemy) != nullptr)
            throw eng::FormatException(
                fmt::format("'Captures' entry {} lists the foe {} a second time", i + 1, entry.Enemy));
        tables.captures.push_back({entry.Enemy, entry.ChanceLink, entry.Rewards});
    }
    for (std::size_t i = 0; i < file->Chances.size(); ++i)
        if (!tables.chances.emplace(file->Chances[i].Link, file->Chances[i].Percent).second)
            throw eng::FormatException(fmt::format("'Chances' entry {} lists the link {} a second time",
                                                   i + 1, file->Chances[i].Link));
    for (std::size_t i = 0; i < file->Rewards.size(); ++i) {
        if (tables.FindReward(file->Rewards[i].Id) != nullptr)
            throw eng::FormatException(fmt::format("'Rewards' entry {} lists the reward {} a second time",
                                                   i + 1, file->Rewards[i].Id));
        tables.rewards.push_back({file->Rewards[i].Id, file->Rewards[i].NameKey});
    }
    // The foe's id is stored both as the key and inside the entry, so a result of FindBorrow still
    // tells whose it is.
    for (std::size_t i = 0; i < file->BorrowGroups.size(); ++i)
        if (!tables.borrowGroups
                 .emplace(file->BorrowGroups[i].Enemy,
                          BorrowEntry{file->BorrowGroups[i].Enemy, file->BorrowGroups[i].Group})
                 .second)
            throw eng::FormatException(fmt::format("'BorrowGroups' entry {} lists the foe {} a second time",
                                                   i + 1, file->BorrowGroups[i].Enemy));
    tables.borrowFailedKey = file->BorrowFailedKey;
    tables.captureAliasKey = file->CaptureAliasKey;
    return tables;
}

// The map's std::less<> comparison lets a string_view be looked up without building a std::string.
NamedEffect NamedEffectTables::RoleOf(std::string_view name) const {
    const auto found = effects.find(name);
    return found != effects.end() ? found->second : NamedEffect::None;
}

// Walks the map in name order, so a role listed as both "Zap" and "Aid" gives "Aid", whatever
// their order in the file.
std::string NamedEffectTables::NameOf(NamedEffect role) const {
    for (const auto& [name, entry] : effects)
        if (entry == role)
            return name;
    return {};
}

const NamedEffectTables::CaptureEntry* NamedEffectTables::FindCapture(std::int32_t enemyId) const {
    for (const CaptureEntry& entry : captures)
        if (entry.enemyId == enemyId)
            return &entry;
    return nullptr;
}

const NamedEffectTables::RewardEntry* NamedEffectTables::FindReward(std::int32_t id) const {
    for (const RewardEntry& entry : rewards)
        if (entry.id == id)
            return &entry;
    return nullptr;
}

const NamedEffectTables::BorrowEntry* NamedEffectTables::FindBorrow(std::int32_t enemyId) const {
    const auto found = borrowGroups.find(enemyId);
    return found != borrowGroups.end() ? &found->second : nullptr;
}

}  // namespace game
