#include "game/field/actors/PerspectiveBillboard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "game/core/mapfile/MapObjectDef.h"
#include "game/field/actors/CurvedScreenPlane.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/FieldActorVisual.h"
#include "game/field/actors/FieldCharacterTestSupport.h"
#include "game/field/actors/FieldObjectData.h"
#include "game/field/actors/IPerspectiveSprite.h"
#include "game/field/actors/PerspectiveFieldCamera.h"
#include "game/field/render/FieldRegisteredObjects.h"
#include "game/system/input/ObjectGroupRegistry.h"
#include "support/EngineTest.h"

namespace {

using game::PerspectiveBillboard;
using game::PerspectiveFieldCamera;

// An actor with a view root that draws as a perspective sprite, counting what the camera does to it.
class BillboardActor final : public game::FieldActor, public game::IPerspectiveSprite {
public:
    game::FieldActor* GetActor() override { return this; }
    void SetOverlayTextures(eng::Texture*, eng::Texture*) override { ++overlays; }
    void ResetRenderState() override {}
    eng::Vector3 GetCompanionLocalPosition() const override { return {}; }
    void SetCompanionLocalPosition(const eng::Vector3&) override {}
    void SetLocalRotation(const eng::Quaternion&) override {}
    void SetLocalScale(const eng::Vector3& value) override { scale = value; }
    void SetShaderParams(float, float, float, float) override {}
    void SetBlendValue(float) override {}
    float GetBaseScale() const override { return 0.5f; }
    float GetHeightOffset() const override { return 0.0f; }
    void SetMaterialFloat(int, float) override {}

    int overlays = 0;
    eng::Vector3 scale{1.0f, 1.0f, 1.0f};
};

class PerspectiveBillboardTest : public EngineTest {
protected:
    ~PerspectiveBillboardTest() override { game::ObjectGroupRegistry::Instance().Clear(); }

