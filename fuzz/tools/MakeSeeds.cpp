// Writes the harnesses' seed corpora: the bundled sample data as it is, and the files the game writes,
// made by running the game's own pieces (start-up, a party saved to a slot and loaded back, the options,
// the system data and the player preferences), then taken apart into the texts each reader reads.
//
//     kestrel_fuzz_seeds OUT_DIR      -> OUT_DIR/<Harness>/<seed>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <zlib.h>
#include <nlohmann/json.hpp>

#include "engine/core/EngineHost.h"
#include "engine/json/JsonMapping.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/app/BootScenes.h"
#include "game/app/SaveRoundTrip.h"
#include "game/battle/script/BattleScriptCommands.h"
#include "game/core/JsonList.h"
#include "game/data/master/CharacterSaveBlock.h"
#include "game/data/master/MasterTableCatalogue.h"
#include "game/event/commands/EventCommands.h"
#include "game/event/interpreter/BaseScriptCommands.h"
#include "game/event/interpreter/EventScriptCommands.h"
#include "game/event/interpreter/FlowScriptCommands.h"
#include "game/event/interpreter/ObjectScriptCommands.h"
#include "game/event/interpreter/ScriptCommandTables.h"
#include "game/field/map/MapCatalog.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/save/CloudGenerationInfo.h"
#include "game/state/save/CloudSyncContext.h"
#include "game/state/save/OptionsFile.h"
#include "game/state/save/SaveManager.h"
#include "game/state/save/SaveSlotRecord.h"
#include "game/state/save/SystemDataStore.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/state/userdata/UserRecord.h"
#include "game/system/assets/NameMapTable.h"
#include "game/system/assets/RegistryTable.h"
#include "game/system/debug/LauncherSettings.h"
#include "game/system/storage/Base64.h"
#include "game/system/storage/DeflateCodec.h"
#include "game/system/storage/FileCipher.h"
#include "game/system/storage/SaveFileCodec.h"
#include "game/system/storage/StoredFileSecrets.h"
#include "game/system/threading/MainThreadDispatcher.h"

namespace {

namespace fs = std::filesystem;

fs::path out;
int written = 0;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// One seed; `tag` is the harness's leading selector byte, when it has one.
void Seed(const std::string& harness, const std::string& name, const std::string& content, int tag = -1) {
    const fs::path folder = out / harness;
    fs::create_directories(folder);
    std::ofstream file(folder / name, std::ios::binary | std::ios::trunc);
    if (tag >= 0)
        file.put(static_cast<char>(tag));
    file << content;
    ++written;
}

std::string AsString(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// A reader pays for every byte it reads (a JSON text costs about 0.1 microseconds a byte in the sanitised
// build), so the seeds are the sample's texts cut into the smallest pieces that still read and reach the same
// code: whole files written compactly, and large tables one group or a few lines at a time.
using Json = nlohmann::ordered_json;

// The message file's lines, a few at a time.
std::vector<std::string> LineChunks(const std::string& text, std::size_t lines) {
    std::vector<std::string> chunks;
    std::string chunk;
    std::size_t count = 0;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end + 1;
        chunk += text.substr(start, end - start);
        start = end;
        if (++count == lines || start == text.size()) {
            chunks.push_back(chunk);
            chunk.clear();
            count = 0;
        }
    }
    return chunks;
}

// The registry one group at a time, and its first three groups together (two groups meet there).
void SeedRegistry(const std::string& text) {
    const Json registry = Json::parse(text);
    const Json& groups = registry.at("entries");
    Json firstThree = {{"entries", Json::array()}};
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const Json one = {{"entries", Json::array({groups[i]})}};
        Seed("RegistryTableFuzz", "registry-" + groups[i].at("key").get<std::string>(), one.dump());
        if (i < 3)
            firstThree["entries"].push_back(groups[i]);
    }
    Seed("RegistryTableFuzz", "registry-first-three", firstThree.dump());
    game::RegistryTable::Parse(firstThree.dump());
}

