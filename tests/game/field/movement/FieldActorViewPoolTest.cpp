/*
 * Creates actor views from one prefab and checks where they are placed, when they are shared, how
 * long they live and which of them are shown. A pool needs Init with the prefab and a parent, then
 * a source for each name, before Create can make a view. Two separate things speak for a view: its
 * count of users decides when it is destroyed, and registered displays that carry its id decide
 * whether a refresh shows it.
 */
#include "game/field/movement/FieldActorViewPool.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetStore.h"
#include "engine/assets/PrefabCatalog.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "game/system/input/ObjectGroupRegistry.h"
#include "support/EngineTest.h"

namespace {

using game::FieldActorView;
using game::FieldActorViewPool;

// The view prefab: a FieldActorView with its camera.
class FieldActorViewPoolTest : public EngineTest {
protected:
    FieldActorViewPoolTest() {
        // The catalog outlives a single fixture, so the prefab is registered only by the first
        // test that finds it missing.
        if (!eng::PrefabCatalog::Contains(kPrefab))
            eng::PrefabCatalog::Register(kPrefab, [](eng::GameObject* root) {
                root->AddComponent<FieldActorView>();
                auto* camera = root->AddComponent<eng::Camera>();
                camera->orthographic = true;
                camera->orthographicSize = 5.0f;
            });
        eng::GameObject* parent = eng::GameObject::Create("Builder");
        pool.Init(engine().assets().LoadPrefab(kPrefab), parent->transform());
        pool.RegisterSource("hero", eng::TextAsset::Create("hero", "model"));
        pool.RegisterSource("boat", eng::TextAsset::Create("boat", "model"));
    }
    static constexpr const char* kPrefab = "field/actor_view";
    FieldActorViewPool pool;
};

TEST_F(FieldActorViewPoolTest, ViewsStackUpwardsWithAGapBetweenWhatTheirCamerasSee) {
    FieldActorView* first = pool.Create("hero", false, 0, 0);
    EXPECT_EQ(first->transform()->localPosition().y, 5.0f) << "the prefab camera's own size";
    EXPECT_EQ(first->transform()->parent(), pool.GetRoot());

    // A second pool, because a view already made in the first would push the next ones further up.
    FieldActorViewPool stacked;
    eng::GameObject* parent = eng::GameObject::Create("Builder2");
    stacked.Init(engine().assets().LoadPrefab(kPrefab), parent->transform());
    stacked.RegisterSource("hero", eng::TextAsset::Create("hero", "model"));
    // Sizes 32 and 48: the second sits at 32 + 32 + 100 + 48. Views are copies of the loaded prefab as it
    // is when each is made.
    eng::Camera* prefabCamera = engine().assets().LoadPrefab(kPrefab)->GetComponent<eng::Camera>();
    // This changes the loaded prefab itself, so it has to come before the Create that should see
    // the new size.
    prefabCamera->orthographicSize = 32.0f;
    FieldActorView* a = stacked.Create("hero", false, 0, 0);
    prefabCamera->orthographicSize = 48.0f;
    FieldActorView* b = stacked.Create("hero", false, 0, 0);
    EXPECT_TRUE(a->GetCamera()->orthographic);
    EXPECT_EQ(a->transform()->localPosition().y, 32.0f);
    // A camera sees its size above and below its centre. The first view covers 0 to 64, the gap
    // reaches to 164, and the second view's centre lies 48 above that, at 212.
    EXPECT_EQ(b->transform()->localPosition().y, 212.0f);
    EXPECT_THROW(stacked.Create("ship", false, 0, 0), eng::KeyNotFoundException);
    EXPECT_THROW(stacked.RegisterSource("hero", nullptr), eng::ArgumentException);
}

// Sharing goes by the flag as well as the name: asking for "hero" without it makes a view of its
// own.
TEST_F(FieldActorViewPoolTest, ASharedViewIsMadeOncePerKeyAndLivesWhileItHasUsers) {
    FieldActorView* shared = pool.Create("hero", true, 0, 0);
    const int counter = pool.GetIdCounter();
    EXPECT_EQ(pool.Create("hero", true, 0, 0), shared);
    EXPECT_EQ(pool.GetIdCounter(), counter) << "no id is spent on the shared view";
    EXPECT_NE(pool.Create("hero", false, 0, 0), shared);

    // Create itself counts no user: after two are added and one is removed, the count is 1.
    shared->AddUser();
    shared->AddUser();
    const eng::Ref<eng::GameObject> object(shared->gameObject());
    shared->RemoveUser();
    Frames(1);
    EXPECT_TRUE(object) << "one user is left";
    EXPECT_EQ(pool.GetRefCount(shared->id), 1);
    // The id is read while the view still exists, because removing the last user destroys it.
    const int id = shared->id;
    shared->RemoveUser();
    Frames(1);
    EXPECT_FALSE(object);
    EXPECT_THROW(pool.GetView(id), eng::KeyNotFoundException);

    // Cleared so that the two errors counted below come from these two calls. With an unknown id,
    // Release and AddRef log an error and return, whereas GetView throws.
    console().Clear();
    pool.Release(id);
    pool.AddRef(77);
    EXPECT_EQ(console().Count(eng::LogType::Error, "FieldActorViewPool"), 2u);
    EXPECT_EQ(pool.GetRefCount(77), 1) << "an unknown id starts at 0 and counts the reference";
}

TEST_F(FieldActorViewPoolTest, RefreshShowsTheViewsInUseAndHidesTheRestUnlessAskedToKeepThem) {
    FieldActorView* used = pool.Create("hero", false, 0, 0);
    FieldActorView* idle = pool.Create("boat", false, 0, 0);
    auto* display = eng::GameObject::Create("Npc")->AddComponent<game::ActorViewDisplay>();
    // The display marks the view as in use by its id. It is found through the registry, so it has
    // to be registered before the refresh.
    display->viewId = used->id;
    game::ObjectGroupRegistry::Instance().Register(display);
    // Hidden first, so that the refresh has to show it again rather than find it already active.
    used->Hide();
    pool.RefreshVisible(true);
    EXPECT_TRUE(used->gameObject()->activeSelf());
    EXPECT_TRUE(idle->gameObject()->activeSelf()) << "kept as it was";
    pool.RefreshVisible(false);
    EXPECT_FALSE(idle->gameObject()->activeSelf());

    const eng::Ref<eng::GameObject> usedObject(used->gameObject());
    // Dispose destroys views that are still in use as well as idle ones, so no view pointer may be
    // followed after it.
    pool.Dispose();
    Frames(1);
    EXPECT_FALSE(usedObject);
    EXPECT_EQ(pool.ViewCount(), 0u);
}

}  // namespace
