/*
 * Checks how a label layer turns the battle's roster into one label per occupied slot, and how
 * those labels get their unit, text and position. The fixture puts four members and two foes in
 * the battle manager's roster; Build reads them, copies the prefab under the container and files
 * the labels in two maps by slot index. The tests count the container's children for what is on
 * screen and read the maps for whose label it is. Destroyed labels leave the container when the
 * frame ends, so counts after a rebuild or Clear need Frames(1) first.
 */
#include "game/battle/windows/UnitInfoLabelLayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/battle/SampleBattleTestSupport.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/battle/units/ConditionBehaviour616.h"
#include "game/battle/windows/UnitInfoLabel.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/ScreenManager.h"
#include "game/ui/managers/MenuWindowHost.h"

namespace {

// "The Lantern Road" in battle (the four members from slot 1, formation 1's two Mire Rats) with a label
// layer: its container and a plain label prefab kept under an inactive holder, as the sample's HUD makes
// them.
class UnitInfoLabelLayerTest : public battle_test::SampleBattleTest {
protected:
    void SetUp() override {
        SampleBattleTest::SetUp();
        // The roster must be filled before a test calls Build, which takes its units from the
        // battle manager. Members start at slot 1, so party[0] is found under key 1 of
        // partyLabels.
        FillRoster(game::BattleManager::Instance().GetRoster(), 1);
        eng::GameObject* root = eng::GameObject::CreateUI("Labels");
        layer = root->AddComponent<game::UnitInfoLabelLayer>();
        layer->container = root->transform();
        eng::GameObject* holder = eng::GameObject::CreateUI("Templates");
        // An inactive holder keeps the prefab itself out of view while its own active flag stays
        // on, so a copy under the active container can show.
        holder->SetActive(false);
        eng::GameObject* prefab = eng::GameObject::CreateUI("Label");
        prefab->transform()->SetParent(holder->transform(), false);
        game::UnitInfoLabel::Build(prefab);
        layer->labelPrefab = prefab;
    }
    // Counts the container's children, not map entries: a label that Build or Clear destroyed
    // still counts until the frame ends.
    int Shown() const { return layer->container->transform()->childCount(); }