// The asset-name table needs every group, so each group keeps one name of each shape (a plain name, a name
// with its key, a file, a pair of files...), when the table still reads so; otherwise the group stays whole.
void SeedNameMap(const std::string& text) {
    Json table = Json::parse(text);
    const auto reads = [](const Json& candidate) {
        try {
            game::NameMapTable::FromJson(candidate.dump());
            return true;
        } catch (const std::exception&) {
            return false;
        }
    };
    for (const char* kind : {"prefab", "sprite", "atlas"})
        for (std::size_t place = 0; place < table.at(kind).size(); ++place) {
            const Json& names = table.at(kind)[place].value("names", Json::array());
            Json kept = Json::array();
            std::set<std::string> shapes;
            for (const Json& name : names) {
                std::string shape = name.type_name();
                if (name.is_object())
                    for (const auto& [key, value] : name.items())
                        shape += " " + key + ":" + value.type_name();
                if (shapes.insert(shape).second)
                    kept.push_back(name);
            }
            Json cut = table;
            cut.at(kind)[place]["names"] = kept;
            if (kept.size() < names.size() && reads(cut))
                table = std::move(cut);
        }
    Seed("NameMapTableFuzz", "name_map-cut", table.dump());
}

// The JSON mapping harness's record types, by their selector byte (see JsonMappingFuzz.cpp).
enum MappingType {
    kSlotRecord = 0,
    kUserRecord = 1,
    kOptions = 2,
    kSystemRecord = 3,
    kCharacterBlock = 4,
    kUserSettings = 9,
    kScriptVariables = 10,
};

// Raw deflate of `mebibytes` MiB of zeros: one flushed block of a MiB repeated, then an empty final block.
std::vector<std::uint8_t> ZeroBomb(std::size_t mebibytes) {
    const std::vector<std::uint8_t> zeros(std::size_t{1} << 20, 0);
    z_stream stream{};
    deflateInit2(&stream, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
    std::vector<std::uint8_t> block(64 * 1024);
    stream.next_in = const_cast<Bytef*>(zeros.data());
    stream.avail_in = static_cast<uInt>(zeros.size());
    stream.next_out = block.data();
    stream.avail_out = static_cast<uInt>(block.size());
    deflate(&stream, Z_FULL_FLUSH);
    block.resize(block.size() - stream.avail_out);
    deflateEnd(&stream);
    std::vector<std::uint8_t> bomb;
    for (std::size_t i = 0; i < mebibytes; ++i)
        bomb.insert(bomb.end(), block.begin(), block.end());
    bomb.push_back(0x03);
    bomb.push_back(0x00);
    return bomb;
}

// Every file under the folder whose name ends so, in name order.
std::vector<fs::path> FilesEndingWith(const fs::path& folder, const std::string& ending) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().filename().string().ends_with(ending))
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// A seed name from a path under the sample folder: its folders and name joined by '-'.
std::string SeedName(const fs::path& sample, const fs::path& file) {
    std::string name = fs::relative(file, sample).string();
    std::replace(name.begin(), name.end(), '/', '-');
    return name;
}

// One script per command of every table a context dispatches through, and one call of each command of the
// large table, so that every command starts with operands of each kind to take apart.
void SeedScriptCommands() {
    constexpr const char* kOperands =
        R"("Operands": {"Ints": [1, 2, 3, 4], "Floats": [0.5, 2.0], "Texts": ["a", "b"]})";
    const auto script = [](const std::string& command, int kind, const std::string& operands) {
        return R"({"Instructions": [{"Command": ")" + command + R"(", "ContextKind": )" +
               std::to_string(kind) + ", " + operands + R"(}, {"Command": "End", "ContextKind": )" +
               std::to_string(kind) + "}]}";
    };
    const std::pair<const char*, const game::EventScriptCommands::CommandTable*> tables[] = {
        {"base", &game::BaseScriptCommands::Table()},  {"flow", &game::FlowScriptCommands::Table()},
        {"main", &game::EventScriptCommands::Table()}, {"object", &game::ObjectScriptCommands::Table()},
        {"slot", &game::SlotScriptCommands::Table()},
    };
    for (const auto& [table, commands] : tables) {
        std::set<std::string> names;
        for (const auto& command : *commands)
            names.insert(command.first);
        for (const std::string& name : names)
            Seed("ScriptProgramFuzz", std::string("command-") + table + "-" + name,
                 script(name, 1, kOperands));
    }
    game::BattleScriptCommands::Register();
    std::set<std::string> shared;
    for (const auto& [name, handler] : game::EventCommands::Table())
        shared.insert(name);
    for (const std::string& name : shared)
        Seed("ScriptProgramFuzz", "shared-" + name,
             script("RunSharedCommand", 1, R"("Operands": {"Texts": [")" + name + R"("], "Ints": [1, 2]})"));
}

