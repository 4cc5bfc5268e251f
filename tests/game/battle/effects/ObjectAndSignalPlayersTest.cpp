// The object, sprite, motion and signal players as an effect track drives them (EffectPlayerTrackTest), with
// a context that records what they ask.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Animator.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Sprite.h"
#include "game/battle/core/MotionNameTable.h"
#include "game/battle/effects/AnimatorPlayer.h"
#include "game/battle/effects/CreatePrefabPlayer.h"
#include "game/battle/effects/EffectActionContext.h"
#include "game/battle/effects/EffectPlayerKinds.h"
#include "game/battle/effects/EffectPlayerTrackTest.h"
#include "game/battle/effects/FollowObjectPlayer.h"
#include "game/battle/effects/MotionPlayer.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/data/hooks/BuildVariantHolder.h"
#include "game/data/rules/ShakeController.h"
#include "game/field/actors/CameraManager.h"
#include "game/state/owned/EffectObjectInfo.h"

namespace {

using game::BattleSpriteRenderer;
using game::EffectPlayerKinds;
using game::EffectTrackSettings;

// Runs one effect track per check and reads the result either from the scene (sprites, transforms,
// animator values, the console) or from a log of the calls a player made. The fixture prepares the
// clock, ten cameras and six sprites. A test then fills the track's settings through Begin, moves
// its time with At, lets clock frames pass with Frames, and closes it with End. The context,
// target, actor, mirror flag and track are fixture state that Begin works from, so they are set
// before it. Several tests repeat the run with the context set to null, to tell the players that
// skip their work from those that throw.
constexpr float kObjectPlayerFrame = 1.0f / 64.0f;

// Records what the players ask; answers the variation list and the saved value it is given.
class RecordingContext final : public game::EffectActionContext {
public:
    void CheckUnit(BattleSpriteRenderer* sprite) override {
        // The name is read through the sprite's game object, so a caller must hand over a live
        // sprite that sits on one.
        calls.push_back("check " + sprite->gameObject()->name());
    }
    void SetBehaviourValue(BattleSpriteRenderer* sprite, bool flag, std::int32_t value) override {
        // std::to_string turns a bool into 1 or 0, so flag true with value 200 on "foe" is logged
        // as "behaviour foe 1 200".
        calls.push_back("behaviour " + sprite->gameObject()->name() + " " + std::to_string(flag) + " " +
                        std::to_string(value));
    }
    void ReactToHit(const std::string& motion, bool flag,
                    const std::vector<BattleSpriteRenderer*>& sprites) override {
        // Logs how many sprites were handed over, not which: "motion <name> 1 1" means the flag
        // was set and one sprite was given.
        calls.push_back("motion " + motion + " " + std::to_string(flag) + " " +
                        std::to_string(sprites.size()));
    }
    void RetargetToFallenEnemy() override { calls.push_back("retarget"); }
    void LockPartyMotions(bool lock) override { calls.push_back(lock ? "lock" : "unlock"); }
    void ApplyCurrentAction() override { calls.push_back("apply"); }
    std::vector<std::int32_t> GetVariationList() override { return variations; }
    void ShowSpriteIndex(BattleSpriteRenderer* /*actor*/, std::int32_t index) override {
        calls.push_back("sprite " + std::to_string(index));
    }
    std::int32_t GetActorSaveValue() override { return saved; }
    void SetSourceAnimState(bool state) override { calls.push_back(state ? "source on" : "source off"); }

