/*
 * Steps the move-and-fade coroutine on a live panel and calls the list query helpers directly. The
 * routine's fixture starts the coroutine on a component of the very panel it moves, and the
 * completion callback writes a counter and a position that the tests read after stepping frames.
 * The query tests step no frames: the id of an element comes from a function handed in, so plain
 * game objects with numbers for names serve as list elements.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/CanvasGroup.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/data/master/TableRecords.h"
#include "game/menu/popups/ListQuery.h"
#include "game/menu/popups/MoveFadeRoutine.h"
#include "game/state/owned/OwnedCharacter.h"
#include "support/EngineTest.h"

namespace {

// A behaviour with nothing of its own, there because a coroutine is started on a behaviour.
class RoutineHolder : public eng::MonoBehaviour {
public:
    std::string TypeName() const override { return "RoutineHolder"; }
};

class MoveFadeRoutineTest : public EngineTest {
protected:
    MoveFadeRoutineTest() {
        panel = eng::GameObject::CreateUI("Panel");
        holder = panel->AddComponent<RoutineHolder>();
        group = panel->AddComponent<eng::CanvasGroup>();
    }
    // The curve is the straight line from 0 to 1, so the progress of the move follows the elapsed
    // share of the time. A null fade moves the panel and leaves alpha alone.
    eng::Coroutine Start(eng::Vector3 from, eng::Vector3 to, float seconds, eng::CanvasGroup* fade) {
        return holder->StartCoroutine(
            game::MoveFadeRoutine::Run(eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f), from,
                                       panel->transform(), to, seconds, fade, [this] {
                                           ++completions;
                                           // Read inside the callback, since a look after the
                                           // frames could not tell whether the end position was
                                           // set before or after the completion ran.
                                           positionAtCompletion = panel->transform()->localPosition();
                                       }));
    }

    eng::GameObject* panel = nullptr;
    RoutineHolder* holder = nullptr;
    eng::CanvasGroup* group = nullptr;
    int completions = 0;
    eng::Vector3 positionAtCompletion{};
};

TEST_F(MoveFadeRoutineTest, MovesAndFadesThenSetsTheEndAndCompletesOnce) {
    group->set_alpha(0.25f);
    eng::Coroutine routine = Start({0, 0, 0}, {10, 0, 0}, 0.5f, group);
    // Five frames have to end inside the 0.5 seconds and the sixty below have to pass them, so the
    // checks depend on the frame time as well as on the duration.
    Frames(5);
    const float x = panel->transform()->localPosition().x;
    EXPECT_GT(x, 0.0f);
    EXPECT_LT(x, 10.0f);
    EXPECT_GT(group->alpha(), 0.0f);
    EXPECT_LT(group->alpha(), 1.0f) << "fading in with the move";
    EXPECT_EQ(completions, 0);
    Frames(60);
    EXPECT_TRUE(routine.IsFinished());
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(positionAtCompletion.x, 10.0f) << "the final position before the completion";
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
}

TEST_F(MoveFadeRoutineTest, ADestroyedCanvasGroupIsLeftAloneWhileTheTargetMoves) {
    eng::GameObject* other = eng::GameObject::CreateUI("Other");
    // The faded group sits on another object than the moving target, so it can be destroyed
    // halfway while the target lives on.
    auto* gone = other->AddComponent<eng::CanvasGroup>();
    group->set_alpha(0.5f);
    eng::Coroutine routine = Start({0, 0, 0}, {0, 4, 0}, 0.2f, gone);
    Frames(2);
    EXPECT_GT(gone->alpha(), 0.0f);
    eng::Object::Destroy(other);
    Frames(30);
    EXPECT_TRUE(routine.IsFinished());
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(panel->transform()->localPosition().y, 4.0f);
    // The panel's own group was not handed in and keeps its 0.5: the routine fades the group it is
    // given, not one found on its target.
    EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
}

TEST_F(MoveFadeRoutineTest, TheOffsetsTurnWithTheTargetsRotation) {
    panel->transform()->set_localRotation(eng::Quaternion::Euler(0, 0, 90));
    eng::Coroutine routine = Start({0, 0, 0}, {1, 0, 0}, 0.1f, nullptr);
    Frames(20);
    ASSERT_EQ(completions, 1);
    const eng::Vector3 end = panel->transform()->localPosition();
    // A tolerance is needed here because the cosine of 90 degrees does not come out as an exact
    // zero in floats.
    EXPECT_NEAR(end.x, 0.0f, 1e-5f);
    EXPECT_NEAR(end.y, 1.0f, 1e-5f) << "90 degrees about z: x becomes y";
}

class ListQueryTest : public EngineTest {};

TEST_F(ListQueryTest, TheNumberedQueryGivesTheFirstMatchingPositionOrZero) {
    std::vector<eng::Object*> elements;
    // The id 3 stands at positions 1 and 3, so the query for it shows that the first match wins.
    std::vector<int> ids{7, 3, 9, 3};
    for (std::size_t i = 0; i < ids.size(); ++i) {
        eng::GameObject* object = eng::GameObject::Create("Element");
        object->set_name(std::to_string(ids[i]));
        elements.push_back(object);
    }
    // std::stoi throws on a name that is no number, so the elements searched here must carry
    // numeric names.
    const game::ListQuery::IdOf idOf = [](const eng::Object* element) { return std::stoi(element->name()); };
    EXPECT_EQ(game::ListQuery::FirstIndexWithId(elements, 3, idOf), 1);
    EXPECT_EQ(game::ListQuery::FirstIndexWithId(elements, 9, idOf), 2);
    // A 0 is ambiguous: asking for 7, which stands at position 0, gives the same answer as asking
    // for the absent 5.
    EXPECT_EQ(game::ListQuery::FirstIndexWithId(elements, 5, idOf), 0) << "none: 0";
    const game::IdValuePair pair = game::ListQuery::MakeIndexedPair(elements[2], 2);
    EXPECT_EQ(game::ListQuery::PairIndex(pair), 2);
    EXPECT_EQ(game::ListQuery::PairSecond(pair), elements[2]);

    // The record's id 9 is the name of elements[2], while elements[0] is named 7. A null record
    // matches nothing.
    const auto record = master_test::MakeRecord<game::Table22Record>({{0, 9}});
    EXPECT_TRUE(game::ListQuery::IsSameId(record.get(), idOf)(elements[2]));
    EXPECT_FALSE(game::ListQuery::IsSameId(record.get(), idOf)(elements[0]));
    EXPECT_FALSE(game::ListQuery::IsSameId(nullptr, idOf)(elements[2]));
}

TEST_F(ListQueryTest, TheCharacterRecordTestComparesTwoOptionalNumbers) {
    // The record holds 1 in column 0 and 0 in column 1. A fresh character's id is 0, so the match
    // below can come from column 1 alone.
    const auto record = master_test::MakeRecord<game::Table22Record>({{0, 1}, {1, 0}});
    game::OwnedCharacter character;
    EXPECT_TRUE(game::ListQuery::IsCharacterRecord(nullptr, nullptr)) << "both absent";
    EXPECT_FALSE(game::ListQuery::IsCharacterRecord(&character, nullptr));
    // An absent character is not the same as the number 0, although the record's compared column
    // holds 0.
    EXPECT_FALSE(game::ListQuery::IsCharacterRecord(nullptr, record.get()));
    EXPECT_EQ(character.GetCharacterId(), 0);
    EXPECT_TRUE(game::ListQuery::IsCharacterRecord(&character, record.get())) << "both present, equal";
    const auto other = master_test::MakeRecord<game::Table22Record>({{0, 2}, {1, 4}});
    EXPECT_FALSE(game::ListQuery::IsCharacterRecord(&character, other.get()));
}

}  // namespace