void SeedSampleData(const fs::path& sample) {
    std::map<std::string, int> tables;
    int index = 0;
#define KESTREL_SEED_TABLE(Id, Class, asset) tables[asset] = index++;
    KESTREL_MASTER_TABLES(KESTREL_SEED_TABLE)
#undef KESTREL_SEED_TABLE
    for (const auto& entry : fs::directory_iterator(sample / "master")) {
        const auto table = tables.find(entry.path().stem().string());
        if (table != tables.end())
            Seed("MasterTableFuzz", entry.path().stem().string(), ReadFile(entry.path()), table->second);
    }
    for (const auto& language : fs::directory_iterator(sample / "message"))
        for (const auto& entry : fs::directory_iterator(language.path())) {
            int chunk = 0;
            for (const std::string& lines : LineChunks(ReadFile(entry.path()), 12))
                Seed("MessageTableFuzz",
                     language.path().filename().string() + "-" + entry.path().stem().string() + "-" +
                         std::to_string(++chunk),
                     lines);
        }
    SeedRegistry(ReadFile(sample / "registry.json"));
    for (const auto& entry : fs::directory_iterator(sample / "sound")) {
        const std::string name = entry.path().filename().string();
        if (name.ends_with(".bank"))
            Seed("SoundBankFuzz", name, ReadFile(entry.path()));
        else
            Seed("SoundConfigurationFuzz", name, ReadFile(entry.path()));
    }
    for (const auto& entry : fs::directory_iterator(sample / "opening"))
        Seed("OpeningFuzz", entry.path().stem().string(), ReadFile(entry.path()));
    // The sample's area map settings and start-up notice description.
    // The foes' battle data.
    for (const auto& entry : fs::directory_iterator(sample / "battle" / "data"))
        if (const std::string stem = entry.path().stem().string(); stem.starts_with("monster_"))
            Seed("MonsterBattleDataFuzz", stem, ReadFile(entry.path()));
    // The debug launcher's settings line as it saves it, and a memo alone.
    Seed("LauncherSettingsFuzz", "memo-size", game::LauncherSettings::Format("memo", 1280, 720));
    Seed("LauncherSettingsFuzz", "memo-only", "abc");
    Seed("SampleAreaMapSettingsFuzz", "area-map", ReadFile(sample / "ui" / "area_map.json"));
    Seed("MeshColourTableFuzz", "mesh_colours", ReadFile(sample / "particles" / "mesh_colours.json"));
    Seed("FieldHudSettingsFuzz", "field-hud", ReadFile(sample / "ui" / "field_hud.json"));
    Seed("SampleNoticePrefabFuzz", "startup-notice", ReadFile(sample / "ui" / "startup_notice.json"));
    // The cut-scene stages.
    for (const auto& entry : fs::directory_iterator(sample / "cutscene"))
        if (entry.path().string().ends_with(".stage.txt"))
            Seed("CutsceneStageFileFuzz", entry.path().filename().string(), ReadFile(entry.path()));
    // The effects the band meshes show, in the maps' folders.
    for (const auto& map : fs::directory_iterator(sample / "maps"))
        for (const auto& entry : fs::directory_iterator(map.path()))
            if (entry.path().string().ends_with(".effect_render.json"))
                Seed("EffectRenderPrefabFileFuzz", entry.path().filename().string(), ReadFile(entry.path()));
    // The battle's effect rules.
    Seed("EffectRuleTableFuzz", "effect-rules", ReadFile(sample / "field" / "entry" / "effect_rules.json"));
    // The named command effects' tables.
    Seed("NamedEffectTablesFuzz", "named-effects", ReadFile(sample / "battle" / "named_effects.json"));
    Seed("SampleMapScreenTableFuzz", "map-screen", ReadFile(sample / "ui" / "map_screen.json"));
    Seed("SampleGalleryFuzz", "gallery", ReadFile(sample / "ui" / "viewer" / "gallery.json"));
    Seed("SampleRecordListFuzz", "records", ReadFile(sample / "ui" / "viewer" / "records.json"));
    // The enciphered font bundles as they are stored.
    for (const auto& entry : fs::directory_iterator(sample / "StreamingAssets"))
        if (entry.path().extension() == ".bundle")
            Seed("FontBundleFuzz", entry.path().stem().string(), ReadFile(entry.path()));
    // Every message text that holds a tag, one seed each.
    for (const auto& language : fs::directory_iterator(sample / "message"))
        for (const auto& entry : fs::directory_iterator(language.path())) {
            const std::string text = ReadFile(entry.path());
            int line = 0;
            for (std::size_t start = 0, end; start < text.size(); start = end + 2) {
                end = text.find("\r\n", start);
                if (end == std::string::npos)
                    end = text.size();
                const std::size_t tab = text.find('\t', start);
                if (tab < end && text.find('[', tab) < end)
                    Seed("MarkupTextFuzz",
                         language.path().filename().string() + "-" + entry.path().stem().string() + "-" +
                             std::to_string(++line),
                         text.substr(tab + 1, end - tab - 1));
            }
        }
    Seed("MarkupTextFuzz", "every-tag",
         "A[wait] b[wait=0.5] c[tempo=2][page] d[particle=final|x|y] [em=gold chime|e] f[key][auto][center]");
    SeedNameMap(ReadFile(sample / "ui" / "name_map.json"));
    for (const auto& entry : fs::directory_iterator(sample / "ui"))
        if (entry.path().filename().string().starts_with("message_"))
            Seed("MessageWindowPrefabFuzz", entry.path().stem().string(), ReadFile(entry.path()));
    // The map group's texts (the first byte picks the reader; see MapDocumentFuzz.cpp).
    Seed(
        "MapDocumentFuzz", "catalog",
        R"({"group":"emberford","assets":[{"type":"sprite","name":"lamp"}],"entries":[{"name":"location.emberford",)"
        R"("tileMap":"town_tiles","collisionMap":"town_walls","routineParts":[{"key":"elder_3","assetName":"elder"}],)"
        R"("lazyParts":[{"key":"notes","assetName":"","text":"{}"}]}]})",
        0);
    Seed(
        "MapDocumentFuzz", "tile-map",
        R"({"height":2,"width":2,"tilewidth":16,"tileheight":16,"orientation":"orthogonal","version":1.5,)"
        R"("layers":[{"id":1,"name":"ground","type":"tilelayer","width":2,"height":2,"data":[1,2,3,4]},)"
        R"({"id":2,"name":"things","type":"objectgroup","objects":[{"id":9,"type":"27","x":0,"y":0,"width":32,)"
        R"("height":32,"properties":[{"name":"kind","type":"int","value":"3"}]}]}],"tilesets":[{"firstgid":1,)"
        R"("image":"town.png","tilewidth":16,"tileheight":16,"tiles":[{"id":0,"animation":[{"tileid":1,"duration":100}]}]}]})",
        1);
    Seed("MapDocumentFuzz", "walls", R"({"layers":[{"id":4,"name":"walls","width":3,"data":[0,1,0,2,0,0]}]})",
         2);
    Seed("MapDocumentFuzz", "encounters", R"({"width":2,"height":1,"cells":[4,5],"palettes":[4,5]})", 3);
    Seed(
        "MapDocumentFuzz", "routine",
        R"({"steps":[{"kind":1,"tileX":3,"tileY":4},{"kind":2,"delay":0.5},{"kind":3,"name":"bow","repeatCount":2},)"
        R"({"kind":7,"tileX":3,"tileY":4,"duration":1,"height":2},{"kind":8,"soundId":14},)"
        R"({"kind":9,"variableKind":8,"variableIndex":3,"variableValue":7}]})",
        4);
    // The map decoders and the atlas reader (the first byte picks the input; see MapDecoderFuzz.cpp).
    for (const char* group : {"emberford", "mistwood_road", "lantern_shrine_1f"}) {
        const fs::path maps = sample / "maps" / group;
        Seed("MapDecoderFuzz", std::string(group) + "-tiles", ReadFile(maps / "tilemap.json"), 0);
        Seed("MapDecoderFuzz", std::string(group) + "-collision", ReadFile(maps / "collision.json"), 1);
        Seed("MapDecoderFuzz", std::string(group) + "-objects", ReadFile(maps / "objects.json"), 2);
    }
    Seed("MapDecoderFuzz", "hero-atlas", ReadFile(sample / "field" / "characters" / "hero.json"), 3);
    // The interface's atlases are read by the same reader.
    for (const fs::path& file : FilesEndingWith(sample / "ui" / "atlas", ".json"))
        Seed("MapDecoderFuzz", SeedName(sample, file), ReadFile(file), 3);
    // Inputs that once hurt: a message line of an open brace and 30,000 letters (it overflowed the stack)
    // and a stored payload of zeros that inflates past the 64 MiB cap.
    Seed("MessageTableFuzz", "long-open-brace", "key\t{" + std::string(30000, 'a') + "\r\n");
    Seed("SaveDecoderFuzz", "inflates-past-the-cap", AsString(ZeroBomb(65)), 1);
    // The host's input script has no sample file; these are the commands docs/input-scripts.md lists.
    Seed("InputScriptFuzz", "every-command",
         "# every command once\n"
         "tap Return 30\nhold DownArrow 40 52\npad South 1 90 92\nstick LeftStick 0.5 -1 10 20\n"
         "plug 5\nunplug 95\nmouse 100 200 12\nwheel -1 13\njoysticks 14 \"Pad One\" \"\"\n");
    // The scroll panel's page texts.
    for (const fs::path& file : FilesEndingWith(sample / "ui" / "scroll", ".txt"))
        if (file.stem() != "scroll_messages")
            Seed("ScrollPagesFuzz", SeedName(sample, file), ReadFile(file));
    // The event scripts and the battle's slot scripts, and each command once.
    for (const fs::path& file : FilesEndingWith(sample / "events", ".json"))
        if (file.stem() != "command_tables")
            Seed("ScriptProgramFuzz", SeedName(sample, file), ReadFile(file));
    SeedScriptCommands();
    for (const fs::path& file : FilesEndingWith(sample / "battle" / "effects", ".effect.txt"))
        Seed("EffectPrefabFileFuzz", SeedName(sample, file), ReadFile(file));
    Seed("EffectPrefabFileFuzz", "every-word",
         "# every statement, setting and flag once\n"
         "effect reverse replace-anchor\n"
         "object body position=0,1.5,-2 scale=2,2,1 side=1 layout=2 anchor=11 start=0.25 hit=0.5\n"
         "object spark parent=body without-facing\n"
         "track body kind=3 start=0 duration=1.5 target=2 object=spark command=apply curve=0:0,0.5:1:2:0,1:0 "
         "loop skippable keep manual at-once mirror-target command-option keeps-facing holds-object\n"
         "track spark kind=45 target=3\r\n");
    // Sprite, texture and face files, by the sprite file harness's selector byte.
    for (const fs::path& file : FilesEndingWith(sample, ".sprite.json"))
        Seed("SpriteFileFuzz", SeedName(sample, file), ReadFile(file), 0);
    for (const fs::path& file : FilesEndingWith(sample, ".texture.json"))
        Seed("SpriteFileFuzz", SeedName(sample, file), ReadFile(file), 1);
    for (const fs::path& file : FilesEndingWith(sample / "ui" / "faces", ".json"))
        Seed("SpriteFileFuzz", SeedName(sample, file), ReadFile(file), 2);
    // The content tables, by their selector byte (see ContentTablesFuzz.cpp).
    Seed("ContentTablesFuzz", "command-tables", ReadFile(sample / "events" / "command_tables.json"), 0);
    Seed("ContentTablesFuzz", "party-conditions", ReadFile(sample / "battle" / "party_conditions.json"), 1);
    Seed("ContentTablesFuzz", "common-objects", ReadFile(sample / "field" / "common" / "common_objects.json"),
         2);
    Seed("ContentTablesFuzz", "encounter-palettes",
         ReadFile(sample / "field" / "common" / "encounter_palettes.json"), 3);
    Seed("ContentTablesFuzz", "captions", ReadFile(sample / "battle" / "captions.json"), 4);
    for (const fs::path& file : FilesEndingWith(sample / "battle" / "data", ".json"))
        Seed("ContentTablesFuzz", SeedName(sample, file), ReadFile(file), 5);
    Seed("ContentTablesFuzz", "condition-overlays", ReadFile(sample / "battle" / "condition_overlays.json"),
         6);
    Seed("ContentTablesFuzz", "unit-animations", ReadFile(sample / "battle" / "unit_animations.json"), 7);
    // The map catalogues as they are (their parts named in their groups), and each with its listed parts'
    // texts carried inline.
    for (const fs::path& file : FilesEndingWith(sample / "maps", "catalog.json")) {
        const std::string text = ReadFile(file);
        Seed("MapCatalogEntryFuzz", SeedName(sample, file), text);
        if (auto catalog = eng::Json::FromJson<game::MapCatalog>(text)) {
            for (game::MapCatalogEntry& entry : catalog->entries)
                for (auto* parts :
                     {&entry.subObjectMaps, &entry.recordParts, &entry.routineParts, &entry.lazyParts})
                    for (game::MapPartRef& part : *parts)
                        for (const fs::path& found : FilesEndingWith(file.parent_path(), ".json"))
                            if (found.stem() == part.assetName)
                                part.text = ReadFile(found);
            Seed("MapCatalogEntryFuzz", SeedName(sample, file) + "-inline", eng::Json::ToJson(*catalog));
        }
    }
}