    // Holds the calls in the order they came, so comparing the whole vector checks number and
    // order together. It only grows; a test with several cases clears it before each one.
    std::vector<std::string> calls;
    std::vector<std::int32_t> variations;
    std::int32_t saved = 0;
};

class ObjectAndSignalPlayersTest : public effect_player_test::EffectPlayerTrackTest {
protected:
    ObjectAndSignalPlayersTest() {
        // 1/64 has an exact binary form, so adding up frames gives no rounding error: eight frames
        // are exactly 0.125 s, and a change due at that time falls on the eighth frame, not the
        // ninth.
        host.SetFrameDuration(kObjectPlayerFrame);
        // Cameras 0 to 9 at x = 100 i: layout code 1 is camera 7 (x 700), code 4 camera 4 (x 400).
        auto* cameras = eng::GameObject::Create("Cameras")->AddComponent<game::CameraManager>();
        for (int i = 0; i < 10; ++i) {
            eng::GameObject* camera = eng::GameObject::Create("Camera" + std::to_string(i));
            camera->transform()->set_position({100.0f * static_cast<float>(i), 0.0f, 0.0f});
            // Entry i of the list is the camera at x = 100 i, so list order and position must stay
            // in step. The tests read the camera used from the shift in x: 700 means entry 7.
            cameras->cameras.emplace_back(camera->AddComponent<eng::Camera>());
        }
        // The sprites' names count from 1 and the vector from 0: sprites[3] is "spark4".
        for (int i = 0; i < 6; ++i)
            sprites.push_back(eng::Sprite::Create("spark" + std::to_string(i + 1), eng::Rect(0, 0, 4, 4)));
    }
    // The track time stays at 0.5 on each call while the clock moves on one frame, so whatever
    // changes from step to step is driven by the clock and not by the track's time.
    void Step() {
        Frames(1);
        At(0.5f);
    }

    RecordingContext recording;
    std::vector<eng::Sprite*> sprites;
};

TEST_F(ObjectAndSignalPlayersTest, TheMultiSpritePlayerShowsTheListedSpriteOrARandomOneOrNone) {
    eng::GameObject* sparks = eng::GameObject::Create("sparks");
    auto* particles = sparks->AddComponent<eng::ParticleSystem>();
    const auto play = [&](const std::vector<std::int32_t>& list, std::int32_t index) {
        // Emptied before each run, so a sprite left by the run before can't pass for this one's
        // pick, and a null result means that this run showed nothing.
        particles->SetSheetSprite(0, nullptr);
        recording.variations = list;
        Begin(EffectPlayerKinds::kMultiSprite, [&](EffectTrackSettings& s) {
            s.targetKind = 2;
            s.targetObject = sparks;
            for (std::size_t i = 0; i < 6; ++i)
                s.multiSprites[i] = sprites[i];
            s.spriteIndex = index;
        });
        End();
        return particles->GetSheetSprite(0);
    };
    struct Case {
        std::vector<std::int32_t> list;
        std::int32_t index;
        eng::Sprite* shown;
    };
    context = &recording;
    // The index selects an entry of the list, and that entry is a sprite number counted from 1.
    // {4} at index 0 gives sprites[3]; {9, 6} at index 1 reads the 6 and gives sprites[5], with
    // the 9 ignored. 0 and 7 lie just outside 1 to 6 and show nothing.
    for (const Case& c : {Case{{4}, 0, sprites[3]}, Case{{9, 6}, 1, sprites[5]}, Case{{0}, 0, nullptr},
                          Case{{7}, 0, nullptr}})
        EXPECT_EQ(play(c.list, c.index), c.shown) << "index " << c.index;
    // A list too short for the index: one of the six at random, by the seeded generator.
    eng::Random::InitState(5);
    // Index 2 is past the end of an empty list. Only "some sprite" is asserted, so the check
    // doesn't depend on which of the six the seed leads to.
    EXPECT_NE(play({}, 2), nullptr);
    // Without a context nothing is picked.
    context = nullptr;
    EXPECT_EQ(play({4}, 0), nullptr);
}

TEST_F(ObjectAndSignalPlayersTest, AFramesFollowerLoopsItsFramesAndGoesAtTheEnd) {
    // Four frames of 0.125 s (eight frames of the clock each): the loop comes round after 0.5 s.
    std::vector<std::int32_t> shown;
    target->transform()->set_position({10.0f, 20.0f, 0.0f});
    Begin(EffectPlayerKinds::kFollowObject, [this](EffectTrackSettings& s) {
        s.followMode = 2;
        for (int i = 0; i < 4; ++i)
            s.followFrames.emplace_back(sprites[static_cast<std::size_t>(i)]);
        s.followFrameTime = 0.125f;
        s.followOffset = {0.0f, 5.0f, 0.0f};
    });
    auto* follow = dynamic_cast<game::FollowObjectPlayer*>(track->GetPlayer());
    ASSERT_NE(follow, nullptr);
    eng::GameObject* made = follow->GetObject();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name(), game::FollowObjectPlayer::kFrameObjectName);
    // Forty frames are 0.625 s, longer than one loop of 0.5 s, so the wrap is covered: frame 31
    // shows 3, frame 32 shows 0 again and frame 40 shows 1.
    for (int frame = 1; frame <= 40; ++frame) {
        Step();
        shown.push_back(follow->GetFrame());
    }
    // Frame k of the clock (k/64 s) shows int(k / 8) mod 4.
    for (int frame = 1; frame <= 40; ++frame)
        EXPECT_EQ(shown[static_cast<std::size_t>(frame - 1)], (frame / 8) % 4) << "clock frame " << frame;
    EXPECT_EQ(made->GetComponent<eng::SpriteRenderer>()->sprite(),
              sprites[static_cast<std::size_t>((40 / 8) % 4)]);
    EXPECT_EQ(made->transform()->position(), eng::Vector3(10.0f, 25.0f, 0.0f)) << "on the target, no camera";
    End();
    // The made object is looked for only after one more frame has passed. The player is still read
    // here, so the track must keep it alive beyond End.
    Frames(1);
    EXPECT_EQ(follow->GetObject(), nullptr);