    // An actor at the position with its view root there too, and a map record of the id when asked.
    BillboardActor* MakeActor(const eng::Vector3& at, std::int32_t id = 0, bool perspective = false,
                              bool parked = false) {
        auto* actor = eng::GameObject::Create("Actor")->AddComponent<BillboardActor>();
        actor->transform()->set_position(at);
        eng::GameObject* root = eng::GameObject::Create("ViewRoot");
        root->transform()->SetParent(actor->transform(), false);
        actor->viewRoot = root->transform();
        if (id != 0) {
            game::MapObjectDef settings;
            settings.objectId = id;
            settings.perspectiveFlag = perspective;
            settings.parkedFlag = parked;
            actor->SetEntityData(game::FieldObjectData::Create<game::FieldObjectData>(settings));
        }
        return actor;
    }
    std::shared_ptr<PerspectiveBillboard> MakeBillboard(game::FieldActor* actor) {
        return std::make_shared<PerspectiveBillboard>(actor, nullptr,
                                                      eng::GameObject::Create("Holder")->transform(), true);
    }
    // The view straight on: no roll, the camera at the origin, depth and ratio 1, field of view 60.
    static game::ProjectionSnapshot Straight() { return {}; }
};

// The default rules: a key above 0 stands from 320 down to key x 0.4, any other key stays on the ground.
TEST_F(PerspectiveBillboardTest, TheRulesGiveTheAltitudeRangeAndTheBlendIsClamped) {
    PerspectiveBillboard billboard(eng::GameObject::Create("Holder")->transform());
    EXPECT_EQ(billboard.GetSize(), (eng::Vector2{1.0f, 1.0f}));
    ASSERT_NE(billboard.GetHeightChild(), nullptr);
    EXPECT_EQ(billboard.GetHeightChild()->parent(), billboard.GetRoot());
    EXPECT_EQ(billboard.GetHeightChild()->localPosition(), (eng::Vector3{0.0f, 1.0f, 0.0f}));

    billboard.SetAltitudeFromRules(60.0f);
    EXPECT_EQ(billboard.GetAltitudeFrom(), 320.0f);
    EXPECT_FLOAT_EQ(billboard.GetAltitudeTo(), 24.0f);
    EXPECT_EQ(billboard.GetAltitude(), 320.0f) << "the rules set the blend to 0";
    struct Case {
        float blend;
        float altitude;
    };
    for (const Case c : {Case{1.0f, 24.0f}, Case{0.5f, 172.0f}, Case{2.0f, 24.0f}, Case{-1.0f, 320.0f}})
        EXPECT_FLOAT_EQ(billboard.SetBlend(c.blend), c.altitude) << "blend " << c.blend;

    billboard.SetAltitudeFromRules(0.0f);
    EXPECT_EQ(billboard.GetAltitudeFrom(), 0.0f);
    EXPECT_EQ(billboard.GetAltitudeTo(), 0.0f);
    EXPECT_EQ(billboard.SetBlend(1.0f), 0.0f);
}

TEST_F(PerspectiveBillboardTest, AttachTakesTheActorsSizeAndRefusesNoActor) {
    PerspectiveBillboard billboard(eng::GameObject::Create("Holder")->transform());
    EXPECT_THROW(billboard.Attach(nullptr, nullptr, true), eng::NullReferenceException);
    BillboardActor* actor = MakeActor({0.0f, 0.0f, 0.0f}, 7);
    billboard.Attach(actor, nullptr, true);
    EXPECT_EQ(billboard.GetSize(), (eng::Vector2{16.0f, 16.0f})) << "an actor without a size record";
    EXPECT_TRUE(billboard.HasId(7));
    EXPECT_FALSE(billboard.HasId(8));
    billboard.Detach();
    EXPECT_EQ(billboard.GetActor(), nullptr);
    EXPECT_FALSE(billboard.HasId(7));
}

// Straight on at scroll 0: the actor 10 right of the camera stands 10 + 10 further right on the ground, 5000
// right of the flat view, raised by the altitude; a parked one goes to (5000, 0, 0); one at x 30000 or more,
// or one switched off, is left where it is.
TEST_F(PerspectiveBillboardTest, ProjectRaisesTheActorOverItsGroundPoint) {
    BillboardActor* actor = MakeActor({10.0f, 20.0f, 0.0f}, 3);
    std::shared_ptr<PerspectiveBillboard> billboard = MakeBillboard(actor);
    billboard->SetAltitude(24.0f);
    billboard->Project(nullptr, {}, 0.0f, Straight());
    EXPECT_EQ(billboard->GetRoot()->position(), (eng::Vector3{5020.0f, 0.0f, 40.0f}));
    EXPECT_EQ(actor->viewRoot->position(), (eng::Vector3{5020.0f, 24.0f, 40.0f}));
    EXPECT_EQ(actor->scale, (eng::Vector3{2.0f, 2.0f, 1.0f}));

    BillboardActor* parked = MakeActor({10.0f, 20.0f, 0.0f}, 4, false, true);
    std::shared_ptr<PerspectiveBillboard> aside = MakeBillboard(parked);
    aside->SetAltitude(24.0f);
    aside->Project(nullptr, {}, 0.0f, Straight());
    EXPECT_EQ(aside->GetRoot()->position(), (eng::Vector3{5000.0f, 0.0f, 0.0f}));
    EXPECT_EQ(parked->viewRoot->position(), (eng::Vector3{5000.0f, 24.0f, 0.0f}));

    for (const bool switchedOff : {false, true}) {
        BillboardActor* left = MakeActor({switchedOff ? 10.0f : 30000.0f, 20.0f, 0.0f}, 5);
        if (switchedOff)
            left->gameObject()->SetActive(false);
        const eng::Vector3 before = left->viewRoot->position();
        MakeBillboard(left)->Project(nullptr, {}, 0.0f, Straight());
        EXPECT_EQ(left->viewRoot->position(), before) << (switchedOff ? "switched off" : "parked far right");
        EXPECT_EQ(left->scale, (eng::Vector3{1.0f, 1.0f, 1.0f}));
    }
}

class PerspectiveCameraBillboardTest : public PerspectiveBillboardTest {
protected:
    PerspectiveCameraBillboardTest() {
        camera = eng::GameObject::Create("Perspective")->AddComponent<PerspectiveFieldCamera>();
        camera->Initialize(nullptr);
    }
    void Step() {
        Frames(1);
        camera->Tick();
    }
    PerspectiveFieldCamera* camera = nullptr;
};

// The flat view projects the player's billboard but not the map's; the tilted view projects both. A
// billboard handed over twice is listed once and found by its actor's record id.
TEST_F(PerspectiveCameraBillboardTest, TheListIsProjectedOnlyInTheTiltedView) {
    ASSERT_NE(camera->GetMainBillboard(), nullptr);
    BillboardActor* player = MakeActor({10.0f, 20.0f, 0.0f});
    camera->AttachPlayer(player);
    EXPECT_EQ(camera->GetMainBillboard()->GetActor(), player);
    EXPECT_EQ(camera->GetMainBillboard()->GetAltitudeKey(), 0.0f) << "no billboard visual of its own";

    BillboardActor* object = MakeActor({30.0f, 20.0f, 0.0f}, 12);
    std::shared_ptr<PerspectiveBillboard> billboard = MakeBillboard(object);
    billboard->SetAltitudeFromRules(60.0f);
    camera->AddBillboards({billboard, billboard}, false);
    camera->AddBillboards({billboard}, false);
    ASSERT_EQ(camera->GetBillboards().size(), 1u);
    EXPECT_EQ(camera->FindBillboard(12), billboard.get());
    EXPECT_EQ(camera->FindBillboard(13), nullptr);
    EXPECT_EQ(camera->GetBillboardAltitude(12), 320.0f) << "the camera's blend 0";
    EXPECT_EQ(camera->GetBillboardAltitude(13), 0.0f);
    camera->SetBillboardAltitude(12, 100.0f);
    EXPECT_EQ(billboard->GetAltitude(), 100.0f);

    const eng::Vector3 objectAt = object->viewRoot->position();
    camera->UpdateProjection({});
    EXPECT_GT(player->viewRoot->position().x, 5000.0f) << "the main billboard is projected in mode 0";
    EXPECT_EQ(object->viewRoot->position(), objectAt) << "the list is not";

    camera->EnterPerspective(1, 1.0f);
    camera->UpdateProjection({});
    EXPECT_GT(object->viewRoot->position().x, 5000.0f);
    // Going flat puts the map's actors back where the flat view draws them.
    camera->Reset();
    EXPECT_EQ(object->viewRoot->position(), objectAt);
    EXPECT_EQ(object->scale, (eng::Vector3{1.0f, 1.0f, 1.0f}));

    // Back flat: the player is let go, and the map change empties the list.
    camera->DetachPlayer(player);
    EXPECT_EQ(camera->GetMainBillboard()->GetActor(), nullptr);
    camera->ClearBillboards();
    EXPECT_TRUE(camera->GetBillboards().empty());
}

// A billboard visual takes part in the object group registry while its billboard is the camera's, and is
// hidden when the list is cleared.
TEST_F(PerspectiveCameraBillboardTest, TheListsVisualsAreRegistryMembersUntilTheListIsCleared) {
    auto* visual = eng::GameObject::Create("Visual")->AddComponent<game::FieldActorVisual>();
    game::GroupMember* member = game::FieldObjectMember::Ensure(*visual);
    auto billboard = std::make_shared<PerspectiveBillboard>(
        MakeActor({0.0f, 0.0f, 0.0f}, 1), visual, eng::GameObject::Create("Holder")->transform(), true);
    const auto listed = [member] {
        const auto& all = game::ObjectGroupRegistry::Instance().GetAll();
        return std::any_of(all.begin(), all.end(),
                           [member](const auto& held) { return held.get() == member; });
    };
    camera->AddBillboards({billboard}, false);
    EXPECT_TRUE(listed());
    camera->ClearBillboards();
    EXPECT_FALSE(listed());
    EXPECT_FALSE(visual->gameObject()->activeSelf()) << "the visual is hidden at once";
}

// The transitions carry the blend to every billboard: a tilted view at once ends its blend on the next step
// at the end altitude, and a blend out comes back to the start altitude.
TEST_F(PerspectiveCameraBillboardTest, TheViewsBlendRaisesAndLowersTheBillboards) {
    std::shared_ptr<PerspectiveBillboard> billboard = MakeBillboard(MakeActor({0.0f, 0.0f, 0.0f}, 1));
    billboard->SetAltitudeFromRules(60.0f);
    camera->AddBillboards({billboard}, false);

    camera->EnterPerspective(1, 2.0f);
    Step();
    ASSERT_EQ(camera->GetTransitionState(), PerspectiveFieldCamera::kTransitionBlendInDone);
    EXPECT_FLOAT_EQ(billboard->GetAltitude(), 24.0f);

    camera->BeginBlendOut(1);
    Step();
    const float during = billboard->GetAltitude();
    EXPECT_GT(during, 24.0f);
    EXPECT_LT(during, 320.0f);
    for (int i = 0;
         i < 100 && camera->GetTransitionState() != PerspectiveFieldCamera::kTransitionBlendOutDone; ++i)
        Step();
    ASSERT_EQ(camera->GetTransitionState(), PerspectiveFieldCamera::kTransitionBlendOutDone);
    EXPECT_FLOAT_EQ(billboard->GetAltitude(), 320.0f);
}

// Of the registry's field actors, the ones whose map record is marked for the tilted view join the sprites;
// a blend in brings them in as well.
TEST_F(PerspectiveCameraBillboardTest, MarkedActorsOfTheRegistryJoinTheSprites) {
    BillboardActor* marked = MakeActor({0.0f, 0.0f, 0.0f}, 1, true);
    BillboardActor* plain = MakeActor({0.0f, 0.0f, 0.0f}, 2, false);
    BillboardActor* party = MakeActor({0.0f, 0.0f, 0.0f});
    for (game::FieldActor* actor : std::vector<game::FieldActor*>{marked, plain, party})
        game::ObjectGroupRegistry::Instance().Register(game::FieldObjectMember::Ensure(*actor));

    camera->RegisterGroupSprites();
    camera->RegisterGroupSprites();
    EXPECT_TRUE(camera->IsSpriteRegistered(marked));
    EXPECT_FALSE(camera->IsSpriteRegistered(plain));
    EXPECT_FALSE(camera->IsSpriteRegistered(party));
    EXPECT_EQ(marked->overlays, 1) << "set up once";

    camera->UnregisterAllSprites();
    camera->BeginBlendIn(1, 1.0f);
    EXPECT_TRUE(camera->IsSpriteRegistered(marked));
    EXPECT_EQ(camera->GetSpriteCount(), 1u);
}

// A player whose appearance carries the billboard motions (a one-second ascend and descend, ten frames) is
// its own billboard visual: the rules' key 60, the frame count read, the end of its ascend shown and the
// player kept in view; a tilt at once shows the ascend's end, a blend out plays the descend over the blend's
// time.
TEST_F(PerspectiveCameraBillboardTest, APlayerWithTheBillboardMotionsIsItsOwnBillboardVisual) {
    auto* player = field_test::MakeCharacter("Player", 2, 2);
    auto clips = std::make_shared<game::SpriteClipTable>();
    std::vector<eng::Sprite*> sprites;
    for (const auto& [name, count] :
         std::vector<std::pair<std::string, int>>{{"down", 2},
                                                  {"right", 2},
                                                  {"left", 2},
                                                  {"up", 2},
                                                  {"pose", 2},
                                                  {PerspectiveBillboard::kAscendMotion, 2},
                                                  {PerspectiveBillboard::kDescendMotion, 2},
                                                  {PerspectiveBillboard::kFrameMotion, 10}}) {
        game::SpriteClip clip;
        clip.name = name;
        clip.duration = 0.5f;
        clip.mode = 0;
        for (int i = 0; i < count; ++i) {
            game::SpriteClipFrame frame;
            frame.spriteName = name + std::to_string(i);
            sprites.push_back(eng::Sprite::Create(frame.spriteName));
            clip.frames.push_back(frame);
        }
        clips->clips.push_back(clip);
    }
    auto set =
        std::make_shared<game::SpriteAnimationPlayer>(eng::SpriteAtlas::Create("Sheet", sprites), nullptr);
    set->clips = clips;
    player->Setup(std::make_shared<game::FieldCharacterObject>(2, nullptr, set));

    camera->AttachPlayer(player);
    PerspectiveBillboard* main = camera->GetMainBillboard();
    EXPECT_EQ(main->GetVisual(), player);
    EXPECT_EQ(main->GetAltitudeKey(), 60.0f);
    EXPECT_EQ(main->GetFrameCount(), 10);
    EXPECT_EQ(camera->GetMainFrameCount(), 10);
    EXPECT_EQ(player->GetCurrentMotionName(), PerspectiveBillboard::kAscendMotion);
    EXPECT_TRUE(player->gameObject()->activeSelf()) << "the player is what the view draws";

    camera->EnterPerspective(1, 1.0f);
    EXPECT_EQ(player->GetCurrentMotionName(), PerspectiveBillboard::kAscendMotion);
    EXPECT_FALSE(player->IsMotionPlaying()) << "the ascend's end pose at once";
    camera->BeginBlendOut(1);
    EXPECT_EQ(player->GetCurrentMotionName(), PerspectiveBillboard::kDescendMotion);
    EXPECT_TRUE(player->IsMotionPlaying());
    EXPECT_FLOAT_EQ(player->GetMotionPlayer()->duration, 1.0f) << "over the blend's second";

    camera->Reset();
    EXPECT_TRUE(player->gameObject()->activeSelf()) << "going flat keeps the player shown";
}

}  // namespace

