/*
 * Turns one JSON file into three ordered tables (prefab, sprite, atlas) of groups that map keys to
 * asset names, and drives the loading of those assets. The text passes through TableReader, which
 * checks its shape, then through the optional window edits and the readers for tag and kind
 * sprites. Loading has two halves: one call asks the asset loader for assets, and a later polled
 * call reports whether they have arrived. Requests have to come before the polls that await them.
 * Start-up groups are picked by their place in a table, so the order of groups in the file
 * matters.
 */
#include "game/system/assets/NameMapTable.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetStore.h"
#include "engine/assets/PrefabCatalog.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/GC.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/ui/Sprite.h"
#include "game/core/log/Log.h"
#include "game/data/hooks/NameTableHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/master/MasterTable.h"
#include "game/data/master/RecordDictionary.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/FileNotFoundException.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/config/ConfigManager.h"

namespace game {

namespace {

using Json = nlohmann::ordered_json;

// Places of the start-up set's groups in their tables (0-based): prefab groups 1 to 4, 6, 7, 14 and 18,
// sprite groups 3 and 5.
constexpr std::size_t kPopupGroupA = 0;
constexpr std::size_t kPopupGroupB = 1;
constexpr std::size_t kListGroup = 2;
constexpr std::size_t kTitleGroup = 3;
constexpr std::size_t kSystemGroup = 5;
constexpr std::size_t kWindowGroup = 6;
constexpr std::size_t kListWindowGroup = 7;
constexpr std::size_t kMarkerGroup = 13;
constexpr std::size_t kPopupGroupC = 17;
constexpr std::size_t kMarkerSprites = 2;
constexpr std::size_t kCommonSprites = 4;
// The window group's keys the start-up set awaits, by place in the group as the file lists it.
constexpr std::size_t kCommonWindowPlaces[] = {33, 30, 31, 32};

// Holds the one shared table. It hands out the pointer itself so that Instance can fill it and
// SetInstance can replace it. The reset empties it with the engine's other statics, after which
// the next Instance call reads the file again.
std::unique_ptr<NameMapTable>& Slot() {
    static std::unique_ptr<NameMapTable> table;
    ENG_REGISTER_STATIC_RESET([] { table = nullptr; });
    return table;
}

// These words serve two purposes: TableReader::Read looks the tables up under them in the JSON
// root, and error messages print them. Changing one changes what the file must contain.
const char* KindName(NameMapTable::Kind kind) {
    switch (kind) {
        case NameMapTable::Kind::Prefab:
            return "prefab";
        case NameMapTable::Kind::Sprite:
            return "sprite";
        case NameMapTable::Kind::Atlas:
            return "atlas";
    }
    return "?";
}

// Reads one table of the file; every error names the file, the table, the group and the key.
class TableReader {
public:
    // Both arguments are kept as references, so the document and the sources must outlive the
    // reader. 'roots' may be absent; an entry that needs a root then fails later, in Composed.
    TableReader(const Json& root, const NameMapTable::Sources& sources) : root_(root), sources_(sources) {
        if (root.contains("roots")) {
            const Json& roots = root.at("roots");
            if (!roots.is_object())
                Fail("'roots' is not an object of texts");
            for (const auto& [name, text] : roots.items()) {
                if (!text.is_string())
                    Fail(fmt::format("root '{}' is not a text", name));
                roots_[name] = text.get<std::string>();
            }
        }
    }

    [[noreturn]] static void Fail(const std::string& what) {
        throw eng::FormatException(fmt::format("name table '{}': {}", NameMapTable::kAddress, what));
    }
    // An empty key marks an error that concerns the group as a whole, and the message then leaves
    // the key out. The table's name comes from the Read call in progress.
    [[noreturn]] void Fail(const std::string& group, const std::string& key, const std::string& what) const {
        if (key.empty())
            Fail(fmt::format("{} group '{}': {}", kind_, group, what));
        Fail(fmt::format("{} group '{}' key '{}': {}", kind_, group, key, what));
    }