    // An existing object stays after the end; the acting character's saved value picks its variant.
    eng::GameObject* existing = eng::GameObject::Create("mark_a_x_1");
    recording.saved = 2;
    context = &recording;
    Begin(EffectPlayerKinds::kFollowObject, [existing](EffectTrackSettings& s) {
        s.followMode = 1;
        s.followExisting = existing;
        s.followOffset = {1.0f, 0.0f, 0.0f};
        s.followVariants = {{1, 0, {50.0f, 0.0f, 0.0f}, {}, {1.0f, 1.0f, 1.0f}},
                            {2, 0, {3.0f, 0.0f, 0.0f}, {}, {2.0f, 1.0f, 1.0f}}};
    });
    // The variant's offset replaces followOffset and isn't added to it: 10 + 3 + 700 = 713, where
    // adding both would give 714. Variant 1 would have given 760.
    EXPECT_FLOAT_EQ(existing->transform()->position().x, 10.0f + 3.0f + 700.0f) << "variant 2 in camera 7";
    EXPECT_FLOAT_EQ(existing->transform()->localScale().x, 2.0f);
    End();
    Frames(1);
    // A raw pointer keeps its value when its object is destroyed, so comparing it with null would
    // prove nothing; the Ref is what reads as null once the object is gone.
    EXPECT_NE(eng::Ref<eng::GameObject>(existing), nullptr);
}

TEST_F(ObjectAndSignalPlayersTest, ACreatedPrefabFlipsItsScaleOnLayoutFourAndItsPositionOtherwise) {
    // Side code 2 places it on the target's anchor (anchor mode 0, its pivot).
    target->transform()->set_position({30.0f, 0.0f, 0.0f});
    struct Case {
        const char* name;
        bool mirrored;
        eng::Vector3 position;
        float scaleX;
    };
    // Unmirrored on layout 1, x is 30 + 700 + 2 = 732. Mirrored, the target's x turns but the
    // offset doesn't: -30 + 700 + 2 = 672, scale still 3. Mirrored on layout 4 it is the reverse:
    // the target's 30 stays, the offset turns with the scale, 30 + 400 - 2 = 428, and the scale
    // becomes -3.
    for (const Case& c : {Case{"burst_b_x_1", false, {730.0f + 2.0f, 1.0f, 0.0f}, 3.0f},
                          Case{"burst_b_x_1", true, {-30.0f + 2.0f + 700.0f, 1.0f, 0.0f}, 3.0f},
                          Case{"burst_b_x_4", true, {30.0f + 400.0f - 2.0f, 1.0f, 0.0f}, -3.0f}}) {
        // A prefab of the store, its placement settings on it (side 2, anchor mode 0).
        const std::string address = std::string("battle/test/") + c.name;
        const std::int32_t layout = std::string(c.name).back() - '0';
        // The first two cases share an address, so it is registered only the first time. The
        // layout is captured by value because the catalog keeps the builder beyond this line.
        if (!eng::PrefabCatalog::Contains(address))
            eng::PrefabCatalog::Register(address, [layout](eng::GameObject* root) {
                auto* info = root->AddComponent<game::EffectObjectInfo>();
                info->targetKind = 2;
                info->layerKind = layout;
                info->anchorKind = 0;
            });
        eng::GameObject* prefab = engine().assets().LoadPrefab(address);
        ASSERT_NE(prefab, nullptr);
        mirror = c.mirrored;
        Begin(EffectPlayerKinds::kCreatePrefab, [prefab](EffectTrackSettings& s) {
            s.createObj = prefab;
            s.createOffset = {2.0f, 1.0f, 0.0f};
            s.createScale = {3.0f, 1.0f, 1.0f};
        });
        eng::GameObject* made = dynamic_cast<game::CreatePrefabPlayer*>(track->GetPlayer())->GetCreated();
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->transform()->parent(), track->transform()) << "made under the track";
        EXPECT_EQ(made->transform()->localPosition(), c.position) << c.name << " mirrored " << c.mirrored;
        EXPECT_FLOAT_EQ(made->transform()->localScale().x, c.scaleX) << c.name << " mirrored " << c.mirrored;
        End();
    }
    // Without a prefab: the warning, nothing made.
    Begin(EffectPlayerKinds::kCreatePrefab);
    EXPECT_EQ(dynamic_cast<game::CreatePrefabPlayer*>(track->GetPlayer())->GetCreated(), nullptr);
    // Exactly one warning in the whole test, so the three prefabs created before raised none.
    EXPECT_EQ(console().Count(eng::LogType::Warning, "CreatePrefabPlayer: nothing created"), 1u);
}

