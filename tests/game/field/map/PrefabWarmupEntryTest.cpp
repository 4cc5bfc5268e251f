/*
 * Runs a warm-up entry's tasks against a registry with one prefab that loads and one address that
 * does not. The fixture registers the prefab, fills the store and creates the loader; RunTasks
 * then drives the tasks to their end. A probe component counts wake-ups in a global, which shows
 * how many copies were made even after they are destroyed. The tests then look at what the entry
 * still holds: its holder object stays, while handle and request must be gone.
 */
#include "game/field/map/PrefabWarmupEntry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"
#include "game/field/map/MapPrefabNames.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/tasks/ITask.h"
#include "support/EngineTest.h"

namespace {

using game::PrefabWarmupEntry;

// A global because the probes are gone by the time a test looks; the fixture's constructor sets it
// to 0 so that counts do not add up across tests.
int awakened = 0;

class WarmupProbe : public eng::MonoBehaviour {
public:
    void Awake() override { ++awakened; }
    std::string TypeName() const override { return "WarmupProbe"; }
};

// "field_prefabs" holds a prefab whose copies count their wake-ups; "field_map" names an address that does
// not load.
class PrefabWarmupEntryTest : public EngineTest {
protected:
    PrefabWarmupEntryTest() {
        awakened = 0;
        eng::PrefabCatalog::Register("field/test/warmup",
                                     [](eng::GameObject* root) { root->AddComponent<WarmupProbe>(); });
        auto store = std::make_unique<game::RegistryStore>();
        store->AddGroup("field_prefabs").Add(game::MapPrefabNames::Get("field_prefabs"), "field/test/warmup");
        store->AddGroup("field_map").Add(game::MapPrefabNames::Get("field_map"), "field/test/nowhere");
        game::ObjectRegistry::Instance().SetStore(std::move(store));
        eng::GameObject::Create("Loader")->AddComponent<game::AssetLoader>();
        parent = eng::GameObject::Create("Parent");
        // Away from the origin on purpose: a holder that kept its world position at the origin
        // when parented would have the local position (-5, -6, -7), not the (0, 0, 0) expected
        // below.
        parent->transform()->set_localPosition(eng::Vector3(5.0f, 6.0f, 7.0f));
    }

    // Starts the entry's tasks and steps them (polling the entry as its owner does) until done.
    bool RunTasks(PrefabWarmupEntry& entry, const std::string& key) {
        // Each step polls the entry before it updates the task, so the task sees the request's
        // newest state. The limit of 60 makes a task that does not finish return false instead of
        // hanging the test, and End runs in both cases.
        game::TaskPtr task = entry.BuildTasks(key);
        task->Start();
        const bool done = host.RunUntil(
            [&] {
                entry.Poll();
                task->Update();
                return task->IsDone();
            },
            60);
        task->End();
        return done;
    }

    eng::GameObject* parent = nullptr;
};

TEST_F(PrefabWarmupEntryTest, OneCopyIsMadeAndDestroyedAndTheHandleReleased) {
    // The tag is read back with any_cast<std::string>, which needs the exact type, so a
    // std::string is passed and not a bare literal.
    PrefabWarmupEntry entry(parent->transform(), std::string("owner"));
    ASSERT_TRUE(RunTasks(entry, "field_prefabs"));

    ASSERT_NE(entry.holder.get(), nullptr);
    EXPECT_EQ(entry.holder->transform()->parent(), parent->transform());
    EXPECT_EQ(entry.holder->transform()->localPosition(), eng::Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(awakened, 1) << "one copy woke";
    EXPECT_EQ(entry.holder->transform()->childCount(), 0) << "and was destroyed at once";
    EXPECT_EQ(entry.handle, nullptr);
    EXPECT_EQ(entry.request, nullptr);
    EXPECT_EQ(std::any_cast<std::string>(entry.tag), "owner");
    EXPECT_EQ(console().Count(eng::LogType::Error), 0u);
}

TEST_F(PrefabWarmupEntryTest, APrefabThatDoesNotLoadWritesOneErrorAndCleansUp) {
    PrefabWarmupEntry entry(parent->transform(), {});
    // A failed load still lets the tasks finish: RunTasks returns true, and the failure shows in
    // the console alone.
    ASSERT_TRUE(RunTasks(entry, "field_map"));
    EXPECT_EQ(awakened, 0);
    EXPECT_EQ(console().Count(eng::LogType::Error, "PrefabWarmupEntry: no prefab was loaded"), 1u);
    EXPECT_EQ(entry.handle, nullptr);
    EXPECT_EQ(entry.request, nullptr);
}

TEST_F(PrefabWarmupEntryTest, StartLoadRefusesArgumentsThatAreNotTexts) {
    PrefabWarmupEntry entry(parent->transform(), {});
    // The second argument is an int. The request is still idle after the throw, so the arguments
    // are checked before the load begins.
    game::ActionTaskWithArgs::Args args{std::string("field_prefabs"), 3};
    EXPECT_THROW(entry.StartLoad(args), eng::InvalidCastException);
    EXPECT_EQ(entry.request->state, game::AssetLoadRequest::kIdle);
    EXPECT_THROW(entry.BuildTasks("no_such_group"), eng::KeyNotFoundException);

    entry.Release();
    EXPECT_EQ(entry.parent.get(), nullptr);
    EXPECT_EQ(entry.request, nullptr);
    entry.Poll();  // nothing left to poll
}

}  // namespace
