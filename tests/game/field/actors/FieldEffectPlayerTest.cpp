/*
 * Steps an effect player through its numbered states by hand and checks the director that hands it
 * out, what the effect kinds do to a target, and how effects are found by name and loaded. The
 * player waits on two things, and the tests control both: the effect's animator state, written by
 * FinishState, and the target's answers, given by CountingTarget. The fixtures differ in the data
 * beneath them: none for the player, a table written by the test for the director, and the sample
 * master data for the loading tests. Where the player is used, the director's Initialize has run
 * first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/PrefabCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/data/master/TableRecords.h"
#include "game/field/actors/ActorCopyEffect.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/EffectTarget.h"
#include "game/field/actors/EncounterObjectLoader.h"
#include "game/field/actors/FieldEffectAssetSet.h"
#include "game/field/actors/FieldEffectDirector.h"
#include "game/field/actors/ParticleEffect.h"
#include "game/field/actors/SignalEffect.h"
#include "game/field/actors/SpriteEffect.h"
#include "game/field/view/EncounterChecker.h"
#include "game/state/party/PartyTestSupport.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/managers/UiScreenManager.h"

namespace {

using game::FieldEffectDirector;
using game::FieldEffectPlayer;

// A target that counts what the player asks of it and is done when told.
class CountingTarget : public game::EffectTarget {
public:
    eng::GameObject* GetGameObject() override { return object; }
    void Start() override { ++started; }
    // The player stays in state 4 until this turns true, so a test decides how long the target
    // keeps it waiting.
    bool IsDone() override { return done; }
    void Finish() override { ++finished; }
    // Stores both flags as one value: a true entry means both were true, while a false entry does
    // not tell which one was false.
    void Signal(bool a, bool b) override { signals.push_back(a && b); }
    // Null unless a test sets it. The state run leaves it null, while the tests of the effect
    // kinds need it, since those effects reach the target's renderer and transform through it.
    eng::GameObject* object = nullptr;
    int started = 0;
    int finished = 0;
    bool done = false;
    std::vector<bool> signals;
};

// An effect prefab stand-in: a sprite effect whose animator state `play` the test plays to an end.
template <class Effect = game::SpriteEffect>
Effect* MakeEffect() {
    eng::GameObject* object = eng::GameObject::Create("Effect");
    auto* animator = object->AddComponent<eng::Animator>();
    // The state takes the name that the effect kind itself declares, and it does not loop.
    // FinishState must later be given the same name, or the effect will not see its own state as
    // ended.
    animator->DefineState(Effect::kDefaultStateName, false);
    auto* effect = object->AddComponent<Effect>();
    // Nothing fills these fields from a prefab here, so they are wired by hand before the effect
    // is used.
    effect->animator = animator;
    // The root is the effect's own object, so the active flag read through gameObject() is the
    // root's as well.
    effect->root = object;
    effect->spriteRenderer = object->AddComponent<eng::SpriteRenderer>();
    return effect;
}

// Writes the state info of layer 0 directly, so no animation time has to pass. A normalized time
// of 1.0 is one full pass of the state. The hash says which state that is, so passing another name
// gives an ended state that is not the effect's.
void FinishState(game::FieldEffect& effect, const char* state) {
    eng::AnimatorStateInfo info;
    info.fullPathHash = eng::Animator::StringToHash(state);
    info.normalizedTime = 1.0f;
    effect.animator->SetCurrentStateInfo(0, info);
}

// The base for tests that need no master data: a set of cameras and a director that has not been
// initialized yet.
class FieldEffectPlayerTest : public EngineTest {
protected:
    FieldEffectPlayerTest() {
        auto* cameras = eng::GameObject::Create("Cameras")->AddComponent<game::CameraManager>();
        for (int i = 0; i < 27; ++i)
            cameras->cameras.emplace_back(
                eng::GameObject::Create("Camera" + std::to_string(i))->AddComponent<eng::Camera>());
        // Index 4 holds the camera whose mask the player changes, so the list must be filled
        // before an effect plays.
        effectCamera = cameras->cameras[4].get();
        // 0x4000 is bit 14, which 0x1A5A does not contain, so the starting mask is 0x5A5A. The mix
        // of set and clear bits in the rest makes a change to another bit show up in the
        // comparisons.
        effectCamera->cullingMask = 0x1A5A | 0x4000;
        // Initialize is left to each test, because the first one also looks at the director before
        // that call.
        director = eng::GameObject::Create("Director")->AddComponent<FieldEffectDirector>();
    }

    eng::Camera* effectCamera = nullptr;
    FieldEffectDirector* director = nullptr;
};

// The answers are the same before and after Initialize: idle, and TryFinish returns false because
// no effect is in state 2. The player's state is read after Initialize.
TEST_F(FieldEffectPlayerTest, TheDirectorIsIdleAndRefusesToFinishUntilAnEffectWaitsToShow) {
    EXPECT_TRUE(director->IsIdle());
    EXPECT_FALSE(director->TryFinish());
    director->Initialize();
    EXPECT_TRUE(director->IsIdle());
    EXPECT_FALSE(director->TryFinish());
    EXPECT_EQ(director->GetPlayer()->GetState(), 0);
}

// Follows one effect through states 1, 2, 3, 4, 5 and back to 0. State 2 waits for a target, state
// 3 for the effect's animation and state 4 for the target to be done; states 1 and 5 each pass
// after one update.
TEST_F(FieldEffectPlayerTest, AnEffectRunsItsStatesWithTheEffectLayerHiddenExactlyWhileItPlays) {
    director->Initialize();
    FieldEffectPlayer& player = *director->GetPlayer();
    game::SpriteEffect* effect = MakeEffect();
    std::vector<std::int32_t> masks;
    // The mask is recorded after the update, so entry i shows what the camera would draw at the
    // end of update i + 1.
    auto step = [&] {
        player.Update();
        masks.push_back(effectCamera->cullingMask);
    };

    player.Play(effect);
    EXPECT_EQ(player.GetState(), 1);
    EXPECT_EQ(effectCamera->cullingMask, 0x1A5A) << "bit 14 leaves the mask at the start, nothing else";
    // Play leaves the object inactive, and it is still to be shown when the player reaches state
    // 2.
    EXPECT_FALSE(effect->gameObject()->activeSelf());
    step();
    EXPECT_EQ(player.GetState(), 2);
    EXPECT_FALSE(player.IsIdle());
    // With no target it stays waiting to show; the director can show it then.
    for (int i = 0; i < 5; ++i)
        step();
    EXPECT_EQ(player.GetState(), 2);
    // This succeeds where the first test got false, because the player is now in state 2. The call
    // itself makes the effect's object active.
    EXPECT_TRUE(director->TryFinish());
    EXPECT_TRUE(effect->gameObject()->activeSelf());

    CountingTarget target;
    // The director receives the address of a local. The player has let go of it by the time it is
    // back in state 0, which the null target further down confirms.
    director->SetTarget(&target);
    step();
    EXPECT_EQ(player.GetState(), 3);
    step();
    EXPECT_EQ(player.GetState(), 3) << "the effect's state has not played to its end";
    // The normalized time is 1.0 here too, but the hash belongs to another state, so the player
    // must stay in state 3.
    FinishState(*effect, "other");
    step();
    EXPECT_EQ(player.GetState(), 3) << "another state past its end does not count";
    FinishState(*effect, game::SpriteEffect::kDefaultStateName);
    step();
    EXPECT_EQ(player.GetState(), 4);
    // Start has been called exactly once by the time the player enters state 4. The extra update
    // that follows finds the target not done and leaves the state as it is.
    EXPECT_EQ(target.started, 1);
    step();
    EXPECT_EQ(player.GetState(), 4);
    target.done = true;
    step();
    EXPECT_EQ(player.GetState(), 5);
    // State 5 takes one update of its own. After it the target has been told to finish once, and
    // the player holds neither target nor effect.
    step();
    EXPECT_EQ(player.GetState(), 0);
    EXPECT_EQ(target.finished, 1);
    EXPECT_EQ(player.GetTarget(), nullptr);
    EXPECT_EQ(player.GetEffect(), nullptr);
    EXPECT_TRUE(player.IsIdle());

    // Bit 14 was clear on every frame until the end state put it back; the other bits never moved.
    for (std::size_t i = 0; i + 2 < masks.size(); ++i)
        EXPECT_EQ(masks[i], 0x1A5A) << i;
    // The 13 updates give 13 masks. The loop above covers entries 0 to 10; this one is the mask
    // after the return to state 0, where bit 14 must be set again and the whole mask equal to the
    // starting value.
    EXPECT_EQ(masks.back(), 0x1A5A | 0x4000);
}

// For these effects IsDone is more than a question: it also does the per-update work on the
// target. That is why the test calls it repeatedly and looks at the target after each call.
TEST_F(FieldEffectPlayerTest, EffectsWorkOnTheirTargetsAsTheirKindSays) {
    CountingTarget target;
    target.object = eng::GameObject::Create("Target");
    auto* targetRenderer = target.object->AddComponent<eng::SpriteRenderer>();
    // Restoring is checked by pointer, so the material the target starts with is kept here.
    eng::Material* former = eng::Material::Create("Sprite", "Former");
    targetRenderer->set_sharedMaterial(former);

    // A signal requested is sent once, at the next check.
    game::SignalEffect* signal = MakeEffect<game::SignalEffect>();
    signal->Setup(signal->gameObject());
    signal->RequestSignal();
    // Both calls return false because the animator state has not ended. The first delivers the
    // requested signal and the second has nothing left to send, so a single entry is expected.
    EXPECT_FALSE(signal->IsDone(&target));
    EXPECT_FALSE(signal->IsDone(&target));
    EXPECT_EQ(target.signals, std::vector<bool>{true});
    signal->SetMaterialValues(0.25f, 0.5f);
    EXPECT_FLOAT_EQ(signal->spriteRenderer->material()->GetFloat(game::SignalEffect::kValueX), 0.25f);

    // The actor copy swaps the target's material while it plays and gives the former one back once.
    game::ActorCopyEffect* copy = MakeEffect<game::ActorCopyEffect>();
    // The template and the value are set before Setup and AttachTarget, after which the effect
    // must have a material copy of its own.
    copy->templateMaterial = eng::Material::Create("Sprite", "Template");
    copy->floatValue = 0.75f;
    copy->Setup(copy->gameObject());
    copy->AttachTarget(&target, eng::GameObject::Create("Parent")->transform());
    ASSERT_NE(copy->GetMaterialCopy(), nullptr);
    EXPECT_FALSE(copy->IsDone(&target));
    EXPECT_EQ(targetRenderer->sharedMaterial(), copy->GetMaterialCopy());
    EXPECT_FALSE(copy->IsDone(&target));
    EXPECT_FLOAT_EQ(copy->GetMaterialCopy()->GetFloat(game::ActorCopyEffect::kValueA), 0.75f);
    FinishState(*copy, game::SpriteEffect::kDefaultStateName);
    // The check that reports the end is also the one by which the former material is back on the
    // target.
    EXPECT_TRUE(copy->IsDone(&target));
    EXPECT_EQ(targetRenderer->sharedMaterial(), former);
    // A third material tells one restore from two: if the effect restored again on the next check,
    // the former material would replace this one.
    eng::Material* other = eng::Material::Create("Sprite", "Other");
    targetRenderer->set_sharedMaterial(other);
    EXPECT_TRUE(copy->IsDone(&target));
    EXPECT_EQ(targetRenderer->sharedMaterial(), other) << "restored once only";
}

TEST_F(FieldEffectPlayerTest, AParticleEffectShrinksAndFadesItsTargetAndHidesItsParticles) {
    CountingTarget target;
    target.object = eng::GameObject::Create("Target");
    // The depth of 3 differs from the other two so that the later check can tell which axes
    // change: x and y go to 0.5 and z stays at 3.
    target.object->transform()->set_localScale({1.0f, 1.0f, 3.0f});
    auto* targetRenderer = target.object->AddComponent<eng::SpriteRenderer>();
    game::ParticleEffect* effect = MakeEffect<game::ParticleEffect>();
    eng::GameObject* particles = eng::GameObject::Create("Particles");
    effect->particleObjects.emplace_back(particles);
    effect->scale = 0.5f;
    effect->alpha = 0.25f;
    eng::Texture2D* texture = eng::Texture2D::Create(8, 4, "Capture");
    effect->SetTexture(texture);
    EXPECT_EQ(effect->GetShapeTexture(), texture);
    // The particles are already hidden here, before Setup. ShowParticles turns them on and Hide
    // turns them off again.
    EXPECT_FALSE(particles->activeSelf());
    effect->Setup(effect->gameObject());
    effect->ShowParticles();
    EXPECT_TRUE(particles->activeSelf());
    // Not done yet, but this call has already applied the scale and the alpha to the target, as
    // the next two checks show.
    EXPECT_FALSE(effect->IsDone(&target));
    EXPECT_EQ(target.object->transform()->localScale(), (eng::Vector3{0.5f, 0.5f, 3.0f}));
    EXPECT_FLOAT_EQ(targetRenderer->color().a, 0.25f);
    effect->Hide();
    EXPECT_FALSE(particles->activeSelf());
    FinishState(*effect, game::SpriteEffect::kDefaultStateName);
    // A null target is accepted, and the answer is still true because the animator state has
    // ended.
    EXPECT_TRUE(effect->IsDone(nullptr));
}

// Needs no fixture, as these are static lookups. A missing record counts as a duration of 1.0.
TEST(FieldEffectDirectorNamesTest, DurationsAndRolesFollowTheEffectName) {
    EXPECT_FLOAT_EQ(FieldEffectDirector::GetEffectDuration(nullptr), 1.0f);
    EXPECT_TRUE(FieldEffectDirector::IsSpecialName(FieldEffectDirector::kFixedTransitionName));
    EXPECT_FALSE(FieldEffectDirector::IsSpecialName(FieldEffectDirector::kPlainEntryName));
}

// The director with master data: effect records (`table55`) and the sound manager's music adjustment.
class FieldEffectDirectorTest : public CopiedDataTest {
protected:
    FieldEffectDirectorTest() {
        // Must be written before LoadAll, which reads it. Row 4 carries no name and row 6 a name
        // that the registry lacks, and the tests below depend on both.
        WriteTable("table55",
                   "id,int01,text0\n1,1,entry_swirl\n2,2,entry_boss\n3,1,entry_flash\n4,1,\n"
                   "5,1,entry_zoom\n6,1,entry_missing\n");
        // A fatal ASSERT cannot be used in a constructor, so a failed load is reported here and
        // the fixture goes on.
        EXPECT_TRUE(LoadAll());
        sound = eng::GameObject::Create("Sound")->AddComponent<game::SoundManager>();
        director = eng::GameObject::Create("Director")->AddComponent<FieldEffectDirector>();
        director->Initialize();
    }
    // Gives null for an id without a row, so callers have to check before they use the record.
    const game::Table55Record* Record(std::int32_t id) { return data->Get<game::Table55Record>(id); }

    game::SoundManager* sound = nullptr;
    FieldEffectDirector* director = nullptr;
};

// Row 4 has no name and id 99 has no row; both fall back to entry_swirl. For 99 there is no record
// either, so its duration is not looked up.
TEST_F(FieldEffectDirectorTest, RecordsNameTheirEffectAndItsDuration) {
    struct Case {
        std::int32_t id;
        const char* name;
        float duration;
    };
    for (const Case& c :
         {Case{1, "entry_swirl", 1.0f}, Case{2, "entry_boss", 2.0f}, Case{3, "entry_flash", 1.1f},
          Case{4, "entry_swirl", 1.0f}, Case{99, "entry_swirl", 1.0f}}) {
        EXPECT_EQ(director->GetEffectName(c.id), c.name) << c.id;
        if (const auto* record = Record(c.id)) {
            EXPECT_FLOAT_EQ(FieldEffectDirector::GetEffectDuration(record), c.duration) << c.id;
        }
    }
    // Row 1 leaves the target at 0. Row 5, entry_zoom, sets the target to the 7 passed in and
    // multiplies the value by the factor: 3 * 2 = 6.
    std::int32_t target = 0;
    float value = 3.0f;
    FieldEffectDirector::ApplyNamedScale(Record(1), 2.0f, 7, target, value);
    EXPECT_EQ(target, 0);
    FieldEffectDirector::ApplyNamedScale(Record(5), 2.0f, 7, target, value);
    EXPECT_EQ(target, 7);
    EXPECT_FLOAT_EQ(value, 6.0f);
}

TEST_F(FieldEffectDirectorTest, AnEmptyNamePlaysNothingButStillAdjustsTheMusicUnlessKept) {
    // Row 4 names no effect, so with the default cleared as well there is no name left to play and
    // the callback must not run.
    director->defaultName.clear();
    int called = 0;
    // The fifth argument keeps the music as it is: with true the adjustment stays at 0, and with
    // false in the next call it becomes 0.2.
    director->PlayEffect(nullptr, nullptr, 4, false, true, [&](game::FieldEffect&) { ++called; });
    EXPECT_FLOAT_EQ(sound->GetMusicChannelAdjust(0), 0.0f);
    director->PlayEffect(nullptr, nullptr, 4, false, false, [&](game::FieldEffect&) { ++called; });
    EXPECT_EQ(called, 0);
    EXPECT_TRUE(director->IsIdle());
    EXPECT_FLOAT_EQ(sound->GetMusicChannelAdjust(0), 0.2f);
    using Setting = game::SoundManager::ChannelSetting;
    // The setting is 0.2 for both channels, yet the adjustment read for channel 1 is still 0.
    EXPECT_FLOAT_EQ(sound->GetChannelSetting(Setting::FirstAdjust, 0), 0.2f);
    EXPECT_FLOAT_EQ(sound->GetChannelSetting(Setting::FirstAdjust, 1), 0.2f);
    EXPECT_FLOAT_EQ(sound->GetMusicChannelAdjust(1), 0.0f);
}

// The try block is written out because the message is checked as well as the type: it has to
// contain the missing name. An exception of another type would pass the catch and fail the test.
TEST_F(FieldEffectDirectorTest, ANameTheRegistryLacksIsItsLookupErrorNamingIt) {
    try {
        director->PlayEffect(nullptr, nullptr, 6, false, true, nullptr);
        ADD_FAILURE() << "no exception";
    } catch (const eng::IOException& error) {
        EXPECT_NE(std::string(error.what()).find("entry_missing"), std::string::npos) << error.what();
    }
}

// A loader whose loading the test finishes.
class ManualLoader : public game::EncounterObjectLoader {
public:
    // Reports the flag below, so the load ends in the frame the test chooses.
    bool IsLoaded() const override { return loaded; }
    bool loaded = false;
};

TEST_F(FieldEffectDirectorTest, AnEncounterPreparesItsBattleObjectsUntilCleared) {
    // Until the battle side fills the seam nothing is prepared.
    director->StartEncounterLoad(3, 1);
    EXPECT_EQ(director->GetPrepared(), nullptr);

    std::vector<std::pair<std::int32_t, std::int32_t>> made;
    auto manual = std::make_shared<ManualLoader>();
    // Each request is noted in call order and answered with the same loader, so GetPrepared can be
    // compared with it after both the first and the second load.
    game::EncounterObjectSeams::Current().createLoader = [&](std::int32_t formation, std::int32_t variant) {
        made.emplace_back(formation, variant);
        return manual;
    };
    director->StartEncounterLoad(3, 1);
    EXPECT_EQ(made, (std::vector<std::pair<std::int32_t, std::int32_t>>{{3, 1}}));
    EXPECT_EQ(director->GetPrepared(), manual);
    // Frames pass first with the loader unfinished and then with it finished, so the director is
    // updated in both conditions before it is cleared.
    Frames(3);
    manual->loaded = true;
    Frames(1);
    director->ClearPrepared();
    EXPECT_EQ(director->GetPrepared(), nullptr);
    // The encounter checker's battle preparation reaches the director.
    game::EncounterChecker::PrepareBattle(4, 2);
    // The static call adds a second pair after {3, 1}, and the director holds a loader again
    // although it had been cleared.
    EXPECT_EQ(made.back(), (std::pair<std::int32_t, std::int32_t>{4, 2}));
    EXPECT_EQ(director->GetPrepared(), manual);

    auto* screens = eng::GameObject::Create("Screens")->AddComponent<game::UiScreenManager>();
    screens->effectObject = eng::GameObject::Create("ScreenEffect");
    // Any value other than 256 would do, since the reset to 256 has to be visible after
    // EndSession.
    screens->sortValue = 12;
    FieldEffectDirector::EndSession();
    // The object was created just above, so a false reference here means that EndSession has
    // removed it.
    EXPECT_FALSE(screens->effectObject);
    EXPECT_EQ(screens->sortValue, 256);
}

}  // namespace

namespace {

// The sample's transitions: every effect they name is in the registry's effect group and loads.
class SampleEffectsTest : public MasterDataTestBase {};

TEST_F(SampleEffectsTest, EveryTransitionNamesAnEffectThatLoads) {
    ASSERT_TRUE(LoadAll());
    const auto* records = data->GetAll<game::Table55Record>();
    ASSERT_NE(records, nullptr);
    // Without a minimum number of rows the loops below could pass on an empty table.
    ASSERT_GE(records->size(), 3u);
    // Each effect address in the registry is given a builder that makes a plain sprite effect.
    // This has to happen before LoadAllEffects, which loads from those addresses.
    const game::ObjectRegistry& registry = game::ObjectRegistry::Instance();
    for (const std::string& name : registry.GetAllInGroup(game::FieldEffect::GetGroupName()))
        eng::PrefabCatalog::Register(registry.GetAddress(game::FieldEffect::GetGroupName(), name),
                                     &game::SpriteEffect::BuildPrefab);
    bool fixedFound = false;
    for (const game::Table55Record& record : *records) {
        // A nonfatal check, so a run reports each row whose name the registry lacks and not just
        // the first.
        EXPECT_TRUE(registry.Contains(game::FieldEffect::GetGroupName(), record.GetString(0)))
            << record.GetId();
        fixedFound = fixedFound || FieldEffectDirector::IsSpecialName(record.GetString(0));
    }
    EXPECT_TRUE(fixedFound) << "a row for the fixed battles' transition";
    EXPECT_FALSE(FieldEffectDirector::AreEffectsLoaded());
    FieldEffectDirector::LoadAllEffects();
    // Loading takes frames, so the host runs until it is complete, up to the limit of 60. The test
    // stops here if that fails, because the prefab lookups below need the loaded effects.
    ASSERT_TRUE(host.RunUntil([] { return FieldEffectDirector::AreEffectsLoaded(); }, 60));
    for (const game::Table55Record& record : *records) {
        eng::GameObject* prefab = FieldEffectDirector::GetEffectPrefab(record.GetString(0));
        ASSERT_NE(prefab, nullptr) << record.GetString(0);
        EXPECT_NE(prefab->GetComponent<game::FieldEffect>(), nullptr) << record.GetString(0);
    }
}

}  // namespace

namespace {

// The effect asset groups: only the groups the registry knows take part.
class FieldEffectAssetSetTest : public MasterDataTestBase {};

TEST_F(FieldEffectAssetSetTest, GroupsTheRegistryDoesNotKnowCountAsLoaded) {
    ASSERT_TRUE(LoadAll());
    for (const std::string& name :
         game::ObjectRegistry::Instance().GetAllInGroup(game::FieldEffect::GetGroupName()))
        eng::PrefabCatalog::Register(
            game::ObjectRegistry::Instance().GetAddress(game::FieldEffect::GetGroupName(), name),
            &game::SpriteEffect::BuildPrefab);
    game::FieldEffectAssetSet set;
    // With no known group there is nothing to wait for, so the set reports loaded without a call
    // to LoadAll.
    set.SetGroups({"no_such_group", "another_missing_group"});
    EXPECT_TRUE(set.IsAllLoaded());
    // One known group is enough to make the set unloaded, and the unknown one beside it must not
    // keep it from completing later.
    set.SetGroups({game::FieldEffect::GetGroupName(), "no_such_group"});
    EXPECT_FALSE(set.IsAllLoaded());
    set.LoadAll();
    EXPECT_TRUE(host.RunUntil([&set] { return set.IsAllLoaded(); }, 60));
    set.Release();
    // The answer is true again after Release, so IsAllLoaded alone does not prove that the set
    // holds any assets.
    EXPECT_TRUE(set.IsAllLoaded());
}

}  // namespace
