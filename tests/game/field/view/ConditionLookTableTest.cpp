/*
 * Checks the table that turns a character's conditions into the actor whose look it takes on.
 * Build joins pairs of condition kind and actor id with the keyed actors once, in the fixture's
 * constructor, and the lookups by character, by kinds and by record then read the resulting
 * entries.
 */
#include "game/field/view/ConditionLookTable.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/data/master/CharacterSaveBlock.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/field/map/FieldProxyActor.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "support/EngineTest.h"

namespace {

using game::ConditionLookTable;

// Keyed actors 3 and 4; the looks: kind 5 by actor 3, kind 6 by actor 9 (missing), kind 7 by actor 4, and
// kind 5 again by actor 4 (replacing the first in its place).
class ConditionLookTableTest : public EngineTest {
protected:
    ConditionLookTableTest() {
        for (int id : {3, 4})
            actors[id] = eng::GameObject::Create("Keyed")->AddComponent<game::FieldProxyActor>();
        table.Build(actors, {{5, 3}, {6, 9}, {7, 4}, {5, 4}, {0, 3}});
    }
    // The first value is 100 above the kind, so kind 5 carries 105 and a lookup by the wrong value
    // would miss. The fixture owns the records through unique pointers, so the plain pointers
    // handed out stay valid while the list grows.
    const game::ConditionRecord* Condition(int kind) {
        records.push_back(master_test::MakeRecord<game::ConditionRecord>({{0, 100 + kind}, {1, kind}}));
        return records.back().get();
    }
    std::shared_ptr<game::OwnedCharacter> Character(const std::vector<int>& kinds) {
        auto character = std::make_shared<game::OwnedCharacter>(game::CharacterSaveBlock{});
        character->SetParameters(game::PartyMemberStatus(character.get(), {}));
        for (int kind : kinds)
            character->GetParameters()->Conditions().push_back(Condition(kind));
        return character;
    }

    std::map<std::int32_t, eng::Ref<game::FieldActor>> actors;
    std::vector<std::unique_ptr<game::ConditionRecord>> records;
    ConditionLookTable table;
};

TEST_F(ConditionLookTableTest, AKindsLaterPairReplacesItsLookAndAMissingActorAddsNothing) {
    // Of five pairs two entries remain: (5, 3) is added, (6, 9) finds no actor, (7, 4) is added,
    // (5, 4) overwrites the first, and (0, 3) is refused.
    ASSERT_EQ(table.GetEntries().size(), 2u) << "kind 6 names a missing actor; kind 0 is no look kind";
    EXPECT_EQ(table.GetEntries()[0].kind, 5);
    EXPECT_EQ(table.GetEntries()[0].entityId, 4);
    EXPECT_EQ(table.GetEntries()[1].kind, 7);
}

TEST_F(ConditionLookTableTest, TheFirstEntryAmongTheCharactersConditionsGivesItsLook) {
    struct Case {
        std::vector<int> kinds;
        int entity;
    };
    for (const Case& c : {Case{{7, 5}, 4}, Case{{7}, 4}, Case{{6, 2}, -1}, Case{{}, -1}}) {
        SCOPED_TRACE(c.kinds.size());
        const auto character = Character(c.kinds);
        EXPECT_EQ(table.GetEntityId(*character), c.entity);
        // The map is indexed only for a real id, because its operator[] would insert an empty
        // actor under -1.
        EXPECT_EQ(table.GetLook(*character), c.entity > 0 ? actors[c.entity].get() : nullptr);
    }
    game::FieldActor* look = nullptr;
    EXPECT_FALSE(table.TryGetLook({1, 6}, look));
    EXPECT_TRUE(table.TryGetLook({7}, look));
    EXPECT_EQ(look, actors[4].get());
    EXPECT_EQ(table.FindByRecord(Condition(5))->kind, 5);
    EXPECT_EQ(table.FindByRecord(nullptr), nullptr);
}

}  // namespace