TEST_F(ObjectAndSignalPlayersTest, TheMotionAndSignalPlayersAskTheContextAndWithoutOneDoNothingOrFail) {
    target->gameObject()->set_name("foe");
    const std::string hit = game::MotionNameTable::Get(12);
    const std::string stand = game::MotionNameTable::Get(0);
    struct Case {
        std::int32_t kind;
        std::vector<std::string> calls;
    };
    // All four kinds get the same settings, and each list shows that a player acts only on its
    // own. The motion player calls twice, with motion 12 at the start and motion 0 at the end; the
    // others call once. The At(0.5f) between adds no entry for any of them.
    for (const Case& c :
         {Case{EffectPlayerKinds::kMotion, {"motion " + hit + " 1 1", "motion " + stand + " 0 1"}},
          Case{EffectPlayerKinds::kUnitCheck, {"check foe"}},
          Case{EffectPlayerKinds::kBehaviourValue, {"behaviour foe 1 200"}},
          Case{EffectPlayerKinds::kSpriteIndex, {"sprite 3"}}}) {
        recording.calls.clear();
        context = &recording;
        const auto set = [](EffectTrackSettings& s) {
            s.motionId = 12;
            s.mirrorTarget = true;
            s.behaviourFlag = true;
            s.behaviourValue = 200;
            s.actorSpriteIndex = 3;
        };
        Begin(c.kind, set);
        At(0.5f);
        End();
        EXPECT_EQ(recording.calls, c.calls) << "kind " << c.kind;
        // Without a context: the motions, checks and values are skipped; the sprite index needs one.
        context = nullptr;
        if (c.kind == EffectPlayerKinds::kSpriteIndex) {
            // The exception comes out of Begin itself, so no End follows in this branch.
            EXPECT_THROW(Begin(c.kind, set), eng::NullReferenceException);
        } else {
            recording.calls.clear();
            Begin(c.kind, set);
            End();
            EXPECT_TRUE(recording.calls.empty());
        }
    }
}

TEST_F(ObjectAndSignalPlayersTest, ThePopupPlayersOpenDriveAndCloseTheBattlePopup) {
    // Without a popup controller the popup's begin is an error.
    EXPECT_THROW(Begin(EffectPlayerKinds::kPopup), eng::NullReferenceException);
    // Must be created after the failing begin above, which relies on there being no controller. It
    // is never handed to the track; the player finds it by itself.
    auto* popup = eng::GameObject::Create("Popup")->AddComponent<game::ShakeController>();
    popup->Initialize();
    Begin(EffectPlayerKinds::kPopup, [](EffectTrackSettings& s) {
        s.paramInt = 3;
        // This value doesn't outlast the begin: the interval already reads 0 below, because the
        // track's time is written over it.
        s.paramFloat = 0.05f;
    });
    EXPECT_EQ(popup->CurrentState(), game::ShakeController::kShaking);
    EXPECT_EQ(popup->patternKey, 3);
    // Every frame the popup's interval is the track's time (the begin's own apply at time 0 included).
    EXPECT_EQ(popup->interval, 0.0f);
    At(0.25f);
    EXPECT_FLOAT_EQ(popup->interval, 0.25f);
    End();
    EXPECT_EQ(popup->CurrentState(), game::ShakeController::kStill);
    // The close player closes a popup another effect opened, as it begins.
    popup->Start(1, 0.1f);
    Begin(EffectPlayerKinds::kPopupClose);
    EXPECT_EQ(popup->CurrentState(), game::ShakeController::kStill);
}