    // Groups keep the order of the file, because later code finds the start-up groups by index.
    // kind_ is set before anything is checked, so that errors raised deeper down name the right
    // table.
    NameMapTable::Table Read(NameMapTable::Kind kind, std::size_t groups) {
        kind_ = KindName(kind);
        NameMapTable::Table table;
        if (!root_.contains(kind_))
            Fail(fmt::format("the {} table is missing", kind_));
        const Json& list = root_.at(kind_);
        if (!list.is_array())
            Fail(fmt::format("the {} table is not a list of groups", kind_));
        std::set<std::string> seen;
        for (const Json& group : list) {
            if (!group.is_object() || !group.contains("group") || !group.at("group").is_string())
                Fail(fmt::format("the {} table has a group without a name (after {} groups)", kind_,
                                 table.size()));
            const std::string name = group.at("group").get<std::string>();
            if (!seen.insert(name).second)
                Fail(name, {}, "the group is listed twice");
            table.emplace_back(name, ReadGroup(name, group));
        }
        // The count must match exactly because groups are addressed by place. With the group at
        // place 2 left out, for instance, place 5 would name the group that belongs at place 6,
        // and the wrong assets would be requested.
        if (table.size() != groups)
            Fail(fmt::format("the {} table lists {} groups, not {}", kind_, table.size(), groups));
        return table;
    }

private:
    // Returns a reference into the parsed document, not a copy; it holds as long as that document
    // lives unchanged.
    const std::string& Text(const std::string& group, const std::string& key, const Json& entry,
                            const char* field) const {
        if (!entry.contains(field) || !entry.at(field).is_string())
            Fail(group, key, fmt::format("'{}' is not a text", field));
        return entry.at(field).get_ref<const std::string&>();
    }

    // Each entry the reader stores passes through here, which keeps keys non-empty and unique
    // within their group. Asset names are not checked, so two keys may share one name.
    static void Add(NameMapTable::Group& entries, std::set<std::string>& keys, const TableReader& reader,
                    const std::string& group, std::string key, std::string name) {
        if (key.empty())
            reader.Fail(group, key, "a key is empty");
        // The set copies the key, and this has to happen before the key is moved into the entry
        // below.
        if (!keys.insert(key).second)
            reader.Fail(group, key, "the key is listed twice");
        entries.emplace_back(std::move(key), std::move(name));
    }

    // A group has one of two sources. With 'fromTable' its entries come from a column of a master
    // table and 'names' is not looked at; otherwise 'names' must list them.
    NameMapTable::Group ReadGroup(const std::string& group, const Json& json) const {
        NameMapTable::Group entries;
        std::set<std::string> keys;
        if (json.contains("fromTable")) {
            const Json& from = json.at("fromTable");
            if (!from.is_object() || !from.contains("column") || !from.at("column").is_number_integer())
                Fail(group, {}, "'fromTable' needs a 'table' and a whole 'column'");
            const std::string& tableName = Text(group, {}, from, "table");
            const int column = from.at("column").get<int>();
            // Without a records function the group stays empty but still counts towards the number
            // that Read checks. A record's text serves as both key and asset name; empty texts are
            // skipped, and two records with the same text end in the duplicate-key error.
            if (sources_.records)
                for (const auto& [id, text] : sources_.records(tableName, column))
                    if (!text.empty())
                        Add(entries, keys, *this, group, text, text);
            return entries;
        }
        if (!json.contains("names") || !json.at("names").is_array())
            Fail(group, {}, "'names' is not a list");
        std::string folder;
        if (json.contains("folder"))
            folder = Text(group, {}, json, "folder");
        // Three forms of entry are accepted. A plain text is key and asset name at once. An object
        // with 'name' gives the asset name outright, and a 'root' or 'file' beside it is ignored.
        // An object without 'name' has its asset name put together by Composed.
        for (const Json& entry : json.at("names")) {
            if (entry.is_string()) {
                const std::string key = entry.get<std::string>();
                Add(entries, keys, *this, group, key, key);
                continue;
            }
            if (!entry.is_object())
                Fail(group, {},
                     fmt::format("an entry after {} keys is neither a key nor an object", entries.size()));
            const std::string& key = Text(group, {}, entry, "key");
            if (entry.contains("name")) {
                Add(entries, keys, *this, group, key, Text(group, key, entry, "name"));
                continue;
            }
            Add(entries, keys, *this, group, key, Composed(group, key, entry, folder));
        }
        return entries;
    }

