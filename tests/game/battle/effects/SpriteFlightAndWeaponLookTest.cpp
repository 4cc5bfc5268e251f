/*
 * Tests two visual helpers of an attack: sprite pieces that fly from one point to another, and the
 * look attached to a unit for its weapon. A flight goes from waiting to flying to arrived and is
 * then hidden, driven by ticks after Play; it is tested both alone and launched by an actor. The
 * weapon look comes from a table by weapon id, except for one weapon whose look depends on the
 * value of the latest finished action. That value is read from a history shared by the whole
 * program.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Sprite.h"
#include "game/battle/core/ActorStateMachineBase.h"
#include "game/battle/effects/WeaponLookAttachment.h"
#include "game/core/SpriteFlight.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/data/rules/BasicActionResult.h"
#include "game/state/owned/ActionHistory.h"
#include "support/EngineTest.h"

namespace {

using game::SpriteFlight;
using game::WeaponLookAttachment;

class SpriteFlightTest : public EngineTest {
protected:
    SpriteFlightTest() {
        renderer = eng::GameObject::Create("piece")->AddComponent<eng::SpriteRenderer>();
        startSprite = eng::Sprite::Create("start");
        arrivalSprite = eng::Sprite::Create("arrival");
    }
    // One frame (1/60 s) and one tick at the speed factor.
    void Step(SpriteFlight& flight, float speed = 1.0f) {
        // The frame has to pass first, so that the tick has a frame's time to work with.
        Frames(1);
        flight.Tick(speed);
    }
    bool Visible() const { return renderer->gameObject()->activeSelf(); }

    eng::SpriteRenderer* renderer = nullptr;
    eng::Sprite* startSprite = nullptr;
    eng::Sprite* arrivalSprite = nullptr;
    int arrivals = 0;
};

// An actor launches its pieces 0.1 s apart and ticks them in its per-frame update, letting each go once it
// has landed and hidden.
TEST_F(SpriteFlightTest, AnActorLaunchesItsPiecesATenthApartAndTicksThemEveryFrame) {
    game::ActorStateMachineBase actor;
    std::vector<eng::SpriteRenderer*> pieces{renderer};
    for (int i = 0; i < 2; ++i)
        pieces.push_back(eng::GameObject::Create("piece")->AddComponent<eng::SpriteRenderer>());
    // Each landing notes the number of the frame it happened in, so the gaps between the pieces
    // can be measured afterwards.
    std::vector<int> landed;
    int frame = 0;
    std::vector<game::ActorStateMachineBase::FlightPiece> launched;
    for (eng::SpriteRenderer* piece : pieces)
        launched.push_back(
            {piece, startSprite, arrivalSprite, [&landed, &frame] { landed.push_back(frame); }});
    // 10 units at 100 a second: each flies for 0.1 s (6 frames).
    actor.LaunchFlights(launched, {0.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f});
    EXPECT_EQ(actor.GetFlightCount(), 3u);
    EXPECT_TRUE(pieces[0]->gameObject()->activeSelf()) << "the first flies at once";
    EXPECT_FALSE(pieces[1]->gameObject()->activeSelf()) << "the others wait hidden";
    // The limit of 60 frames, one second, ends the loop even if a flight is never let go. The
    // counter rises after Update, so a landing notes the frame being updated.
    for (; frame < 60 && actor.GetFlightCount() > 0; ++frame) {
        Frames(1);
        actor.Update();
    }
    ASSERT_EQ(landed.size(), 3u);
    // 0.1 s is 6 frames of 1/60 s; one frame either way is allowed for rounding in the summed
    // times.
    EXPECT_NEAR(landed[1] - landed[0], 6, 1) << "a tenth of a second apart";
    EXPECT_NEAR(landed[2] - landed[1], 6, 1);
    EXPECT_EQ(actor.GetFlightCount(), 0u) << "let go once landed and hidden";
    for (eng::SpriteRenderer* piece : pieces) {
        EXPECT_EQ(piece->transform()->localPosition(), eng::Vector3(10.0f, 0.0f, 0.0f));
        EXPECT_FALSE(piece->gameObject()->activeSelf());
        EXPECT_EQ(piece->sprite(), arrivalSprite);
    }
}

TEST_F(SpriteFlightTest, AFlightWithoutDistanceArrivesOnItsFirstFlyingTick) {
    SpriteFlight flight(renderer, startSprite, arrivalSprite, [this] { ++arrivals; });
    flight.Start({5.0f, 5.0f, 0.0f}, {5.0f, 5.0f, 0.0f}, 0.0f);
    // The duration is distance over speed, here 0 / 100, so the flight has to arrive without
    // dividing by it.
    EXPECT_EQ(flight.GetDuration(), 0.0f);
    EXPECT_EQ(flight.GetPhase(), SpriteFlight::kFlying) << "no delay: flying at once";
    EXPECT_TRUE(Visible());
    EXPECT_EQ(renderer->sprite(), startSprite);
    flight.Play();
    // Start has already put the piece in flight, yet it takes a tick to arrive and call back.
    Step(flight);
    EXPECT_EQ(flight.GetPhase(), SpriteFlight::kArrived);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(renderer->sprite(), arrivalSprite);
    // 0.2 s is 12 frames; the 13th leaves room for rounding.
    for (int i = 0; i < 13 && flight.IsPlaying(); ++i)
        Step(flight);
    EXPECT_FALSE(flight.IsPlaying()) << "hidden 0.2 s after arrival";
    EXPECT_FALSE(Visible());
}

TEST_F(SpriteFlightTest, ADelayedFlightStaysHiddenForItsDelayInScaledTimeThenFliesAtAHundredASecond) {
    SpriteFlight flight(renderer, startSprite, arrivalSprite, nullptr);
    flight.Start({0.0f, 0.0f, 0.0f}, {50.0f, 0.0f, 0.0f}, 0.3f);
    // 50 units at 100 a second; the delay of 0.3 s is not part of the duration.
    EXPECT_FLOAT_EQ(flight.GetDuration(), 0.5f);
    EXPECT_FALSE(Visible());
    // Start alone sets the flight up; without Play a tick takes nothing off the delay.
    flight.Tick(1.0f);
    EXPECT_EQ(flight.GetPhase(), SpriteFlight::kWaiting) << "not running until played";
    flight.Play();
    int frames = 0;
    while (flight.GetPhase() == SpriteFlight::kWaiting && frames < 100) {
        Step(flight, 2.0f);
        ++frames;
        if (flight.GetPhase() == SpriteFlight::kWaiting)
            EXPECT_FALSE(Visible());
    }
    // 0.3 s is 18 frames at normal speed, and at factor 2 each tick counts double.
    EXPECT_EQ(frames, 9) << "0.3 s at twice the speed is 9 frames";
    EXPECT_TRUE(Visible());
    Step(flight);
    // One tick at normal speed covers 100 / 60, about 1.67 units. The tick that ended the wait did
    // not move the piece, or x would be further on.
    EXPECT_NEAR(renderer->transform()->localPosition().x, 100.0f / 60.0f, 1e-3f);
    while (flight.GetPhase() == SpriteFlight::kFlying && frames < 200) {
        Step(flight);
        ++frames;
    }
    EXPECT_EQ(renderer->transform()->localPosition(), eng::Vector3(50.0f, 0.0f, 0.0f));
    // Releasing with true destroys the piece's object as well; the frame after it lets the
    // destruction take effect before the search by name.
    flight.Release(true);
    Frames(1);
    EXPECT_EQ(eng::GameObject::Find("piece"), nullptr);
}

// With the sample's data, whose constants cap the results' values.
class WeaponLookTest : public CopiedDataTest {
protected:
    void SetUp() override { ASSERT_TRUE(LoadAll()); }
    // Makes a record with nothing but its id set. The list owns the records through pointers, so
    // those handed out earlier stay valid while it grows.
    const game::EquipmentRecord* Weapon(int id) {
        records.push_back(master_test::MakeRecord<game::EquipmentRecord>({{0, id}}));
        return records.back().get();
    }
    // The latest finished action with a result of the value.
    static void Finished(std::int32_t value) {
        auto result = std::make_shared<game::BasicActionResult>();
        result->Set(value, 0, 0, nullptr, true);
        auto results = std::make_shared<std::vector<std::any>>();
        // The result is stored as a pointer to its base type, because a std::any gives its content
        // back only under the exact type it was stored with.
        results->emplace_back(std::shared_ptr<game::ActionResult>(result));
        game::ActionHistory::Entries()->push_back({nullptr, results, nullptr, nullptr});
    }
    std::vector<std::unique_ptr<game::EquipmentRecord>> records;
    eng::GameObject* owner = eng::GameObject::Create("unit");
};

TEST_F(WeaponLookTest, TheLookTableMapsWeaponsAndAnAbsentOneShowsNothing) {
    EXPECT_EQ(WeaponLookAttachment::LookIdOf(2), 93);
    EXPECT_EQ(WeaponLookAttachment::LookIdOf(80), 120);
    // 0 is the answer both for a weapon that looks by value and for one without a look, so the id
    // alone does not tell them apart.
    EXPECT_EQ(WeaponLookAttachment::LookIdOf(30), 0) << "weapon 30 looks by value";
    WeaponLookAttachment attachment;
    EXPECT_EQ(attachment.Setup(nullptr, owner, Weapon(7)), 0);
    EXPECT_TRUE(attachment.IsActive());
    EXPECT_EQ(attachment.GetLookId(), 95);
    EXPECT_FALSE(attachment.IsPinned());
    // The same attachment is set up again and again, so each Setup has to replace the look, the
    // pin and the active state of the one before.
    attachment.Setup(nullptr, owner, Weapon(2));
    EXPECT_TRUE(attachment.IsPinned());
    attachment.Setup(nullptr, owner, Weapon(999));
    EXPECT_FALSE(attachment.IsActive()) << "a weapon the table lacks shows nothing";
    EXPECT_EQ(attachment.GetLookId(), 0);
    attachment.Setup(nullptr, nullptr, Weapon(7));
    EXPECT_FALSE(attachment.IsActive()) << "nothing without the unit view";
}

TEST_F(WeaponLookTest, WeaponThirtyLooksByTheLatestResultValue) {
    WeaponLookAttachment attachment;
    attachment.Setup(nullptr, owner, Weapon(30));
    EXPECT_TRUE(attachment.IsValueLook());
    EXPECT_FALSE(attachment.IsActive());
    // A value look takes two calls: Setup only marks it, and this one reads the latest result and
    // switches the look on.
    attachment.SetupValueLook();
    EXPECT_FALSE(attachment.IsActive()) << "no finished action";
    struct Case {
        std::int32_t value;
        std::int32_t look;
    };
    // The values stand on both sides of each limit: below 500 the first look, from 500 to 999 the
    // second, and from 1000 on none, which leaves the attachment inactive.
    for (const Case& entry : std::vector<Case>{{499, 1124}, {500, 1129}, {999, 1129}, {1000, 0}}) {
        SCOPED_TRACE(entry.value);
        // Entries pile up over the loop, so each round also shows that the newest one decides.
        Finished(entry.value);
        attachment.Setup(nullptr, owner, Weapon(30));
        attachment.SetupValueLook();
        EXPECT_EQ(attachment.IsActive(), entry.look != 0);
        EXPECT_EQ(attachment.GetLookId(), entry.look);
    }
    // The history outlives the test, so the entries are removed before another test could read
    // them as its latest action.
    game::ActionHistory::Clear();
}

}  // namespace