TEST_F(ObjectAndSignalPlayersTest, TheSourceStatePlayerSendsItsValueEveryFrameAndNeedsAContext) {
    const auto set = [](EffectTrackSettings& s) {
        // The line from (0, 0) to (1, 1) makes the curve's value equal to the track's time, so the
        // times passed to At are also the values being tested.
        s.timeCurve = eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    };
    context = &recording;
    // Four entries come from four applies: the begin at time 0, then 0.5, 0.75 and 0.75. The
    // repeated 0.75 shows that an unchanged state is sent again, and End adds nothing.
    Begin(EffectPlayerKinds::kSourceAnimState, set);
    At(0.5f);
    At(0.75f);
    At(0.75f);
    End();
    // Exactly 0.5 is not above it.
    EXPECT_EQ(recording.calls,
              (std::vector<std::string>{"source off", "source off", "source on", "source on"}));
    context = nullptr;
    EXPECT_THROW(Begin(EffectPlayerKinds::kSourceAnimState, set), eng::NullReferenceException);
}

// Reports build variant 6 while installed; the holder takes ownership through the unique_ptr.
class MotionVariantSix final : public game::BuildVariantSource {
public:
    std::int32_t VariantId() const override { return 6; }
};

TEST_F(ObjectAndSignalPlayersTest, InVariantSixTheEndMotionIsTheTracksWithTheReadyMotionForZero) {
    struct Case {
        bool sixth;
        std::int32_t endMotion;
        std::int32_t played;
    };
    context = &recording;
    // Motion 3 turns into the ready motion only for a party unit with HP left; the bare sprite is none.
    for (const Case c : {Case{false, 5, 0}, Case{true, 5, 5}, Case{true, 0, game::MotionPlayer::kReadyMotion},
                         Case{true, 3, 3}}) {
        // Each case sets the holder anew, since it is shared by the whole process. Outside variant
        // six the track's end motion 5 is ignored and motion 0 plays; in variant six 5 plays as 5,
        // 0 becomes the ready motion and 3 stays 3.
        if (c.sixth)
            game::BuildVariantHolder::Instance().Install(std::make_unique<MotionVariantSix>());
        else
            game::BuildVariantHolder::Instance().Install(nullptr);
        recording.calls.clear();
        Begin(EffectPlayerKinds::kMotion, [&c](EffectTrackSettings& s) { s.endMotionId = c.endMotion; });
        End();
        // Asserted, not merely expected, because the next check reads entry 1. Entry 0 is the
        // start motion, which this test doesn't look at.
        ASSERT_EQ(recording.calls.size(), 2u);
        EXPECT_EQ(recording.calls[1], "motion " + game::MotionNameTable::Get(c.played) + " 0 1")
            << "variant six " << c.sixth << " end motion " << c.endMotion;
    }
    // The last case leaves variant six installed; without this reset it would carry over into
    // later tests of the same process.
    game::BuildVariantHolder::Instance().Install(nullptr);
}

