/*
 * Tests the factory that loads popup prefabs by C++ type, counts their users and creates parts
 * from them. A type is first tied to an asset name in the part table, then loaded through a
 * coroutine, and only then can Create clone it. The fixture sets up one type that loads and three
 * that fail in different ways, so success, failure and the start-up pass over the whole table can
 * be seen side by side. The last test turns to the result window host and to attaching children to
 * the overlay layer.
 */
#include "game/ui/managers/PrefabFactory.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/ui/managers/ResultWindowHost.h"
#include "game/ui/widgets/OverlayPanel.h"
#include "support/EngineTest.h"

namespace {

using game::PrefabFactory;

// The bodies are empty because the type itself is what counts: the factory's registry is keyed by
// typeid, so each case needs a class of its own.
class TestPopup : public game::OverlayPanel {};
class OtherPopup : public game::OverlayPanel {};
class MissingPopup : public game::OverlayPanel {};
class UnnamedPopup : public game::OverlayPanel {};

// The factory over a registry whose part group holds the test popup's prefab; the other popup's name points
// at nothing that loads, the missing one's is not in the registry, the unnamed one has an empty name.
class PrefabFactoryTest : public EngineTest {
protected:
    PrefabFactoryTest() {
        // The counter is static so that the builder can reach it without a capture; it outlives a
        // fixture and has to be reset for every test.
        builds = 0;
        eng::PrefabCatalog::Register("ui/parts/test_popup", [](eng::GameObject* root) {
            ++builds;
            root->AddComponent<TestPopup>();
        });
        auto store = std::make_unique<game::RegistryStore>();
        game::RegistryGroup& group = store->AddGroup(PrefabFactory::kAssetGroup);
        group.Add("test_popup", "ui/parts/test_popup");
        group.Add("other_popup", "ui/parts/nothing");
        game::ObjectRegistry::Instance().SetStore(std::move(store));
        loader = eng::GameObject::Create("Loader")->AddComponent<game::AssetLoader>();
        eng::GameObject* roots = eng::GameObject::CreateUI("UiRoots");
        factory = roots->AddComponent<PrefabFactory>();
        factory->Blocker = eng::GameObject::CreateUI("Blocker");
        factory->PanelLayer = eng::GameObject::CreateUI("PanelLayer");
        factory->OverlayLayer = eng::GameObject::CreateUI("OverlayLayer");
        factory->AddPartType<TestPopup>("test_popup");
        factory->AddPartType<OtherPopup>("other_popup");
        factory->AddPartType<MissingPopup>("missing_popup");
        factory->AddPartType<UnnamedPopup>("");
    }
    template <class T>
    bool RunLoad() {
        bool ended = false;
        // The lambda captures nothing and takes pointers as parameters. Parameters are copied into
        // the coroutine's frame, whereas captures would live in the temporary lambda, which is
        // gone once this statement ends and the routine is still waiting.
        factory->StartCoroutine([](PrefabFactory* f, bool* flag) -> eng::Routine {
            co_yield f->Load<T>();
            *flag = true;
        }(factory, &ended));
        // True means that the load ended, not that it worked; the failing types give true as well.
        return host.RunUntil([&] { return ended; }, 30);
    }
    bool LogHas(const std::string& text) {
        // Looks through all the entries the console holds, so a match may stem from an earlier
        // step of the same test.
        for (const auto& entry : console().entries())
            if (entry.text.find(text) != std::string::npos)
                return true;
        return false;
    }

