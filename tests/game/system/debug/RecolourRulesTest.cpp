/*
 * Recolours a unit's material by colour sets found in the shared run context under a name and two
 * keys. FindColourSet picks the set; ApplyRecolour writes its two colour lists to the A and B
 * properties, raises the strengths and enables a keyword, and RemoveRecolour writes the lists the
 * other way round and turns the rest off. Variant 6 looks at the first key alone and uses more
 * strengths. Each test starts with a context of one definition, "tint", and a new material.
 */
#include "game/system/debug/RecolourRules.h"

#include <memory>

#include "engine/render/Material.h"
#include "game/core/EffectPropertyNames.h"
#include "game/data/hooks/BuildVariantHolder.h"
#include "game/data/hooks/IdTestHookB.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/system/debug/SharedContext.h"
#include "support/EngineTest.h"

namespace {

using game::RecolourDefinition;
using game::RecolourRules;

// Gives the build whatever variant id a test needs.
class Variant final : public game::BuildVariantSource {
public:
    explicit Variant(std::int32_t id) : id_(id) {}
    std::int32_t VariantId() const override { return id_; }

private:
    std::int32_t id_;
};

// Says yes to each id, so a name that is still empty with it in place was refused by the rules
// themselves.
class AcceptAll final : public game::IdTestProviderB {
public:
    std::int32_t VariantId() const override { return 0; }
    bool Test(std::int32_t /*id*/) const override { return true; }
};

// Material properties are addressed by name, while the rules hold numeric keys; this turns one
// into the other.
std::string Name(std::int32_t key) {
    return game::EffectPropertyNames::Find(key);
}

class RecolourRulesTest : public EngineTest {
protected:
    void SetUp() override {
        auto context = std::make_shared<game::RunContext>();
        RecolourDefinition tint;
        tint.name = "tint";
        // Pair (5, 1) swaps three colours; pair (5, 2) one.
        tint.colourSets.push_back(
            {5, 1, {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}}, {{0, 0, 0}, {51, 51, 51}, {255, 255, 255}}});
        // One colour where the first set has three, so the size of listA tells which set was
        // found.
        tint.colourSets.push_back({5, 2, {{10, 20, 30}}, {{40, 50, 60}}});
        context->recolourDefinitions.push_back(tint);
        // The rules take no context argument and look the definitions up here, so this has to be
        // in place before any lookup.
        game::SharedContext::Instance().SetCurrent(context);
        material = eng::Material::Create("Unit");
    }
    eng::Material* material = nullptr;
};

TEST_F(RecolourRulesTest, FindMatchesBothKeysButVariant6TheFirstAlone) {
    ASSERT_NE(RecolourRules::FindColourSet("tint", 5, 2), nullptr);
    EXPECT_EQ(RecolourRules::FindColourSet("tint", 5, 2)->listA.size(), 1u);
    EXPECT_EQ(RecolourRules::FindColourSet("tint", 5, 3), nullptr);
    EXPECT_EQ(RecolourRules::FindColourSet("Tint", 5, 1), nullptr) << "names compare exactly";
    // From here on the second key no longer counts: 3 matches no set, yet the first set with first
    // key 5 is returned.
    game::BuildVariantHolder::Instance().Install(std::make_unique<Variant>(6));
    ASSERT_NE(RecolourRules::FindColourSet("tint", 5, 3), nullptr);
    EXPECT_EQ(RecolourRules::FindColourSet("tint", 5, 3)->secondKey, 1) << "the first set of the first key";
    // Without a context there is nothing to search, and the lookup gives null even for keys that
    // matched before.
    game::SharedContext::Instance().SetCurrent(nullptr);
    EXPECT_EQ(RecolourRules::FindColourSet("tint", 5, 1), nullptr);
}