TEST_F(ObjectAndSignalPlayersTest, TheAnimatorPlayerRunsItsCommandWordAndDrivesTheActorsAnimators) {
    actor = eng::GameObject::Create("actor")->AddComponent<BattleSpriteRenderer>();
    auto* animator = actor->gameObject()->AddComponent<eng::Animator>();
    context = &recording;
    // The recorder logs these four calls under the very words that trigger them, so the word is
    // also the expected log. A single entry shows that neither At nor End runs the command again.
    for (const char* word : {"retarget", "apply", "lock", "unlock"}) {
        recording.calls.clear();
        Begin(EffectPlayerKinds::kAnimator, [word](EffectTrackSettings& s) { s.command = word; });
        At(0.25f);
        End();
        EXPECT_EQ(recording.calls, std::vector<std::string>{word});
        EXPECT_FLOAT_EQ(animator->GetFloat(game::AnimatorPlayer::kValueParameter), 0.25f) << word;
    }
    // "hold" leaves the animators alone.
    Begin(EffectPlayerKinds::kAnimator, [](EffectTrackSettings& s) { s.command = "hold"; });
    At(0.75f);
    End();
    // Still the 0.25 of the last round; had "hold" driven the animators, At(0.75f) would have left
    // 0.75.
    EXPECT_FLOAT_EQ(animator->GetFloat(game::AnimatorPlayer::kValueParameter), 0.25f);
    // The four context words need the context.
    context = nullptr;
    EXPECT_THROW(Begin(EffectPlayerKinds::kAnimator, [](EffectTrackSettings& s) { s.command = "lock"; }),
                 eng::NullReferenceException);

    // "clear" with the option destroys the pieces under the track not on side 1 as it begins; without it
    // those on side 1 at the end.
    context = &recording;
    for (const bool option : {true, false}) {
        // Built by hand because the pieces must hang under the track before its first tick, when
        // the option's clearing happens. It is assigned to the fixture's track so that End closes
        // this one.
        track = eng::GameObject::Create("fx_clear")->AddComponent<game::EffectTrack>();
        track->kind = EffectPlayerKinds::kAnimator;
        track->settings.duration = 1.0f;
        track->settings.targetKind = 3;
        track->settings.manualTime = true;
        track->settings.command = "clear";
        track->settings.commandOption = option;
        std::vector<eng::Ref<eng::GameObject>> pieces;
        // The order fixes the indices used below: pieces[0] is side 1, pieces[1] side 2.
        for (const std::int32_t side : {1, 2}) {
            eng::GameObject* piece = eng::GameObject::Create("piece");
            piece->AddComponent<game::EffectObjectInfo>()->targetKind = side;
            piece->transform()->SetParent(track->transform(), false);
            pieces.emplace_back(piece);
        }
        track->Setup(target, {target}, {}, actor, true, false, true, false, 0);
        track->SetContext(context);
        track->Tick(0.0f);
        // The pieces are checked a frame after the tick, and again a frame after End. With the
        // option, side 2 is gone here and side 1 outlives the end; without it both are still here
        // and side 1 goes at the end.
        Frames(1);
        EXPECT_EQ(pieces[0] != nullptr, true) << "side 1 stays while it runs, option " << option;
        EXPECT_EQ(pieces[1] != nullptr, !option) << "side 2, option " << option;
        End();
        Frames(1);
        EXPECT_EQ(pieces[0] != nullptr, option) << "side 1 after the end, option " << option;
    }
}

TEST_F(ObjectAndSignalPlayersTest, TheNewKindsAreNamedForEffectFiles) {
    struct Case {
        const char* name;
        std::int32_t kind;
    };
    // The numbers are written out instead of taken from the constants, so renumbering a kind fails
    // here even if its name still resolves.
    for (const Case c :
         {Case{"move-object", 11}, Case{"multi-unit-path", 23}, Case{"motion", 31}, Case{"orbit", 33},
          Case{"jump", 34}, Case{"multi-sprite", 37}, Case{"create-prefab", 39}, Case{"follow-object", 40},
          Case{"unit-check", 41}, Case{"behaviour-value", 42}, Case{"sprite-index", 43}, Case{"animator", 45},
          Case{"popup", 46}, Case{"popup-close", 47}, Case{"source-anim-state", 48}})
        EXPECT_EQ(EffectPlayerKinds::Find(c.name), c.kind) << c.name;
    // Kind 0 stays a timing track that applies nothing.
    Begin(0);
    const game::EffectPlayer& player = *track->GetPlayer();
    // typeid on a reference to a polymorphic object gives its exact type. A dynamic_cast to
    // EffectPlayer would also succeed for a derived player and so couldn't show that this is the
    // plain base.
    EXPECT_EQ(typeid(player), typeid(game::EffectPlayer));
}

}  // namespace