    // root + folder + file; a file listed as a pair is picked by the battle-implementation rule (not 0: the
    // first, 0: the second).
    std::string Composed(const std::string& group, const std::string& key, const Json& entry,
                         const std::string& groupFolder) const {
        const std::string& rootName = Text(group, key, entry, "root");
        const auto root = roots_.find(rootName);
        if (root == roots_.end())
            Fail(group, key, fmt::format("the root '{}' is not one of 'roots'", rootName));
        // An entry's own folder replaces the group's folder; it does not extend it.
        std::string folder = groupFolder;
        if (entry.contains("folder"))
            folder = Text(group, key, entry, "folder");
        if (!entry.contains("file"))
            Fail(group, key, "the entry has no 'name' and no 'file'");
        const Json& file = entry.at("file");
        std::string fileName;
        if (file.is_string()) {
            fileName = file.get<std::string>();
        } else if (file.is_array() && file.size() == 2 && file[0].is_string() && file[1].is_string()) {
            fileName = file[sources_.ruleMode != 0 ? 0 : 1].get<std::string>();
        } else {
            Fail(group, key, "'file' is neither a text nor a pair of texts");
        }
        // The parts are joined as they stand, with no separator put in: root text "ui/", folder
        // "menu/" and file "ok" give "ui/menu/ok", while a folder "menu" would give "ui/menuok".
        return root->second + folder + fileName;
    }

