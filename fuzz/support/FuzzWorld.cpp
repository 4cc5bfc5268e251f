#include "support/FuzzWorld.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <unistd.h>

#include "engine/core/Console.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThreadContext.h"
#include "game/data/master/FormationEntry.h"
#include "game/data/master/MasterData.h"
#include "game/state/save/SaveManager.h"
#include "game/state/save/UserDataRestore.h"
#include "game/state/script/ScriptVariables.h"
#include "game/state/userdata/UserDataFields.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/state/userdata/UserRecord.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/assets/RegistryTable.h"

namespace fuzz {

namespace {

std::filesystem::path SampleData() {
    return std::filesystem::path(KESTREL_SOURCE_DIR) / "data" / "sample";
}

eng::EngineConfig Config() {
    eng::EngineConfig config;
    config.dataRoot = SampleData();
    // What the readers write (a save a script asks for, the options...) goes to memory too.
    config.persistentRoot = ScratchFolder() / "persistent";
    std::filesystem::create_directories(config.persistentRoot);
    return config;
}

// The store as its user-data text carries it, short of writing that text: the record's values and the text
// of each list, field for field what UserDataManager::ToJson writes. Compared in place of the whole text,
// they tell the same without the writing (which escapes every list's text once more), and the store's own
// record is left as it was.
game::UserRecord SavedForm(game::UserDataManager& store) {
    game::UserRecord record = store.Record().Clone();
    game::UserDataFields::Write(store, record);
    return record;
}

// Whether the two records hold the same values, field for field; with `skip`, the fields it marks (by their
// place in the FIELDS list) are left out.
bool SameFields(const game::UserRecord& a, const game::UserRecord& b,
                const std::vector<bool>* skip = nullptr) {
    std::vector<const void*> fields;
    VisitFields(a, [&fields](const char*, const auto& field) { fields.push_back(&field); });
    std::size_t index = 0;
    bool same = true;
    VisitFields(b, [&](const char*, const auto& field) {
        using Field = std::remove_cvref_t<decltype(field)>;
        const bool skipped = skip != nullptr && (*skip)[index];
        same = same && (skipped || *static_cast<const Field*>(fields[index]) == field);
        ++index;
    });
    return same;
}

// A new game's lists, for comparing a store with it without writing the lists' texts: the formation, the
// formations by id and the switches as their values; every other list a user-data text carries is empty in
// a new game (when one is not, or the user data carries a list not named here, `usable` is false and every
// comparison writes the texts).
struct NewGameLists {
    bool usable = false;
    std::vector<game::FormationEntryData> formation;
    std::map<std::int32_t, std::vector<game::FormationEntryData>> formations;
    std::map<std::int32_t, bool> switches;
    // By place in the FIELDS list of UserRecord: the fields that carry a list's text.
    std::vector<bool> listFields;
};

// Whether the store's lists other than the three NewGameLists keeps are all empty.
bool OtherListsEmpty(game::UserDataManager& store) {
    return store.KnownJobs().empty() && store.StoredItemsA().empty() && store.StoredItemsB().empty() &&
           store.StoredItemsC().empty() && store.UniqueIdsA().empty() && store.Characters().empty() &&
           store.FieldObjects().empty() && store.IntListB().empty() && store.HeldAbilityItemIds().empty() &&
           store.IntListA().empty() && store.KnownAbilityIds().empty();
}
// The lists OtherListsEmpty and NewGameLists name together: every list of UserDataFields' table.
constexpr std::size_t kNamedLists = 14;

// The entries' values; none when an entry is missing (writing its text would refuse it).
std::optional<std::vector<game::FormationEntryData>> EntryValues(
    const game::UserDataManager::EntryList& entries) {
    std::vector<game::FormationEntryData> values;
    for (const game::UserDataManager::EntryPtr& entry : entries) {
        if (entry == nullptr)
            return std::nullopt;
        values.push_back(entry->GetData());
    }
    return values;
}

NewGameLists TakeNewGameLists(game::UserDataManager& store) {
    NewGameLists lists;
    const std::vector<std::string> keys = game::UserDataFields::ListKeys();
    VisitFields(store.Record(), [&](const char* name, const auto&) {
        lists.listFields.push_back(std::find(keys.begin(), keys.end(), name) != keys.end());
    });
    std::optional<std::vector<game::FormationEntryData>> formation = EntryValues(store.Formation());
    if (keys.size() != kNamedLists || !OtherListsEmpty(store) || !formation)
        return lists;
    lists.formation = std::move(*formation);
    for (const auto& [id, entries] : store.FormationsById()) {
        std::optional<std::vector<game::FormationEntryData>> values = EntryValues(entries);
        if (!values)
            return lists;
        lists.formations.emplace(id, std::move(*values));
    }
    lists.switches = store.Switches();
    lists.usable = true;
    return lists;
}

// Whether the store's lists hold a new game's values, so that their texts are a new game's too. False says
// only that this comparison cannot tell.
bool SameAsNewGamesLists(game::UserDataManager& store, const NewGameLists& lists) {
    if (!lists.usable || !OtherListsEmpty(store) || store.Switches() != lists.switches ||
        EntryValues(store.Formation()) != lists.formation ||
        store.FormationsById().size() != lists.formations.size())
        return false;
    for (const auto& [id, entries] : store.FormationsById()) {
        const auto kept = lists.formations.find(id);
        if (kept == lists.formations.end() || EntryValues(entries) != kept->second)
            return false;
    }
    return true;
}

// A new game's store as the world makes it for every input; taken by Game() before its first input.
const game::UserRecord& NewGameForm() {
    // Kept until exit on purpose: reachable, so the leak check does not count it.
    static const game::UserRecord* form = new game::UserRecord(SavedForm(game::UserDataManager::Instance()));
    return *form;
}

// The lists of the same store, taken with it.
const NewGameLists& NewGameListValues() {
    // Kept until exit on purpose: reachable, so the leak check does not count it.
    static const NewGameLists* lists = new NewGameLists(TakeNewGameLists(game::UserDataManager::Instance()));
    return *lists;
}

[[noreturn]] void SetUpFailed(const std::string& what) {
    std::cerr << "fuzz: the harness world did not set up: " << what << '\n';
    std::abort();
}

}  // namespace

const std::filesystem::path& ScratchFolder() {
    // Kept until exit on purpose (reachable, so the leak check does not count it) and removed then.
    static const std::filesystem::path* folder = [] {
        std::error_code error;
        const std::filesystem::path memory = "/dev/shm";
        auto* path = new std::filesystem::path(
            (std::filesystem::is_directory(memory, error) ? memory : std::filesystem::temp_directory_path()) /
            ("kestrel-fuzz-" + std::to_string(::getpid())));
        std::filesystem::create_directories(*path);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(ScratchFolder(), ignored);
        });
        return path;
    }();
    return *folder;
}

