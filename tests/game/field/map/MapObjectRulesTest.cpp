/*
 * Checks the tone, hint, hop and lookup rules of map objects on a small hand-built field. The
 * fixture hands the rules callbacks that read its own maps of actors and records, so a test
 * changes the field by editing those maps and the next call sees it. Tones are read back from each
 * actor's material, and hints are gathered in one list in the order they were shown. The
 * saved-object refresh runs on a subclass that supplies its own states.
 */
#include "game/field/map/MapObjectRules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "game/data/master/DataNotFoundException.h"
#include "game/field/actors/FieldCharacter.h"
#include "game/field/actors/FieldCharacterTestSupport.h"
#include "game/state/field/FieldObjectState.h"
#include "support/EngineTest.h"

namespace {

using game::FieldCharacter;
using game::MapObjectRules;

// The tests meet two values here: 1.0 after a full tone and 0.5625 after a reduced one.
float ToneOf(const FieldCharacter* actor) {
    return actor->renderer->material()->GetFloat("_Tone");
}

// Three map objects on the field: id 1 (tone key 5), id 2 (key 18, one the rules never tone) and id 3
// (key 9, hint 4); the first id set holds 7, the second 8.
class MapObjectRulesTest : public EngineTest {
protected:
    void SetUp() override {
        for (std::int32_t id : {1, 2, 3})
            actors[id] = field_test::MakeCharacter("Object" + std::to_string(id), 2, 3);
        records[1] = {5, 0};
        records[2] = {18, 0};
        records[3] = {9, 4};
        // contains() comes first because operator[] would insert a null actor for an unknown id
        // and so change the field the test set up.
        rules.map = [this](std::int32_t id) { return actors.contains(id) ? actors[id] : nullptr; };
        // The rules get a pointer into the fixture's map, not a copy, so a later edit such as a
        // new toneKey counts from the next call on.
        rules.records = [this](std::int32_t id) { return records.contains(id) ? &records[id] : nullptr; };
        // Both kinds of hint share one list: a message hint is stored as its key, a configured one
        // as the negated id. So 217 followed by -3 means message 217, then the hint configured for
        // object 3.
        rules.showMessageHint = [this](std::int32_t key, const game::InputAction& answer) {
            hints.push_back(key);
            EXPECT_EQ(answer, game::InputAction::Decide);
        };
        rules.showConfiguredHint = [this](std::int32_t id) { hints.push_back(-id); };
        rules.keptToneKeysA = {18};
        rules.keptToneKeysB = {19};
        rules.firstIdSet = {7};
        rules.secondIdSet = {8};
    }