    static inline int builds = 0;
    game::AssetLoader* loader = nullptr;
    PrefabFactory* factory = nullptr;
};

TEST_F(PrefabFactoryTest, LoadsAreCountedAndTheLastUnloadFreesThePrefab) {
    EXPECT_EQ(factory->Create<TestPopup>(), nullptr) << "before the load";
    EXPECT_TRUE(LogHas("PrefabFactory: no prefab is registered for"));
    ASSERT_TRUE(RunLoad<TestPopup>());
    ASSERT_TRUE(RunLoad<TestPopup>());
    const auto& entry = factory->registry().at(typeid(TestPopup));
    EXPECT_EQ(entry.referenceCount, 2);
    // Copied out because entry refers into the registry, and the last Unload erases that element.
    // The copy can still be asked afterwards whether the prefab lives.
    const eng::Ref<eng::GameObject> prefab = entry.prefab;

    factory->Unload<TestPopup>();
    EXPECT_EQ(factory->registry().at(typeid(TestPopup)).referenceCount, 1);
    factory->Unload<TestPopup>();
    EXPECT_FALSE(factory->registry().contains(typeid(TestPopup)));
    // The registry entry is gone at once, but the prefab itself is destroyed at the frame's end.
    Frames(1);
    EXPECT_FALSE(prefab) << "the prefab is freed";
    // One Unload too many, on a type that is no longer registered, has to do nothing.
    factory->Unload<TestPopup>();
    EXPECT_TRUE(factory->registry().empty());
}

TEST_F(PrefabFactoryTest, CreatedPartsAreInactiveUnderThePanelLayerAndShareTheBlocker) {
    ASSERT_TRUE(RunLoad<TestPopup>());
    TestPopup* first = factory->Create<TestPopup>();
    TestPopup* second = factory->Create<TestPopup>();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    for (TestPopup* part : {first, second}) {
        EXPECT_FALSE(part->gameObject()->activeSelf());
        EXPECT_EQ(part->transform()->parent(), factory->PanelLayer->transform());
        // All parts share the factory's one blocker object and have no copies of it, so showing or
        // closing a part changes it for the others too.
        EXPECT_EQ(part->panelContent(), factory->Blocker.get());
    }

    // Shown with the blocker; closed, it goes and the blocker hides.
    first->ShowAndLock();
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_TRUE(factory->Blocker->activeSelf());
    // A Ref tests false once its object is destroyed, so it can be asked after the frame, when the
    // raw pointer must no longer be used.
    const eng::Ref<TestPopup> kept = first;
    first->HideAndDestroy();
    EXPECT_FALSE(factory->Blocker->activeSelf());
    Frames(1);
    EXPECT_FALSE(kept);
    // A part never shown is not destroyed by a close.
    const eng::Ref<TestPopup> unshown = second;
    second->HideAndDestroy();
    Frames(1);
    EXPECT_TRUE(unshown);
}

TEST_F(PrefabFactoryTest, AnAssetAlreadyLoadedRegistersInTheFirstStep) {
    loader->TryLoadByName<eng::GameObject>(PrefabFactory::kAssetGroup, "test_popup", false);
    // Gives the loader time to finish, so that the factory's own load finds the asset ready.
    Frames(2);
    eng::Routine load = factory->Load<TestPopup>();
    factory->StartCoroutine(std::move(load));
    // No frame has run since the start: with the asset at hand, the load registers the type before
    // its first wait.
    EXPECT_TRUE(factory->registry().contains(typeid(TestPopup)));
}

TEST_F(PrefabFactoryTest, ALoadThatCannotFinishEndsWithAnErrorNamingTheTypeAndTheAsset) {
    // Three ways to fail, each with a message of its own: a name the registry does not hold, an
    // empty name in the part table, and a registered path from which no prefab loads.
    ASSERT_TRUE(RunLoad<MissingPopup>());
    EXPECT_TRUE(
        LogHas("MissingPopup' (asset 'ui_parts' / 'missing_popup') is not loaded: the registry does not"));
    ASSERT_TRUE(RunLoad<UnnamedPopup>());
    EXPECT_TRUE(LogHas("the part table names no asset for it"));
    ASSERT_TRUE(RunLoad<OtherPopup>());
    EXPECT_TRUE(LogHas("'other_popup') is not loaded: its load ended without it"));
    EXPECT_TRUE(factory->registry().empty());
    EXPECT_EQ(factory->Create<OtherPopup>(), nullptr);

    // Start-up loads the table one after another; the failures do not stop it.
    bool ended = false;
    factory->StartCoroutine([](PrefabFactory* f, bool* flag) -> eng::Routine {
        co_yield f->StartupRoutine();
        *flag = true;
    }(factory, &ended));
    ASSERT_TRUE(host.RunUntil([&] { return ended; }, 60));
    // Just the test popup makes it into the registry; the failed types leave no entry behind.
    EXPECT_EQ(factory->registry().size(), 1u);
    // The 7 counts the four types the fixture adds and three more that are in the table without
    // it.
    EXPECT_TRUE(LogHas("PrefabFactory: 1 part types registered of 7 in the table"));
}

TEST_F(PrefabFactoryTest, StartUpFromTwoPlacesLoadsEachPartOnce) {
    int ended = 0;
    // Captures nothing, like the lambda in RunLoad, and counts through a pointer so that all
    // callers share one total.
    const auto startup = [](PrefabFactory* f, int* count) -> eng::Routine {
        co_yield f->StartupRoutine();
        ++*count;
    };
    factory->StartCoroutine(startup(factory, &ended));
    factory->StartCoroutine(startup(factory, &ended));
    EXPECT_EQ(ended, 0) << "the second caller waits for the running start-up";
    ASSERT_TRUE(host.RunUntil([&] { return ended == 2; }, 60));
    // The second caller waited without loading, so the count is 1 and not 2: a single Unload is
    // enough to free the prefab.
    EXPECT_EQ(factory->registry().at(typeid(TestPopup)).referenceCount, 1);
    EXPECT_EQ(builds, 1);

    // Once done, a later start-up ends at once and loads nothing.
    factory->StartCoroutine(startup(factory, &ended));
    // Read without running a frame, so a finished start-up returns within the first step.
    EXPECT_EQ(ended, 3);
    EXPECT_EQ(factory->registry().at(typeid(TestPopup)).referenceCount, 1);
}

TEST_F(PrefabFactoryTest, TheResultHostCountsWinsAndHoldsNoWindowYet) {
    auto* host_ = eng::GameObject::Create("ResultHost")->AddComponent<game::ResultWindowHost>();
    host_->windowRoot = eng::GameObject::CreateUI("ResultRoot");
    host_->windowRoot->SetActive(false);
    // The starting count is read and not assumed, so the check does not depend on what the user
    // data holds.
    const std::int32_t wins = game::UserDataManager::Instance().GetVictoryCount();
    EXPECT_FALSE(host_->IsWindowDone());
    // With false as its argument, Show adds one victory to the user data; hiding the window later
    // does not take it back.
    host_->Show(false);
    EXPECT_EQ(game::UserDataManager::Instance().GetVictoryCount(), wins + 1);
    EXPECT_TRUE(host_->windowRoot->activeSelf());
    host_->Hide();
    EXPECT_FALSE(host_->windowRoot->activeSelf());

    eng::GameObject* child = eng::GameObject::CreateUI("Attached");
    // Attached children go under the overlay layer, unlike the parts from Create, which go under
    // the panel layer.
    factory->AttachChild(child);
    EXPECT_EQ(child->transform()->parent(), factory->OverlayLayer->transform());
}

}  // namespace