// Steps the game until `done` or the frames run out.
bool RunUntil(eng::EngineHost& host, const std::function<bool()>& done, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        if (done())
            return true;
        host.RunFrame();
    }
    return done();
}

// A flag list without its clear flags after the last set one, four kept at least: a reader that pads its
// flag lists with clear ones reaches no more code with a thousand than with four.
void DropTrailing(Json::array_t& flags, const Json& clear) {
    while (flags.size() > 4 && flags.back() == clear)
        flags.pop_back();
}

// A slot cut to what its readers need to reach their code: each party member keeps two of its slot tables
// (a member's eight are written five JSON levels deep, every quote escaped at each level, and were six of the
// slot's seventeen kilobytes; two reach what eight reach, the list growing past its first), and the field
// location's pool flags end after the last set one (the reader pads them with clear ones, as the system
// file's flags). The record is left as it was when one of its texts does not read.
game::SaveSlotRecord ShortenedSlot(const game::SaveSlotRecord& slot) {
    using Texts = game::JsonList<std::string>;
    auto user = eng::Json::FromJson<game::UserRecord>(slot.userData);
    if (!user)
        return slot;
    std::vector<std::string> members = Texts::FromText(user->charactersText);
    for (std::string& member : members) {
        auto block = eng::Json::FromJson<game::CharacterSaveBlock>(member);
        if (!block)
            return slot;
        std::vector<std::string> tables = Texts::FromText(block->SlotTablesJson);
        if (tables.size() > 2) {
            tables.resize(2);
            block->SlotTablesJson = Texts::ToText(std::move(tables));
        }
        member = eng::Json::ToJson(*block);
    }
    user->charactersText = Texts::ToText(std::move(members));
    game::SaveSlotRecord cut = slot;
    cut.userData = eng::Json::ToJson(*user);
    if (!slot.fieldLocation.empty()) {
        Json location = Json::parse(slot.fieldLocation);
        DropTrailing(location.at("poolFlags").get_ref<Json::array_t&>(), 0);
        cut.fieldLocation = location.dump();
    }
    return cut;
}