    std::map<std::int32_t, FieldCharacter*> actors;
    std::map<std::int32_t, MapObjectRules::ObjectRecord> records;
    std::vector<std::int32_t> hints;
    MapObjectRules rules;
};

TEST_F(MapObjectRulesTest, TheSecondSetCountsOnlyForKindNine) {
    struct Case {
        std::int32_t kind, id;
        bool in;
    };
    // Id 8 is only in the second set, so it counts for kind 9 and not for kind 1; id 7 is in the
    // first set and counts for both.
    for (const Case& c :
         {Case{1, 7, true}, Case{9, 7, true}, Case{9, 8, true}, Case{1, 8, false}, Case{9, 6, false}})
        EXPECT_EQ(rules.IsInIdSet(c.kind, c.id), c.in) << c.kind << "/" << c.id;
}

TEST_F(MapObjectRulesTest, PairTonesDimByTheSetsButKeysInTheKeptListsStay) {
    // Object 2 starts reduced and the first set is emptied, so an ordinary object would go back to
    // 1.0 here; staying at 0.5625 shows that its key was skipped.
    actors[2]->ApplyReducedTone();
    rules.firstIdSet = {};
    rules.ToneObjectPair(1, 2, 7);
    EXPECT_FLOAT_EQ(ToneOf(actors[1]), 1.0f);
    EXPECT_FLOAT_EQ(ToneOf(actors[2]), 0.5625f) << "key 18 keeps its tone";

    // With 7 in the set the first object dims; the kept key still does not change.
    rules.firstIdSet = {7};
    rules.ToneObjectPair(1, 2, 7);
    EXPECT_FLOAT_EQ(ToneOf(actors[1]), 0.5625f);
    EXPECT_FLOAT_EQ(ToneOf(actors[2]), 0.5625f);

    rules.RestoreToneForId(2, 6);
    rules.ReduceToneForId(2, 7);
    EXPECT_FLOAT_EQ(ToneOf(actors[2]), 0.5625f);
    // Key 19 is in the other kept list. The object starts at full tone this time, because only
    // then would a reduction that got through be visible.
    records[2].toneKey = 19;
    actors[2]->ApplyFullTone();
    rules.ReduceToneForId(2, 7);
    EXPECT_FLOAT_EQ(ToneOf(actors[2]), 1.0f) << "key 19 keeps its tone";
}

TEST_F(MapObjectRulesTest, RestoreAndReduceFollowTheSetsAndRestoreShowsTheHint) {
    rules.ReduceToneForId(1, 7);
    EXPECT_FLOAT_EQ(ToneOf(actors[1]), 0.5625f);
    rules.RestoreToneForId(1, 7);
    EXPECT_FLOAT_EQ(ToneOf(actors[1]), 0.5625f) << "still in the set";
    rules.RestoreToneForId(1, 6);
    EXPECT_FLOAT_EQ(ToneOf(actors[1]), 1.0f);
    // Both restores showed the hint, including the one that left the tone alone because 7 is in
    // the set. The reduction added none.
    EXPECT_EQ(hints, (std::vector<std::int32_t>{-1, -1}));

    // No actor for the id: nothing happens, not even the hint.
    rules.RestoreToneForId(4, 6);
    rules.ReduceToneForId(4, 7);
    EXPECT_EQ(hints.size(), 2u);
}

// The saved field objects come from the test, not the user data.
class SavedObjectRules final : public MapObjectRules {
public:
    std::vector<std::shared_ptr<game::FieldObjectState>> states;

protected:
    std::vector<std::shared_ptr<game::FieldObjectState>> FieldObjectStates() const override { return states; }
};

TEST_F(MapObjectRulesTest, RefreshTonesEverySavedObjectWhoseActorIsActiveByItsPlace) {
    SavedObjectRules saved;
    // Only the actor lookup and the first id set are given to this instance; the fixture's
    // records, kept keys and hint callbacks stay with the other one.
    saved.map = rules.map;
    saved.firstIdSet = {9};
    // Id 4 has no actor, and a null state follows after the loop. The refresh has to pass over
    // both and still tone the rest.
    for (std::int32_t id : {1, 2, 3, 4}) {
        auto state = std::make_shared<game::FieldObjectState>();
        state->SetRecordId(id);
        saved.states.push_back(state);
    }
    saved.states.push_back(nullptr);
    actors[1]->ApplyFullTone();
    actors[2]->ApplyReducedTone();
    actors[3]->ApplyFullTone();
    // Object 3 stands where the value is 9, which is in the set, so it would dim to 0.5625 if
    // inactive actors were not skipped.
    actors[3]->gameObject()->SetActive(false);
    // The value is 0 where object 2 stands and 9 where objects 1 and 3 do.
    actors[2]->Place(field_test::Tile(5, 3), 9, 4);
    const eng::Vector3 second = actors[2]->transform()->position();
    saved.RefreshAllTones([&](const eng::Vector3& at) { return at == second ? 0 : 9; });
    EXPECT_FLOAT_EQ(ToneOf(actors[1]), 0.5625f);
    EXPECT_FLOAT_EQ(ToneOf(actors[2]), 1.0f);
    EXPECT_FLOAT_EQ(ToneOf(actors[3]), 1.0f) << "an inactive actor is left";
}

TEST_F(MapObjectRulesTest, HintsByTheRecordAndTheExcludedSet) {
    EXPECT_TRUE(rules.ShowHintForId(3, 5));  // hint 4 differs from 5: message 217
    EXPECT_TRUE(rules.ShowHintForId(3, 4));  // the same hint: the id's own
    EXPECT_TRUE(rules.ShowHintForId(1, 5));  // no hint id: the id's own
    rules.excludedIds = {3};
    // The same call returned true before id 3 was excluded. Now it returns false and adds nothing
    // to the list.
    EXPECT_FALSE(rules.ShowHintForId(3, 5));
    EXPECT_EQ(hints, (std::vector<std::int32_t>{217, -3, -1}));
}

TEST_F(MapObjectRulesTest, AnIdTheTableLacksIsAnErrorNamingItAndChangesNoTone) {
    // This actor exists but has no record, unlike id 4 elsewhere, which has no actor and is passed
    // over silently. It starts reduced so that a restore made before the error would show.
    actors[9] = field_test::MakeCharacter("Stray", 1, 1);
    actors[9]->ApplyReducedTone();
    try {
        rules.RestoreToneForId(9, 6);
        FAIL() << "no error";
    } catch (const game::DataNotFoundException& error) {
        EXPECT_NE(std::string(error.what()).find("9"), std::string::npos);
    }
    EXPECT_FLOAT_EQ(ToneOf(actors[9]), 0.5625f);
    EXPECT_THROW(rules.ToneObjectPair(9, 1, 7), game::DataNotFoundException);
}

TEST_F(MapObjectRulesTest, HopPathsStartFromTheTemplateOfTheFacingAxis) {
    FieldCharacter* actor = actors[1];
    const eng::Vector3 origin = actor->transform()->position();
    std::shared_ptr<game::FieldActor::Path> moved;
    // The path is only stored and the actor stays put, so the one origin holds for all four
    // facings.
    rules.mover = [&](game::FieldActor& who, std::shared_ptr<game::FieldActor::Path> path) {
        EXPECT_EQ(&who, actor);
        moved = std::move(path);
    };
    struct Case {
        eng::Vector2 facing;
        eng::Vector3 first, fifth, last;  // in steps of 16 from the origin
    };
    // The path runs one step of 16 per point along the facing axis, while the other axis keeps an
    // offset of -1 step. Facing (1, 0), x goes from 1 to 15 steps, that is 16 to 240 units, and y
    // stays at -16.
    for (const Case& c : {Case{{0.0f, -1.0f}, {-1, -1, 0}, {-1, -5, 0}, {-1, -15, 0}},
                          Case{{0.0f, 1.0f}, {-1, 1, 0}, {-1, 5, 0}, {-1, 15, 0}},
                          Case{{1.0f, 0.0f}, {1, -1, 0}, {5, -1, 0}, {15, -1, 0}},
                          Case{{-1.0f, 0.0f}, {-1, -1, 0}, {-5, -1, 0}, {-15, -1, 0}}}) {
        actor->SetFacing(c.facing, false);
        rules.BuildHopPath(1);
        ASSERT_NE(moved, nullptr);
        ASSERT_EQ(moved->size(), 15u);
        const auto at = [&](const eng::Vector3& steps) {
            return eng::Vector3{origin.x + steps.x * 16.0f, origin.y + steps.y * 16.0f, origin.z};
        };
        EXPECT_EQ(moved->front(), at(c.first)) << c.facing.x << "," << c.facing.y;
        EXPECT_EQ((*moved)[4], at(c.fifth));
        EXPECT_EQ(moved->back(), at(c.last));
        // Cleared so that a facing for which the mover is not called fails the null check instead
        // of passing on the previous path.
        moved.reset();
    }
}

TEST_F(MapObjectRulesTest, AHopForAMissingOrDeadActorIsAnError) {
    EXPECT_THROW(rules.BuildHopPath(4), eng::MissingReferenceException);
    // The actor lookup still returns the old, non-null pointer for id 3, so the rules must notice
    // the destroyed object themselves.
    eng::Object::DestroyImmediate(actors[3]->gameObject());
    EXPECT_THROW(rules.BuildHopPath(3), eng::MissingReferenceException);
}

TEST_F(MapObjectRulesTest, PairAndDictionaryLookups) {
    // Id 10 is in both pairs, first in one and second in the other. The earlier pair decides, so
    // its partner is 11 and it does not count as a second.
    rules.idPairs = {{10, 11}, {12, 10}};
    EXPECT_EQ(rules.LookupPairPartner(10), 11) << "the first pair holding the id";
    EXPECT_EQ(rules.LookupPairPartner(12), 10);
    EXPECT_FALSE(rules.IsSecondOfPair(10));
    EXPECT_TRUE(rules.IsSecondOfPair(11));
    // The unary plus turns each lambda into a plain function pointer, which gives the braced list
    // a single element type.
    for (const auto& call : {+[](MapObjectRules& r) { r.LookupPairPartner(13); },
                             +[](MapObjectRules& r) { r.IsSecondOfPair(13); },
                             +[](MapObjectRules& r) { r.GetDictionaryValue(13, false); }}) {
        try {
            call(rules);
            ADD_FAILURE() << "no error";
        } catch (const eng::KeyNotFoundException& error) {
            EXPECT_NE(std::string(error.what()).find("13"), std::string::npos) << error.what();
        }
    }

    // One 64-bit value packs two signed halves: the upper 0xFFFFFFFE reads as -2 (true), the lower
    // 0x00000007 as 7 (false).
    rules.idDictionary = {{5, static_cast<std::int64_t>(0xFFFFFFFE00000007ULL)}};
    EXPECT_EQ(rules.GetDictionaryValue(5, true), -2);
    EXPECT_EQ(rules.GetDictionaryValue(5, false), 7);

    rules.valueDictionary = {{6, 42}};
    std::int32_t value = 0;
    EXPECT_TRUE(rules.TryGetValue(6, value));
    EXPECT_EQ(value, 42);
    // Set to 1 so that a failed lookup that wrote a zero or kept the earlier 42 would be noticed.
    value = 1;
    EXPECT_FALSE(rules.TryGetValue(7, value));
    EXPECT_EQ(value, 1);
}

}  // namespace