    const Json& root_;
    const NameMapTable::Sources& sources_;
    std::map<std::string, std::string> roots_;
    const char* kind_ = "";
};

// An absent field reads as an empty text, which for the registry group means that there is no such
// group to load, await or unload. A field of another type is an error.
std::string ReadOptionalText(const Json& root, const char* field) {
    if (!root.contains(field))
        return {};
    if (!root.at(field).is_string())
        TableReader::Fail(fmt::format("'{}' is not a text", field));
    return root.at(field).get<std::string>();
}

// Maps tags to sprite names using column 0 of a master table: with the format "tag_{}", a record
// with id 7 and text "rare" maps "rare" to "tag_7". The section's shape is checked before the
// records function is asked for, so a malformed section fails even where no records can be read.
void ReadTagSprites(const Json& root, const NameMapTable::Sources& sources, NameMapTable& table) {
    if (!root.contains("tagSprites"))
        return;
    const Json& tags = root.at("tagSprites");
    if (!tags.is_object() || !tags.contains("table") || !tags.at("table").is_string() ||
        !tags.contains("format") || !tags.at("format").is_string())
        TableReader::Fail("'tagSprites' needs a 'table' and a 'format' text");
    if (!sources.records)
        return;
    const std::string format = tags.at("format").get<std::string>();
    for (const auto& [id, tag] : sources.records(tags.at("table").get<std::string>(), 0)) {
        // The id goes where the format has "{}"; the format is data, so it is never run as a format string.
        std::string name = format;
        const std::size_t at = name.find("{}");
        // Only the first "{}" is replaced; a format without one gives every tag the same sprite
        // name.
        if (at != std::string::npos)
            name.replace(at, 2, std::to_string(id));
        if (!table.tagSpriteNames.emplace(tag, std::move(name)).second)
            TableReader::Fail(fmt::format("tag sprites: the tag '{}' is listed twice", tag));
    }
}

// Each kind yields two entries in one map: with the suffix "_on", ["fire", "a", "b"] maps "fire"
// to "a" and "fire_on" to "b". The suffix is stored in the table as well, so a lookup can form the
// highlighted name in the same way.
void ReadKindSprites(const Json& root, NameMapTable& table) {
    if (!root.contains("kindSprites"))
        return;
    const Json& kinds = root.at("kindSprites");
    if (!kinds.is_object() || !kinds.contains("suffix") || !kinds.at("suffix").is_string() ||
        !kinds.contains("kinds") || !kinds.at("kinds").is_array())
        TableReader::Fail("'kindSprites' needs a 'suffix' text and a list of 'kinds'");
    const std::string suffix = kinds.at("suffix").get<std::string>();
    table.kindSpriteSuffix = suffix;
    std::vector<std::pair<std::string, std::string>> highlighted;
    for (const Json& kind : kinds.at("kinds")) {
        if (!kind.is_array() || kind.size() != 3 || !kind[0].is_string() || !kind[1].is_string() ||
            !kind[2].is_string())
            TableReader::Fail("kind sprites: an entry is not [kind, normal sprite, highlighted sprite]");
        const std::string name = kind[0].get<std::string>();
        if (!table.kindSpriteNames.emplace(name, kind[1].get<std::string>()).second)
            TableReader::Fail(fmt::format("kind sprites: the kind '{}' is listed twice", name));
        // The suffixed names wait until all plain ones are in. A clash between the two, such as
        // "fire" with the suffix "_on" beside a kind listed as "fire_on", is then caught wherever
        // the kinds stand in the list.
        highlighted.emplace_back(name + suffix, kind[2].get<std::string>());
    }
    // The plain names first, then the suffixed ones.
    for (auto& [name, sprite] : highlighted)
        if (!table.kindSpriteNames.emplace(name, std::move(sprite)).second)
            TableReader::Fail(fmt::format("kind sprites: the kind '{}' is listed twice", name));
}

// Turns an absent loader into an exception that says so, before a caller uses the reference.
eng::Ref<AssetLoader> RequireLoader() {
    if (!AssetLoader::HasInstance())
        throw eng::NullReferenceException("NameMapTable: there is no asset loader");
    return AssetLoader::Instance();
}

}  // namespace

// Reads the file on first use and keeps the result. If FromJson throws, nothing is stored and the
// next call tries again; an absent file leaves an empty table in place, so its warning is not
// repeated on each call. Master records are read during this first call, so groups that draw on
// them stay empty if it comes before those records are loaded.
NameMapTable& NameMapTable::Instance() {
    std::unique_ptr<NameMapTable>& table = Slot();
    if (table == nullptr) {
        eng::TextAsset* asset = eng::Engine::Current().assets().LoadText(kAddress);
        if (asset == nullptr) {
            Log::Instance().WriteWarning(
                LogLevel::General,
                fmt::format("NameMapTable: '{}' is missing from the data folder; no asset names are known",
                            kAddress));
            table = std::make_unique<NameMapTable>();
        } else {
            // The text is copied out first, because the asset must not be used after its release
            // below.
            const std::string text = asset->text();
            // Read once and used at once: the store need not keep the text.
            eng::Engine::Current().assets().Release(kAddress);
            table = FromJson(text, RunningSources());
        }
    }
    return *table;
}

// Installs a ready table, or with null makes the next Instance call read the file again. The
// former table is destroyed, so references taken from Instance earlier no longer hold.
void NameMapTable::SetInstance(std::unique_ptr<NameMapTable> table) {
    Slot() = std::move(table);
}

// Connects the reader to the running game. The rule mode is read at this moment, while the
// functions look up master data and the hook only when they are called.
NameMapTable::Sources NameMapTable::RunningSources() {
    Sources sources;
    sources.ruleMode = ConfigManager::GetRuleMode3();
    // Tells data that is not there from a wrong name: with no master data, or a table whose
    // records are null, the list is empty, but a name that no master table bears throws.
    sources.records = [](const std::string& tableName, int column) {
        std::vector<std::pair<std::int32_t, std::string>> records;
        if (!MasterData::HasInstance())
            return records;
        for (const auto& table : MasterData::Instance()->Tables()) {
            if (table->name != tableName)
                continue;
            if (table->records == nullptr)
                return records;
            for (std::size_t i = 0; i < table->records->size(); ++i) {
                const MasterRecord& record = table->records->RecordAt(i);
                records.emplace_back(record.GetId(), record.GetString(column));
            }
            return records;
        }
        throw eng::KeyNotFoundException(
            fmt::format("name table '{}': no master table is named '{}'", kAddress, tableName));
    };
    sources.editWindowNames = [](Group& names) {
        ServiceHub::Instance().GetSideHook<NameTableHook>().EditWindowNames(names);
    };
    sources.editListWindowNames = [](Group& names) {
        ServiceHub::Instance().GetSideHook<NameTableHook>().EditListWindowNames(names);
    };
    return sources;
}

namespace {
// Hands a group to the variant's edit; what it leaves must still be a table group: keys not empty, none
// twice.
void EditGroup(std::pair<std::string, NameMapTable::Group>& group,
               const std::function<void(NameMapTable::Group&)>& edit) {
    // Without an edit the group is as the reader left it, with its keys already checked.
    if (!edit)
        return;
    // The edit changes the stored entries in place. That does not touch a table already in use,
    // since FromJson has not yet returned this one.
    edit(group.second);
    std::set<std::string> keys;
    for (const auto& entry : group.second)
        if (entry.first.empty() || !keys.insert(entry.first).second)
            TableReader::Fail(fmt::format("prefab group '{}' key '{}': the variant's edit left the key {}",
                                          group.first, entry.first, entry.first.empty() ? "empty" : "twice"));
}
}  // namespace

std::unique_ptr<NameMapTable> NameMapTable::FromJson(const std::string& text) {
    return FromJson(text, Sources{});
}

// The order of steps matters: the window group is edited before the common window keys are picked
// from it, so those keys reflect the edit. An error leaves by exception, and the half-built table
// is destroyed on the way out.
std::unique_ptr<NameMapTable> NameMapTable::FromJson(const std::string& text, const Sources& sources) {
    Json root;
    try {
        root = Json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        TableReader::Fail(fmt::format("does not read: {}", e.what()));
    }
    if (!root.is_object())
        TableReader::Fail("is not an object");
    auto table = std::make_unique<NameMapTable>();
    TableReader reader(root, sources);
    table->prefabNames_ = reader.Read(Kind::Prefab, kPrefabGroups);
    EditGroup(table->prefabNames_[kWindowGroup], sources.editWindowNames);
    EditGroup(table->prefabNames_[kListWindowGroup], sources.editListWindowNames);
    table->spriteNames_ = reader.Read(Kind::Sprite, kSpriteGroups);
    table->atlasNames_ = reader.Read(Kind::Atlas, kAtlasGroups);
    ReadTagSprites(root, sources, *table);
    ReadKindSprites(root, *table);
    table->preloadSpriteName_ = ReadOptionalText(root, "preloadSpriteName");
    table->registryGroup_ = ReadOptionalText(root, "commonRegistryGroup");

    const auto& [systemGroup, system] = table->prefabNames_[kSystemGroup];
    // StartCommonLoads and AreCommonLoadsDone use entry 0 of this group without a check of their
    // own and rely on this one.
    if (system.size() < 2)
        TableReader::Fail(fmt::format("prefab group '{}' needs the two cursor keys first", systemGroup));
    const auto& [windowGroup, windows] = table->prefabNames_[kWindowGroup];
    for (const std::size_t place : kCommonWindowPlaces) {
        // Place 33 is tried first, so a group of 33 keys fails in the first round, with a message
        // asking for 34.
        if (place >= windows.size())
            TableReader::Fail(fmt::format("prefab group '{}' lists {} keys; the common windows need {}",
                                          windowGroup, windows.size(), place + 1));
        // The key is kept, not the place; the asset name is looked up by key when it is needed.
        table->commonWindowKeys_.push_back(windows[place].first);
    }
    return table;
}

// The prefab case breaks out to the final return, which gives the function a result on every path.
const NameMapTable::Table& NameMapTable::TableOf(Kind kind) const {
    switch (kind) {
        case Kind::Sprite:
            return spriteNames_;
        case Kind::Atlas:
            return atlasNames_;
        case Kind::Prefab:
            break;
    }
    return prefabNames_;
}

// Places count from 0 but the message counts from 1: place 4 in a table of four groups is reported
// as group 5.
const std::string& NameMapTable::GroupAt(Kind kind, std::size_t place) const {
    const Table& table = TableOf(kind);
    if (place >= table.size())
        throw eng::ArgumentOutOfRangeException(
            fmt::format("NameMapTable: the {} table has no group {}", KindName(kind), place + 1));
    return table[place].first;
}

// The lenient lookup: an unknown group or key gives an empty text, which a caller cannot tell from
// an entry whose asset name is empty.
std::string NameMapTable::Find(const Table& table, const std::string& group, const std::string& key) {
    for (const auto& [name, entries] : table) {
        if (name != group)
            continue;
        for (const auto& [entryKey, assetName] : entries)
            if (entryKey == key)
                return assetName;
    }
    return {};
}

// The strict counterpart of Find: it throws for an unknown group or key. The returned reference
// points into the table and lasts only as long as the entry does.
const std::string& NameMapTable::Lookup(const Table& table, const std::string& group,
                                        const std::string& key) const {
    for (const auto& [name, entries] : table)
        if (name == group)
            for (const auto& [entryKey, assetName] : entries)
                if (entryKey == key)
                    return assetName;
    throw eng::KeyNotFoundException(fmt::format("NameMapTable: group '{}' has no key '{}'", group, key));
}

// True for a registered name whose address is not in the prefab catalogue but exists in the asset
// store; TryLoad then requests it as text. An unregistered name answers false and takes the game
// object route.
bool NameMapTable::IsDataFilePrefab(const std::string& group, const std::string& name) {
    const ObjectRegistry& registry = ObjectRegistry::Instance();
    if (!registry.HasGroup(group) || !registry.Contains(group, name))
        return false;
    const std::string address = registry.GetAddress(group, name);
    return !eng::PrefabCatalog::Contains(address) && eng::Engine::Current().assets().Exists(address);
}

// Asks for the asset under the type that suits its kind and does not wait for it; AwaitLoaded
// tells when it has arrived.
void NameMapTable::TryLoad(Kind kind, const std::string& group, const std::string& name) {
    const eng::Ref<AssetLoader> loader = RequireLoader();
    switch (kind) {
        case Kind::Prefab:
            if (IsDataFilePrefab(group, name))
                loader->TryLoadByName<eng::TextAsset>(group, name, false);
            else
                loader->TryLoadByName<eng::GameObject>(group, name, false);
            break;
        case Kind::Sprite:
            loader->TryLoadByName<eng::Sprite>(group, name, false);
            break;
        case Kind::Atlas:
            // The engine has no sprite atlas asset yet: an atlas loads as its description file.
            loader->TryLoadByName<eng::TextAsset>(group, name, false);
            break;
    }
}

// One poll with three outcomes: true when the asset is loaded, false while it is loading, and an
// IOException when it is neither. The last covers a failed load as well as one that was not
// requested, so TryLoad must have run for the same group and name first.
bool NameMapTable::AwaitLoaded(const std::string& group, const std::string& name) {
    const ObjectRegistry& registry = ObjectRegistry::Instance();
    // A group the registry lacks would never report its asset loaded: it is the registry's not-found error,
    // as a missing name is.
    if (!registry.HasGroup(group))
        throw FileNotFoundException("No asset registered under group '" + group + "', name '" + name + "'");
    const std::string address = registry.GetAddress(group, name);
    const eng::Ref<AssetLoader> loader = RequireLoader();
    if (loader->IsLoaded(address))
        return true;
    if (loader->IsLoading(address))
        return false;
    throw eng::IOException(fmt::format("NameMapTable: the interface asset '{}' / '{}' ('{}') did not load",
                                       group, name, address));
}

// Hands out the stored function by reference, so assigning to the result installs a source. Until
// that happens, and again after a static reset, there is none.
NameMapTable::GroupsSource& NameMapTable::ExtraSpriteGroupsSource() {
    static GroupsSource source;
    ENG_REGISTER_STATIC_RESET([] { source = nullptr; });
    return source;
}

// The source is asked afresh by StartCommonLoads and by polls of AreCommonLoadsDone that get this
// far. It has to give the same groups throughout: one that appears only after the start was not
// requested, and awaiting it throws unless something else loads it.
std::vector<std::string> NameMapTable::RunPreloadGroups() const {
    const GroupsSource& source = ExtraSpriteGroupsSource();
    return source ? source() : std::vector<std::string>{};
}

// A group name that the table does not have requests nothing and raises no error.
void NameMapTable::LoadGroup(Kind kind, const std::string& group) {
    for (const auto& [name, entries] : TableOf(kind))
        if (name == group)
            for (const auto& entry : entries)
                TryLoad(kind, group, entry.second);
}

// Stops at the first asset still loading, so a failed one further on throws only in a later poll,
// once those before it have arrived. A group that the table does not have adds nothing to wait
// for, and an empty list answers true.
bool NameMapTable::AreGroupsLoaded(const std::vector<std::string>& groups, Kind kind) {
    for (const std::string& group : groups)
        for (const auto& [name, entries] : TableOf(kind))
            if (name == group)
                for (const auto& entry : entries)
                    if (!AwaitLoaded(group, entry.second))
                        return false;
    return true;
}

// The loader is told only group and asset name; the kind merely selects which table to walk.
void NameMapTable::UnloadGroups(const std::vector<std::string>& groups, Kind kind) {
    const eng::Ref<AssetLoader> loader = RequireLoader();
    for (const std::string& group : groups)
        for (const auto& [name, entries] : TableOf(kind))
            if (name == group)
                for (const auto& entry : entries)
                    loader->UnloadByName(group, entry.second);
}

void NameMapTable::StartCommonLoads() {
    // A table without its file (warned about when it was made) has no start-up set.
    if (prefabNames_.size() != kPrefabGroups || spriteNames_.size() != kSpriteGroups)
        return;
    // The cursor is the first entry of this group. FromJson demands two cursor keys, but only this
    // one belongs to the start-up set.
    const std::string& systemGroup = prefabNames_[kSystemGroup].first;
    TryLoad(Kind::Prefab, systemGroup, prefabNames_[kSystemGroup].second[0].second);
    // Six groups are requested here, but AreCommonLoadsDone does not await the marker, title and
    // third popup groups, nor the marker sprites below. These may still be loading when it answers
    // true.
    for (const std::size_t place :
         {kPopupGroupA, kPopupGroupB, kListGroup, kMarkerGroup, kTitleGroup, kPopupGroupC})
        LoadGroup(Kind::Prefab, prefabNames_[place].first);
    LoadGroup(Kind::Sprite, spriteNames_[kCommonSprites].first);
    LoadGroup(Kind::Sprite, spriteNames_[kMarkerSprites].first);
    const std::string& windowGroup = prefabNames_[kWindowGroup].first;
    for (const std::string& key : commonWindowKeys_)
        TryLoad(Kind::Prefab, windowGroup, Lookup(prefabNames_, windowGroup, key));
    const std::vector<std::string> extra = RunPreloadGroups();
    for (const std::string& group : extra)
        TryLoad(Kind::Sprite, group, preloadSpriteName_);
    if (!registryGroup_.empty())
        RequireLoader()->LoadGroup(registryGroup_);
    // Arms the completion message again, so a new start is followed by its own line once the loads
    // are done.
    commonReported_ = false;
    Log::Instance().Write(
        LogLevel::General,
        fmt::format("NameMapTable: loading the common interface assets; awaiting the cursor '{}' / '{}', "
                    "prefab groups '{}', '{}', '{}', sprite group '{}', {} windows of '{}', {} extra sprite "
                    "groups and registry group '{}'",
                    systemGroup, prefabNames_[kSystemGroup].second[0].second,
                    prefabNames_[kPopupGroupA].first, prefabNames_[kPopupGroupB].first,
                    prefabNames_[kListGroup].first, spriteNames_[kCommonSprites].first,
                    commonWindowKeys_.size(), windowGroup, extra.size(), registryGroup_));
}

// Meant to be polled after StartCommonLoads. The checks run stage by stage and leave at the first
// asset still pending; one that failed to load throws from here through AwaitLoaded.
bool NameMapTable::AreCommonLoadsDone() {
    // Mirrors the test in StartCommonLoads: where nothing was requested there is nothing to await,
    // and the caller is not held up.
    if (prefabNames_.size() != kPrefabGroups || spriteNames_.size() != kSpriteGroups)
        return true;
    const std::string& systemGroup = prefabNames_[kSystemGroup].first;
    if (!AwaitLoaded(systemGroup, prefabNames_[kSystemGroup].second[0].second))
        return false;
    if (!AreGroupsLoaded({prefabNames_[kPopupGroupA].first, prefabNames_[kPopupGroupB].first,
                          prefabNames_[kListGroup].first},
                         Kind::Prefab))
        return false;
    if (!AreGroupsLoaded({spriteNames_[kCommonSprites].first}, Kind::Sprite))
        return false;
    const std::string& windowGroup = prefabNames_[kWindowGroup].first;
    for (const std::string& key : commonWindowKeys_)
        if (!AwaitLoaded(windowGroup, Lookup(prefabNames_, windowGroup, key)))
            return false;
    for (const std::string& group : RunPreloadGroups())
        if (!AwaitLoaded(group, preloadSpriteName_))
            return false;
    if (!registryGroup_.empty() && !RequireLoader()->IsGroupLoaded(registryGroup_))
        return false;
    // Later polls still answer true, but the flag keeps them from writing the line again.
    if (!commonReported_) {
        commonReported_ = true;
        Log::Instance().Write(LogLevel::General, "NameMapTable: the common interface assets are loaded");
    }
    return true;
}

// Unloads the three awaited prefab groups, the common sprites and the registry group. The cursor,
// the common windows and the extra sprites are not unloaded by name here.
void NameMapTable::UnloadCommon() {
    if (!AssetLoader::HasInstance())
        return;
    if (prefabNames_.size() == kPrefabGroups && spriteNames_.size() == kSpriteGroups) {
        UnloadGroups({prefabNames_[kPopupGroupA].first, prefabNames_[kPopupGroupB].first,
                      prefabNames_[kListGroup].first},
                     Kind::Prefab);
        UnloadGroups({spriteNames_[kCommonSprites].first}, Kind::Sprite);
    }
    if (!registryGroup_.empty())
        RequireLoader()->UnloadGroupExcept(registryGroup_, nullptr);
    // Comes after the unloads above, because assets still held through the loader would not count
    // as unused.
    eng::Resources::UnloadUnusedAssets();
    eng::GC::Collect();
}

// Requests every entry of all three tables, which goes beyond the start-up set. IsAllLoaded is the
// matching poll.
void NameMapTable::LoadAll() {
    for (const Kind kind : {Kind::Prefab, Kind::Sprite, Kind::Atlas})
        for (const auto& [group, entries] : TableOf(kind))
            for (const auto& entry : entries)
                TryLoad(kind, group, entry.second);
    Log::Instance().Write(LogLevel::General, "NameMapTable: loading every named interface asset");
}

// Unlike AreGroupsLoaded, this does not ask whether an asset is still loading, so one that failed
// keeps the answer false and raises no IOException of this class. Tables without entries answer
// true at once.
bool NameMapTable::IsAllLoaded() {
    const eng::Ref<AssetLoader> loader = RequireLoader();
    bool all = true;
    for (const Kind kind : {Kind::Prefab, Kind::Sprite, Kind::Atlas})
        for (const auto& [group, entries] : TableOf(kind))
            for (const auto& entry : entries)
                if (!loader->IsLoadedByName(group, entry.second))
                    all = false;
    return all;
}

}  // namespace game