bool SeedWrittenFiles(eng::EngineHost& host) {
    game::BootScenes::RegisterAll();
    host.Boot(game::BootScenes::kFirstScene);
    host.RunFrames(300);
    const eng::Ref<game::MainThreadDispatcher> dispatcher = game::MainThreadDispatcher::Instance();
    if (!dispatcher) {
        std::cerr << "kestrel_fuzz_seeds: start-up did not get far enough to save\n";
        return false;
    }
    // A party of one: each member adds some 6 KB to a slot's text, every byte of which its readers pay for.
    game::SaveRoundTrip::EnsureParty(1);
    game::SaveRoundTripResult result;
    dispatcher->StartCoroutine(game::SaveRoundTrip::Run(1, result));
    if (!RunUntil(
            host, [&] { return result.finished; }, 600) ||
        !result.loaded) {
        std::cerr << "kestrel_fuzz_seeds: the save round trip did not finish\n";
        return false;
    }
    game::OptionsFile::Instance().Save();
    game::SystemDataStore::Instance().Record().counters[3] = 12;
    game::SystemDataStore::Instance().Save();
    eng::PlayerPrefs::SetInt("volume", 8);
    eng::PlayerPrefs::SetFloat("speed", 1.5f);
    eng::PlayerPrefs::SetString("notice", "seen");
    eng::PlayerPrefs::Save();

    const std::string folder = game::SaveManager::GetSaveDirectory();
    const std::string password = game::StoredFileSecrets::Password();
    const std::string salt = game::StoredFileSecrets::Salt();
    const int iterations = game::StoredFileSecrets::Iterations();
    // Every stored file, whole and at each stage of its decoding.
    const auto decode = [&](const std::string& name) {
        std::string stored = ReadFile(folder + game::SaveFileCodec::HashName(name + ".ksav"));
        if (stored.starts_with("\xEF\xBB\xBF"))
            stored.erase(0, 3);
        Seed("SaveDecoderFuzz", name + "-stored", stored, 0);
        Seed("SaveDecoderFuzz", name + "-base64", stored, 2);
        if (name.starts_with("slot") && name != "slotindex")
            Seed("SaveDecoderFuzz", name + "-cloud-copy", stored, 3);
        const auto cipherText = game::Base64::Decode(stored);
        const auto deflated = game::FileCipher::Decrypt(cipherText, password, salt, iterations, 256, 256);
        Seed("SaveDecoderFuzz", name + "-deflated", AsString(deflated), 1);
        return game::SaveFileCodec::DecryptText(stored, password, salt, iterations);
    };

    const auto saved = game::SaveSlotRecord::FromJson(decode("slot1"));
    if (!saved) {
        std::cerr << "kestrel_fuzz_seeds: slot 1 did not read back\n";
        return false;
    }
    game::SaveSlotRecord slot = ShortenedSlot(*saved);
    slot.BuildSummary();
    if (!slot.isValid) {
        std::cerr << "kestrel_fuzz_seeds: slot 1 cut short does not read: " << slot.readError << "\n";
        return false;
    }
    const std::string slotText = slot.ToJson();
    Seed("SlotRestoreFuzz", "slot1", slotText);
    Seed("JsonMappingFuzz", "slot1", slotText, kSlotRecord);
    // Slots that once half-applied a load: an inner list cut short, and no script-variable text at all.
    game::SaveSlotRecord damaged = slot;
    if (auto user = eng::Json::FromJson<game::UserRecord>(slot.userData)) {
        user->itemsAText = R"({"items":[1,)";
        damaged.userData = eng::Json::ToJson(*user);
        Seed("SlotRestoreFuzz", "slot1-cut-item-list", damaged.ToJson());
        Seed("UserDataRestoreFuzz", "slot1-cut-item-list", damaged.userData, 2);
    }
    damaged = slot;
    damaged.scriptVariables.clear();
    Seed("SlotRestoreFuzz", "slot1-no-script-variables", damaged.ToJson());
    Seed("UserDataRestoreFuzz", "slot1-at-once", slot.userData, 0);
    Seed("UserDataRestoreFuzz", "slot1-stepped-save-flag", slot.userData, 3);
    Seed("JsonMappingFuzz", "user-data", slot.userData, kUserRecord);
    Seed("JsonMappingFuzz", "user-settings", slot.settingsData, kUserSettings);
    Seed("ScriptVariablesFuzz", "slot1", slot.scriptVariables);
    Seed("JsonMappingFuzz", "script-variables", slot.scriptVariables, kScriptVariables);
    Seed("TimeStampFuzz", "slot1", slot.timeStamp);
    int character = 0;
    for (const auto& owned : game::UserDataManager::Instance().Characters()) {
        const std::string text = owned->ToJson();
        Seed("CharacterRestoreFuzz", "character" + std::to_string(++character), text, 0);
        Seed("JsonMappingFuzz", "character" + std::to_string(character), text, kCharacterBlock);
    }

    Seed("SlotIndexFuzz", "slotindex", decode("slotindex"));
    const std::string options = decode("options");
    Seed("OptionsFileFuzz", "options", options);
    Seed("JsonMappingFuzz", "options", options, kOptions);
    // The system files with their flag lists cut after the last set flag (the reader pads them with clear
    // ones): a thousand clear flags are 6 KB to read and reach no more code than four.
    const auto shortFlags = [](const std::string& text) {
        Json record = Json::parse(text);
        Json flags = Json::parse(record.at("flagsText").get<std::string>());
        DropTrailing(flags.at("items").get_ref<Json::array_t&>(), false);
        record["flagsText"] = flags.dump();
        return record.dump();
    };
    const std::string system = decode("system");
    Seed("SystemDataFuzz", "system", shortFlags(system));
    // The copy each write keeps of the file's contents before it; the same form as the file.
    Seed("SystemDataFuzz", "system-previous", shortFlags(decode("system.previous")));
    Seed("SystemDataFuzz", "system-cloud",
         AsString(game::SystemDataStore::ToCloudBytes(game::SystemDataStore::Instance().GetRecord())));
    Seed("JsonMappingFuzz", "system", shortFlags(system), kSystemRecord);
    // A cloud container holding slot 1 and the system data, and one holding nothing.
    std::map<std::string, std::vector<std::uint8_t>> containers;
    std::map<std::string, std::int64_t> times;
    game::SystemRecord systemRecord = game::SystemDataStore::Instance().GetRecord();
    game::SaveSlotRecord cloudSlot = slot;
    cloudSlot.BuildSummary();
    cloudSlot.isValid = true;
    game::CloudSyncContext::BuildContainer("seed", {cloudSlot}, nullptr, nullptr, &systemRecord, containers,
                                           times);
    game::CloudSyncContext::BuildContainer("empty", {}, nullptr, nullptr, nullptr, containers, times);
    for (const auto& [name, bytes] : containers)
        Seed("CloudContainerFuzz", name, AsString(bytes));
    game::CloudGenerationInfo generation;
    generation.nextName = game::CloudGenerationInfo::Token("seed");
    Seed("CloudGenerationFuzz", "generation", AsString(game::CloudGenerationInfo::ToBytes(generation)));
    Seed("PlayerPrefsFuzz", "prefs", ReadFile(host.engine().prefs().file()));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: kestrel_fuzz_seeds OUT_DIR\n";
        return 2;
    }
    out = argv[1];
    const fs::path sample = fs::path(KESTREL_SOURCE_DIR) / "data" / "sample";
    SeedSampleData(sample);
    bool ok = false;
    {
        eng::EngineConfig config;
        config.dataRoot = sample;
        eng::EngineHost host(config);
        ok = SeedWrittenFiles(host);
    }
    std::cout << "kestrel_fuzz_seeds: " << written << " seeds in " << out.string() << '\n';
    return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