TEST_F(RecolourRulesTest, ApplyWritesThePairsAndRemoveSwapsThemBack) {
    // Index 3 lies just past the three pairs of the set. The grey put there must survive the
    // recolouring.
    const std::string untouched = Name(RecolourRules::colourKeysA[3]);
    material->SetColor(untouched, eng::Color(0.5f, 0.5f, 0.5f, 1.0f));

    RecolourRules::ApplyRecolour(material, "tint", 5, 1);
    EXPECT_EQ(material->GetColor(Name(RecolourRules::colourKeysA[0])), eng::Color(1, 0, 0, 1));
    // 51 of 255 is 0.2. Colours from listA go to the A keys and those from listB to the B keys,
    // index by index.
    EXPECT_EQ(material->GetColor(Name(RecolourRules::colourKeysB[1])), eng::Color(0.2f, 0.2f, 0.2f, 1));
    EXPECT_EQ(material->GetColor(Name(RecolourRules::colourKeysA[2])), eng::Color(0, 0, 1, 1));
    EXPECT_EQ(material->GetColor(untouched), eng::Color(0.5f, 0.5f, 0.5f, 1.0f))
        << "only three pairs written";
    // Keys 2, 5 and 8 are the strengths: 1 while the recolouring is on, 0 after its removal. Key 1
    // names the shader keyword that follows the same switch.
    for (std::int32_t key : {2, 5, 8})
        EXPECT_EQ(material->GetFloat(Name(key)), 1.0f) << key;
    EXPECT_FALSE(material->HasProperty(Name(11))) << "the extra strengths are variant 6's";
    EXPECT_TRUE(material->IsKeywordEnabled(Name(1)));

    RecolourRules::RemoveRecolour(material, "tint", 5, 1);
    // Removal does not bring back the colours from before. It exchanges the lists, so A 0 now
    // holds the black of listB and B 0 the red of listA.
    EXPECT_EQ(material->GetColor(Name(RecolourRules::colourKeysA[0])), eng::Color(0, 0, 0, 1));
    EXPECT_EQ(material->GetColor(Name(RecolourRules::colourKeysB[0])), eng::Color(1, 0, 0, 1));
    for (std::int32_t key : {2, 5, 8})
        EXPECT_EQ(material->GetFloat(Name(key)), 0.0f) << key;
    EXPECT_FALSE(material->IsKeywordEnabled(Name(1)));
}

TEST_F(RecolourRulesTest, Variant6SetsTheExtraStrengths) {
    game::BuildVariantHolder::Instance().Install(std::make_unique<Variant>(6));
    // No set has the second key 9; it is found because variant 6 matches 5 alone. Keys 11 to 20
    // are the strengths that other variants leave out.
    RecolourRules::ApplyRecolour(material, "tint", 5, 9);
    for (std::int32_t key : {2, 5, 8, 11, 14, 17, 20})
        EXPECT_EQ(material->GetFloat(Name(key)), 1.0f) << key;
}

TEST_F(RecolourRulesTest, NoSetOrNoMaterialChangesNothing) {
    RecolourRules::ApplyRecolour(material, "other", 5, 1);
    // A null material is accepted and ignored; getting past this call is the check.
    RecolourRules::ApplyRecolour(nullptr, "tint", 5, 1);
    EXPECT_TRUE(material->properties().empty());
    EXPECT_TRUE(material->shaderKeywords().empty());
}

TEST_F(RecolourRulesTest, AShortListBLeavesThePairsItLacks) {
    game::RunContext* context = game::SharedContext::GetCurrent();
    // Edits the live context, so the next call sees it. The set for (5, 1) now has three colours
    // in listA but one in listB.
    context->recolourDefinitions.front().colourSets.front().listB.resize(1);
    RecolourRules::ApplyRecolour(material, "tint", 5, 1);
    EXPECT_EQ(material->GetColor(Name(RecolourRules::colourKeysB[0])), eng::Color(0, 0, 0, 1));
    // Pair 1 is skipped as a whole: its A colour is not written either, although listA has one.
    EXPECT_FALSE(material->HasProperty(Name(RecolourRules::colourKeysA[1])));
}

TEST_F(RecolourRulesTest, NamesByConditionId) {
    auto name = [](std::int32_t id) { return RecolourRules::GetRecolourNameById(id); };
    EXPECT_EQ(name(410), RecolourRules::kRecolourA);
    EXPECT_EQ(name(34), "") << "34 needs the hub's test";
    EXPECT_EQ(name(10), "");
    // With the provider in place 34 and 10 get their names. 410 had its name without it, and 7 has
    // none even now.
    game::ServiceHub::Instance().Hook<game::IdTestHookB>()->SetProvider(std::make_shared<AcceptAll>());
    EXPECT_EQ(name(34), RecolourRules::kRecolourB);
    EXPECT_EQ(name(10), RecolourRules::kRecolourC);
    EXPECT_EQ(name(7), "");
    // Field 1 carries the condition's id, so the record must give the same name as the plain id
    // 34.
    auto record = master_test::MakeRecord<game::ConditionRecord>({{1, 34}});
    EXPECT_EQ(RecolourRules::GetRecolourName(record.get()), RecolourRules::kRecolourB);
    EXPECT_EQ(RecolourRules::GetRecolourName(nullptr), "");
}

TEST_F(RecolourRulesTest, ToColourDividesBy255WithFullAlpha) {
    // The input has no alpha, so the result is opaque: 255 becomes 1.0, 51 becomes 0.2.
    EXPECT_EQ(RecolourRules::ToColour({255, 0, 51}), eng::Color(1.0f, 0.0f, 0.2f, 1.0f));
}

}  // namespace
