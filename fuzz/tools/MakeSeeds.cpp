// Writes the harnesses' seed corpora: the bundled sample data as it is, and the files the game writes,
// made by running the game's own pieces (start-up, a party saved to a slot and loaded back, the options,
// the system data and the player preferences), then taken apart into the texts each reader reads.
//
//     kestrel_fuzz_seeds OUT_DIR      -> OUT_DIR/<Harness>/<seed>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <zlib.h>

#include "engine/core/EngineHost.h"
#include "engine/json/JsonMapping.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/app/BootScenes.h"
#include "game/app/SaveRoundTrip.h"
#include "game/data/master/MasterTableCatalogue.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/save/OptionsFile.h"
#include "game/state/save/SaveManager.h"
#include "game/state/save/SaveSlotRecord.h"
#include "game/state/save/SystemDataStore.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/state/userdata/UserRecord.h"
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
        for (const auto& entry : fs::directory_iterator(language.path()))
            Seed("MessageTableFuzz", language.path().filename().string() + "-" + entry.path().stem().string(),
                 ReadFile(entry.path()));
    Seed("RegistryTableFuzz", "registry", ReadFile(sample / "registry.json"));
    for (const auto& entry : fs::directory_iterator(sample / "sound")) {
        const std::string name = entry.path().filename().string();
        if (name.ends_with(".bank"))
            Seed("SoundBankFuzz", name, ReadFile(entry.path()));
        else
            Seed("SoundConfigurationFuzz", name, ReadFile(entry.path()));
    }
    for (const auto& entry : fs::directory_iterator(sample / "opening"))
        Seed("OpeningFuzz", entry.path().stem().string(), ReadFile(entry.path()));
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
    Seed("NameMapTableFuzz", "name_map", ReadFile(sample / "ui" / "name_map.json"));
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
    // Inputs that once hurt: a message line of an open brace and 30,000 letters (it overflowed the stack)
    // and a stored payload of zeros that inflates past the 64 MiB cap.
    Seed("MessageTableFuzz", "long-open-brace", "key\t{" + std::string(30000, 'a') + "\r\n");
    Seed("SaveDecoderFuzz", "inflates-past-the-cap", AsString(ZeroBomb(65)), 1);
    // The host's input script has no sample file; these are the commands its README lists.
    Seed("InputScriptFuzz", "every-command",
         "# every command once\n"
         "tap Return 30\nhold DownArrow 40 52\npad South 1 90 92\nstick LeftStick 0.5 -1 10 20\n"
         "plug 5\nunplug 95\nmouse 100 200 12\nwheel -1 13\njoysticks 14 \"Pad One\" \"\"\n");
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

bool SeedWrittenFiles(eng::EngineHost& host) {
    game::BootScenes::RegisterAll();
    host.Boot(game::BootScenes::kFirstScene);
    host.RunFrames(300);
    const eng::Ref<game::MainThreadDispatcher> dispatcher = game::MainThreadDispatcher::Instance();
    if (!dispatcher) {
        std::cerr << "kestrel_fuzz_seeds: start-up did not get far enough to save\n";
        return false;
    }
    game::SaveRoundTrip::EnsureParty(4);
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

    const std::string slotText = decode("slot1");
    Seed("SlotRestoreFuzz", "slot1", slotText);
    Seed("JsonMappingFuzz", "slot1", slotText, kSlotRecord);
    const auto slot = game::SaveSlotRecord::FromJson(slotText);
    if (!slot) {
        std::cerr << "kestrel_fuzz_seeds: slot 1 did not read back\n";
        return false;
    }
    // Slots that once half-applied a load: an inner list cut short, and no script-variable text at all.
    game::SaveSlotRecord damaged = *slot;
    if (auto user = eng::Json::FromJson<game::UserRecord>(slot->userData)) {
        user->itemsAText = R"({"items":[1,)";
        damaged.userData = eng::Json::ToJson(*user);
        Seed("SlotRestoreFuzz", "slot1-cut-item-list", damaged.ToJson());
        Seed("UserDataRestoreFuzz", "slot1-cut-item-list", damaged.userData, 2);
    }
    damaged = *slot;
    damaged.scriptVariables.clear();
    Seed("SlotRestoreFuzz", "slot1-no-script-variables", damaged.ToJson());
    Seed("UserDataRestoreFuzz", "slot1-at-once", slot->userData, 0);
    Seed("UserDataRestoreFuzz", "slot1-stepped-save-flag", slot->userData, 3);
    Seed("JsonMappingFuzz", "user-data", slot->userData, kUserRecord);
    Seed("JsonMappingFuzz", "user-settings", slot->settingsData, kUserSettings);
    Seed("ScriptVariablesFuzz", "slot1", slot->scriptVariables);
    Seed("JsonMappingFuzz", "script-variables", slot->scriptVariables, kScriptVariables);
    Seed("TimeStampFuzz", "slot1", slot->timeStamp);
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
    const std::string system = decode("system");
    Seed("SystemDataFuzz", "system", system);
    // The copy each write keeps of the file's contents before it; the same form as the file.
    Seed("SystemDataFuzz", "system-previous", decode("system.previous"));
    Seed("SystemDataFuzz", "system-cloud",
         AsString(game::SystemDataStore::ToCloudBytes(game::SystemDataStore::Instance().GetRecord())));
    Seed("JsonMappingFuzz", "system", system, kSystemRecord);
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
