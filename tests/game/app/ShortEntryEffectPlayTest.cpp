// The sample's short battle entry ("entry_flash", effect record 3) as an effect director plays it over the
// booted game's data: its prefab is a once sprite effect, which, shown and given its target, plays its state
// once, hides its picture at the state's end and lets the director finish and go idle.
#include <gtest/gtest.h>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "game/app/BootTestSupport.h"
#include "game/field/actors/EffectTarget.h"
#include "game/field/actors/FieldEffectDirector.h"
#include "game/field/actors/FieldEffectPlayer.h"
#include "game/field/render/OnceSpriteEffect.h"
#include "support/EngineTest.h"

namespace {

class ShortEntryEffectPlayTest : public EngineTest {};

// A target that is ready at once and counts its start and finish.
class ReadyTarget final : public game::EffectTarget {
public:
    void Start() override { ++starts; }
    void Finish() override { ++finishes; }
    int starts = 0;
    int finishes = 0;
};

TEST_F(ShortEntryEffectPlayTest, TheShortEntryShowsItsAnimationOnceThenHidesAndTheDirectorGoesIdle) {
    // The field scene makes the running game's director, and no sample map plays this entry (see
    // docs/not-done.md): at the title the test makes one over the booted game's data and loads the sample's
    // effect prefabs through it.
    boot_test::Boot(host);
    ASSERT_TRUE(host.RunUntil([] { return boot_test::DataReady(); }, 900));
    eng::GameObject* holder = eng::GameObject::Create("Effects");
    eng::Object::DontDestroyOnLoad(holder);  // the title's scene is loaded meanwhile
    auto* made = holder->AddComponent<game::FieldEffectDirector>();
    made->Initialize();
    game::FieldEffectDirector& director = *made;
    director.LoadAllEffects();
    ASSERT_TRUE(host.RunUntil([&] { return director.AreEffectsLoaded(); }, 300)) << "the entry prefabs load";

    game::OnceSpriteEffect* effect = nullptr;
    director.PlayEffect(nullptr, nullptr, 3, false, true, [&](game::FieldEffect& played) {
        effect = dynamic_cast<game::OnceSpriteEffect*>(&played);
    });
    ASSERT_NE(effect, nullptr) << "the short entry's prefab is a once sprite effect";
    eng::Ref<eng::GameObject> root(effect->root.get());
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(host.RunUntil([&] { return director.TryFinish(); }, 30)) << "it waits to be shown";
    EXPECT_TRUE(root->activeSelf());
    EXPECT_TRUE(effect->IsPlaying());

    ReadyTarget target;
    director.SetTarget(&target);
    bool hiddenBeforeTheEnd = false;
    ASSERT_TRUE(host.RunUntil(
        [&] {
            if (root != nullptr && !root->activeSelf() && target.finishes == 0)
                hiddenBeforeTheEnd = true;
            return director.IsIdle();
        },
        600))
        << "the director never finished the effect";
    EXPECT_TRUE(hiddenBeforeTheEnd) << "the picture hides once its state has played through";
    EXPECT_EQ(target.starts, 1);
    EXPECT_EQ(target.finishes, 1);
}

}  // namespace