void WriteFile(const std::filesystem::path& file, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

FuzzWorld::FuzzWorld() : host_(Config()) {}

FuzzWorld& FuzzWorld::Engine() {
    // Kept until exit on purpose: reachable, so the leak check does not count it.
    static FuzzWorld* world = [] {
        auto* made = new FuzzWorld();
        made->host_.engine().console().Clear();
        return made;
    }();
    return *world;
}

FuzzWorld& FuzzWorld::Game() {
    FuzzWorld& world = Engine();
    if (!world.game_) {
        world.LoadGame();
        world.game_ = true;
        world.EndInput();
        NewGameForm();
        NewGameListValues();
    }
    return world;
}

bool FuzzWorld::StoreIsNewGames() const {
    game::UserDataManager& store = game::UserDataManager::Instance();
    // Most inputs leave the lists as a new game has them: compared by their values, their texts need no
    // writing (a fifth of the slot restore's time went to writing them).
    const NewGameLists& lists = NewGameListValues();
    if (SameAsNewGamesLists(store, lists))
        return SameFields(store.Record(), NewGameForm(), &lists.listFields);
    return SameFields(SavedForm(store), NewGameForm());
}

void FuzzWorld::LoadGame() {
    eng::GameObject* managers = eng::GameObject::Create("Managers");
    managers->AddComponent<game::AssetLoader>();
    game::MasterData* data = managers->AddComponent<game::MasterData>();
    std::ifstream in(SampleData() / "registry.json", std::ios::binary);
    const std::string registry((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    game::ObjectRegistry::Instance().SetStore(game::RegistryTable::Parse(registry));
    data->Initialize();
    eng::Coroutine routine = data->StartCoroutine(data->LoadRoutine());
    if (!host_.RunUntil([&] { return routine.IsFinished(); }, 60) || !data->IsLoaded())
        SetUpFailed("the sample master data did not load");
    game::UserDataManager::Instance().Clear();
    game::UserDataRestore::Install();
    for (auto step = game::SaveManager::Instance().LoadAll(); step.MoveNext();)
        eng::MainThreadContext::Current().Drain();
}

void FuzzWorld::EndInput(bool resetStore) {
    // A frame's end frees the objects destroyed during it, and only it: without one, what an input built
    // and destroyed would be freed by a later input.
    host_.RunFrame();
    host_.engine().console().Clear();
    if (game_) {
        if (resetStore) {
            // A new game's store, as start-up leaves it: a clear alone keeps the location keys, the ids
            // lists show and the settings record, which a restore sets.
            game::UserDataManager& store = game::UserDataManager::Instance();
            store = game::UserDataManager();
            store.Clear();
        }
        game::ScriptVariables::Instance().Clear();
    }
}

InputScope::InputScope(FuzzWorld& world, MadeObjects made) : world_(world) {
    if (made == MadeObjects::Destroy) {
        lastKeptId_ = 0;
        world_.host().engine().ForEachLiveObject(
            [&](const eng::Object* object) { lastKeptId_ = std::max(lastKeptId_, object->GetInstanceID()); });
    }
}

InputScope::~InputScope() {
    if (lastKeptId_ >= 0) {
        // The topmost objects the input made: at a scene's root or under an object kept from before. The
        // frame EndInput runs frees them, and their children with them.
        std::vector<eng::GameObject*> made;
        world_.host().engine().ForEachLiveObject([&](eng::Object* object) {
            auto* gameObject = dynamic_cast<eng::GameObject*>(object);
            if (gameObject == nullptr || gameObject->GetInstanceID() <= lastKeptId_ ||
                gameObject->lifeState() != eng::Object::LifeState::Alive)
                return;
            const eng::Transform* parent = gameObject->transform()->parent();
            if (parent == nullptr || parent->gameObject()->GetInstanceID() <= lastKeptId_)
                made.push_back(gameObject);
        });
        for (eng::GameObject* gameObject : made)
            eng::Object::Destroy(gameObject);
    }
    world_.EndInput(!storeShownUnchanged_);
}

}  // namespace fuzz