namespace {

bool Registered(const game::GroupMember* member) {
    const auto& all = game::ObjectGroupRegistry::Instance().GetAll();
    return member != nullptr &&
           std::any_of(all.begin(), all.end(), [member](const auto& held) { return held.get() == member; });
}

// A watched actor's moves put it on the player's billboard (its own handler still told first), and the rig
// visual is a registry member while it is watched; letting it go gives the actor its handler back. Moves of
// an actor already on the billboard keep the billboard's altitude: re-attaching would start it over.
TEST_F(PerspectiveCameraBillboardTest, AWatchedActorsMovesPutItOnThePlayersBillboard) {
    const game::GroupMember* rigMember =
        camera->GetRig()->rigVisual->gameObject()->GetComponent<game::PerspectiveRigMember>();
    ASSERT_NE(rigMember, nullptr);
    BillboardActor* actor = MakeActor({16.0f, 16.0f, 0.0f});
    int own = 0;
    actor->positionChanged = [&own](game::FieldActor&) { ++own; };

    camera->WatchActor(actor);
    EXPECT_TRUE(Registered(rigMember));
    EXPECT_EQ(camera->GetMainBillboard()->GetActor(), nullptr) << "watching alone attaches nothing";
    actor->Place({32.0f, 16.0f, 0.0f}, 0, 0);
    EXPECT_EQ(own, 1);
    EXPECT_EQ(camera->GetMainBillboard()->GetActor(), actor);
    camera->GetMainBillboard()->SetAltitude(77.0f);
    actor->Place({48.0f, 16.0f, 0.0f}, 0, 0);
    EXPECT_EQ(own, 2);
    EXPECT_EQ(camera->GetMainBillboard()->GetAltitude(), 77.0f);

    camera->UnwatchActor(actor);
    EXPECT_FALSE(Registered(rigMember));
    EXPECT_EQ(camera->GetMainBillboard()->GetActor(), nullptr);
    EXPECT_EQ(camera->GetWatchedActor(), nullptr);
    actor->Place({64.0f, 16.0f, 0.0f}, 0, 0);
    EXPECT_EQ(own, 3) << "the actor's own handler is back";
    EXPECT_EQ(camera->GetMainBillboard()->GetActor(), nullptr);
    camera->UnwatchActor(actor);  // not watched: nothing
}

// The field's names for the watch: focusing attaches at once; the area's player is watched until the area
// is let go; going flat (DetachPlayer) lets the watched player go too.
TEST_F(PerspectiveCameraBillboardTest, FocusAndTheAreaWatchThePlayerUntilTheViewLetsItGo) {
    const game::GroupMember* rigMember =
        camera->GetRig()->rigVisual->gameObject()->GetComponent<game::PerspectiveRigMember>();
    BillboardActor* player = MakeActor({16.0f, 16.0f, 0.0f});
    BillboardActor* other = MakeActor({32.0f, 16.0f, 0.0f});

    camera->FocusOn(player);
    EXPECT_EQ(camera->GetMainBillboard()->GetActor(), player);
    EXPECT_EQ(camera->GetWatchedActor(), player);
    EXPECT_EQ(camera->GetFocus(), player);
    // Watching another lets the first go.
    camera->SetArea(nullptr, other);
    EXPECT_EQ(camera->GetWatchedActor(), other);
    EXPECT_FALSE(static_cast<bool>(player->positionChanged));
    camera->ClearArea();
    EXPECT_EQ(camera->GetWatchedActor(), nullptr);
    EXPECT_FALSE(Registered(rigMember));

    camera->AttachPlayer(player);
    camera->FocusOn(player);
    camera->DetachPlayer(player);
    EXPECT_EQ(camera->GetWatchedActor(), nullptr);
    EXPECT_FALSE(Registered(rigMember));
    EXPECT_FALSE(static_cast<bool>(player->positionChanged));
}

// The tilted modes' entry shows the rig and the player on its billboard at once.
TEST_F(PerspectiveCameraBillboardTest, EnteringATiltedModeShowsTheRigAndThePlayer) {
    BillboardActor* player = MakeActor({16.0f, 16.0f, 0.0f});
    camera->AttachPlayer(player);
    player->FadeOut(0.0f);
    camera->HideRigChildren();
    camera->EnterPerspective(1, 1.0f);
    EXPECT_TRUE(camera->GetRig()->sky->gameObject()->activeSelf());
    EXPECT_TRUE(camera->GetRig()->pivot->gameObject()->activeSelf());
    EXPECT_TRUE(player->gameObject()->activeSelf()) << "faded in at once";
    camera->Reset();
    EXPECT_FALSE(camera->GetRig()->pivot->gameObject()->activeSelf()) << "flat hides the rig";
}

}  // namespace