    game::UnitInfoLabelLayer* layer = nullptr;
};

TEST_F(UnitInfoLabelLayerTest, BuildLaysOneLabelPerUnitUnderTheContainerAndClearTakesThemAway) {
    layer->Build();
    EXPECT_TRUE(layer->built);
    ASSERT_EQ(layer->partyLabels.size(), 4u);
    ASSERT_EQ(layer->enemyLabels.size(), 2u);
    EXPECT_EQ(Shown(), 6);
    EXPECT_EQ(layer->partyLabels.at(1)->unit(), party[0].get());
    EXPECT_EQ(layer->enemyLabels.at(foes[1]->GetSlotIndex())->unit(), foes[1].get());
    EXPECT_TRUE(layer->partyLabels.at(2)->gameObject()->activeInHierarchy()) << "the copy shows";

    // A second build destroys the first labels: one label per unit once the frame ends.
    layer->Build();
    Frames(1);
    EXPECT_EQ(Shown(), 6);
    EXPECT_EQ(layer->partyLabels.size(), 4u);
    EXPECT_TRUE(eng::Alive(layer->partyLabels.at(1).get()));

    // Clear destroys the label objects and resets built, but leaves the four map entries in place.
    // After it, built tells whether labels stand, and the size of a map does not.
    layer->Clear();
    Frames(1);
    EXPECT_FALSE(layer->built);
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(layer->partyLabels.size(), 4u) << "the maps are kept";
    EXPECT_NE(layer->labelPrefab, nullptr) << "the prefab lives outside the container";
}

TEST_F(UnitInfoLabelLayerTest, TwoMembersOfOneSlotGetOneLabelAndABattleWithoutFoesIsStillBuilt) {
    // Slots 1, 1, 3 and 4 give three keys. The second unit of slot 1 neither replaces the first
    // label nor leaves a spare copy behind, which the child count of 3 shows.
    party[1]->SetSlotIndex(party[0]->GetSlotIndex());
    game::BattleManager::Instance().GetRoster().RemoveAllEnemies();
    ASSERT_TRUE(game::BattleManager::Instance().GetEnemyUnits().empty());

    layer->Build();
    EXPECT_TRUE(layer->built);
    EXPECT_TRUE(layer->enemyLabels.empty());
    ASSERT_EQ(layer->partyLabels.size(), 3u);
    EXPECT_EQ(layer->partyLabels.at(1)->unit(), party[0].get()) << "the first unit of the slot wins";
    EXPECT_EQ(Shown(), 3);
}

TEST_F(UnitInfoLabelLayerTest, TheLabelShowsTheUnitsLiveConditionsInTheirOrder) {
    game::BattleUnit& ada = *party[0];
    auto first = std::make_shared<game::ConditionBehaviour616>();
    first->SetConditionId(616);
    auto second = std::make_shared<game::ConditionBehaviour616>();
    second->SetConditionId(12);
    ada.ConditionBehaviours().push_back(first);
    // A null entry is skipped and adds no extra space, so 616, null, 12 reads "616 12". The order
    // is that of the list, not of the ids.
    ada.ConditionBehaviours().push_back(nullptr);
    ada.ConditionBehaviours().push_back(second);

    layer->Build();
    const game::UnitInfoLabel& label = *layer->partyLabels.at(1);
    ASSERT_NE(label.text, nullptr);
    EXPECT_EQ(label.text->text(), "616 12");
    EXPECT_EQ(layer->partyLabels.at(2)->text->text(), "") << "a member without conditions";
    EXPECT_EQ(game::UnitInfoLabel::ConditionText(nullptr), "");

    // Told its unit again, the label keeps its one text object and writes the conditions anew.
    eng::Text* text = label.text.get();
    ada.ConditionBehaviours().clear();
    // The unit is the same as before but its list is now empty, so SetUnit must not skip its work
    // when the unit is unchanged.
    layer->partyLabels.at(1)->SetUnit(&ada);
    EXPECT_EQ(label.text.get(), text);
    EXPECT_EQ(text->text(), "");
}

TEST_F(UnitInfoLabelLayerTest, ALabelStandsOverTheUnitsSpriteTopRaisedByTheHostsOffset) {
    // A battle layer of the screen's own size and empty cameras: a world point lands on the host's screen
    // rectangle as it stands.
    eng::Screen::SetDisplay(384, 216, {});
    // The reference size is taken again after the display changes, so that layer and screen agree
    // at 384 x 216 and no scaling enters the sums.
    game::ScreenManager::Instance().UpdateReferenceSize();
    eng::GameObject::Create("Cameras")->AddComponent<game::CameraManager>()->cameras.resize(5);
    auto* menuHost = eng::GameObject::CreateUI("Host")->AddComponent<game::MenuWindowHost>();
    menuHost->screenRect =
        dynamic_cast<eng::RectTransform*>(eng::GameObject::CreateUI("Screen")->transform());
    menuHost->windowOffset = {0.0f, 7.0f};
    eng::GameObject* unitObject = eng::GameObject::Create("Rat");
    unitObject->transform()->set_position({100.0f, 40.0f, 0.0f});
    auto* view = unitObject->AddComponent<game::BattleUnitView>();
    eng::GameObject* body = eng::GameObject::Create("Body");
    body->transform()->SetParent(unitObject->transform(), false);
    view->body = body->AddComponent<game::BattleSpriteRenderer>();
    // The pivot is the bottom centre and one pixel is one unit, so the 48 pixel sprite at y = 40
    // has its top at 88; the host's offset of 7 lifts the label to 95.
    view->body->SetSprite(eng::Sprite::Create("rat", eng::Rect(0, 0, 32, 48), {0.5f, 0.0f}, 1.0f));
    // The view must be in place before Build, because the position is read straight after it with
    // no frame in between.
    foes[0]->SetView(eng::Ref<eng::Object>(unitObject));

    layer->Build();
    const eng::Vector3 placed = layer->enemyLabels.at(foes[0]->GetSlotIndex())->transform()->localPosition();
    EXPECT_EQ(placed, (eng::Vector3{100.0f, 40.0f + 48.0f + 7.0f, 0.0f}));
    EXPECT_EQ(layer->partyLabels.at(1)->transform()->localPosition(), (eng::Vector3{}))
        << "a member without a view stays at the container's origin";
}

TEST_F(UnitInfoLabelLayerTest, WithoutAPrefabOrItsLabelNoUnitGetsALabelAndTheErrorNamesIt) {
    eng::GameObject* plain = eng::GameObject::CreateUI("PlainPrefab");
    layer->labelPrefab = plain;
    // The failure is logged once under the prefab's own name, and the caller gets null rather than
    // a copy without a label.
    EXPECT_EQ(layer->CreateLabel(party[0].get()), nullptr);
    EXPECT_EQ(console().Count(eng::LogType::Error, "'PlainPrefab' holds no UnitInfoLabel"), 1u);
    Frames(1);
    EXPECT_EQ(Shown(), 0) << "the bare copy is taken away";

    layer->labelPrefab = nullptr;
    layer->Build();
    EXPECT_TRUE(layer->built);
    EXPECT_TRUE(layer->partyLabels.empty());
    // A null unit returns null before the prefab is checked and logs nothing: the six errors are
    // the four members and two foes that Build tried.
    EXPECT_EQ(layer->CreateLabel(nullptr), nullptr);
    EXPECT_EQ(console().Count(eng::LogType::Error, "no label prefab or container"), 6u) << "once a unit";
}

}  // namespace
