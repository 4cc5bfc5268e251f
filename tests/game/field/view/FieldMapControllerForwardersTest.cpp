#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/master/CharacterRecord.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/map/FieldProxyActor.h"
#include "game/field/render/FieldRegisteredObjects.h"
#include "game/field/render/MapGraphics.h"
#include "game/field/view/FieldMapController.h"
#include "game/state/party/PartyTestSupport.h"
#include "game/system/input/ObjectGroupRegistry.h"
#include "support/EngineTest.h"

namespace {

using game::FieldMapController;

class FieldMapControllerForwardersTest : public EngineTest {
protected:
    // A material of the shader drawn on the layer, in the first half of the map view.
    eng::Material* LayerMaterial(const std::string& shader, std::int32_t layer) {
        eng::Material* material = eng::Material::Create(shader);
        controller.GetLayerRendererA().AddMaterial(layer, material);
        return material;
    }

    FieldMapController controller;
    const eng::Color red{1.0f, 0.0f, 0.0f, 1.0f};
    const int colourId = 5;
};

TEST_F(FieldMapControllerForwardersTest, ShaderValuesReachOnlyTheirShaderOnTheListedLayers) {
    struct Case {
        std::optional<std::vector<std::int32_t>> filter;
        std::vector<bool> reached;  // layers 9, 10, 11
    };
    for (const Case& c : {Case{std::nullopt, {true, true, true}},
                          Case{std::vector<std::int32_t>{9, 11}, {true, false, true}}}) {
        FieldMapController fresh;
        std::vector<eng::Material*> materials;
        for (std::int32_t layer : {9, 10, 11}) {
            materials.push_back(eng::Material::Create("FieldLayer"));
            fresh.GetLayerRendererA().AddMaterial(layer, materials.back());
        }
        eng::Material* other = eng::Material::Create("Other");
        fresh.GetLayerRendererB().AddMaterial(9, other);
        fresh.SetShaderColours("FieldLayer", {{colourId, red}}, c.filter);
        for (std::size_t i = 0; i < materials.size(); ++i)
            EXPECT_EQ(materials[i]->HasProperty(colourId), c.reached[i]) << "layer " << 9 + i;
        EXPECT_FALSE(other->HasProperty(colourId)) << "another shader is untouched";
    }
}

TEST_F(FieldMapControllerForwardersTest, ShaderValuesAlsoReachRegisteredObjectsOnTheirLayer) {
    auto* actor = eng::GameObject::Create("Actor")->AddComponent<game::FieldProxyActor>();
    actor->gameObject()->set_layer(10);
    auto* renderer = actor->gameObject()->AddComponent<eng::SpriteRenderer>();
    eng::Material* material = eng::Material::Create("FieldLayer");
    renderer->set_sharedMaterial(material);
    game::ObjectGroupRegistry::Instance().Register(game::FieldObjectMember::Ensure(*actor));
    controller.SetShaderFloats("FieldLayer", {{colourId, 0.5f}}, std::vector<std::int32_t>{9});
    EXPECT_FALSE(material->HasProperty(colourId)) << "layer 10 is not listed";
    controller.SetShaderKeyword("FieldLayer", "GLOW", true, false, true, std::vector<std::int32_t>{10});
    EXPECT_TRUE(material->IsKeywordEnabled("GLOW"));
    controller.SetShaderKeyword("FieldLayer", "GLOW", false, true, false, std::nullopt);
    EXPECT_TRUE(material->IsKeywordEnabled("GLOW")) << "to the layers only";
}

TEST_F(FieldMapControllerForwardersTest, AMissingLayerEntryThrowsBeforeTheSecondHalfChanges) {
    controller.GetLayerRendererB().AddEntry(1, 2);
    EXPECT_THROW(controller.SetLayerEntryValues(1, 2, true, 3.0f, 4.0f), eng::KeyNotFoundException);
    EXPECT_FALSE(controller.GetLayerRendererB().FindEntry(1, 2)->flag);
    controller.GetLayerRendererA().AddEntry(1, 2);
    controller.SetLayerEntryValues(1, 2, true, 3.0f, 4.0f);
    EXPECT_EQ(controller.GetLayerRendererB().FindEntry(1, 2)->x, 3.0f);
    controller.GetLayerRendererB().enabled = false;
    controller.ApplyLayerTint(red);
    EXPECT_TRUE(controller.GetLayerRendererA().GetTint().has_value());
    EXPECT_FALSE(controller.GetLayerRendererB().GetTint().has_value()) << "a disabled half keeps no tint";
}

TEST_F(FieldMapControllerForwardersTest, MaterialEntriesAreSetByKeyAndNumberAndTestedInBothSets) {
    controller.GetLayerMaterialsA().AddKeyedEntry("fog", 1);
    controller.GetLayerMaterialsA().AddKeyedEntry("fog", 2);
    controller.GetLayerMaterialsB().AddKeyedEntry("fog", 2);
    EXPECT_FALSE(controller.TestMaterialEntries("fog", 2));
    controller.SetMaterialEntries("fog", 2, 0.5f);
    EXPECT_EQ(controller.GetLayerMaterialsA().GetKeyedEntry("fog", 1), 0.0f) << "only the numbered entry";
    EXPECT_TRUE(controller.TestMaterialEntries("fog", 2));
    controller.GetLayerMaterialsA().SetEntries("fog", 0.0f, std::nullopt);
    EXPECT_TRUE(controller.TestMaterialEntries("fog", 2)) << "the second set still answers";
    controller.SetMaterialEntriesFiltered("fog", std::nullopt, 0.0f);
    EXPECT_FALSE(controller.TestMaterialEntries("fog", 2));
    EXPECT_NO_THROW(controller.SetMaterialEntries("mist", 1, 1.0f)) << "a key no set holds";
}

TEST_F(FieldMapControllerForwardersTest, CapturesKeepTheirDrawingModeUntilReset) {
    eng::GameObject* object = eng::GameObject::Create("Captured");
    EXPECT_FALSE(controller.Capture(nullptr));
    EXPECT_TRUE(controller.Capture(object));
    controller.secondMode = 1;
    EXPECT_TRUE(controller.CaptureArea(object, object));
    controller.DrawCapture(object, 1.0f, 2.0f, 3);
    const auto& captures = controller.GetTextureCapture().GetCaptures();
    ASSERT_EQ(captures.size(), 2u);
    EXPECT_FALSE(captures[0].secondMode);
    EXPECT_TRUE(captures[1].secondMode);
    EXPECT_TRUE(controller.GetTextureCapture().GetDrawings().at(0).secondMode);
    controller.ResetCapture();
    EXPECT_TRUE(controller.GetTextureCapture().GetCaptures().empty());
}

TEST_F(FieldMapControllerForwardersTest, ThePanelModesGoToTheDisplay) {
    EXPECT_FALSE(controller.SetPanelModeMap()) << "no display";
    auto* graphics = eng::GameObject::Create("MapGraphics")->AddComponent<game::MapGraphics>();
    controller.panelObject = eng::GameObject::Create("Panel");
    EXPECT_TRUE(controller.SetPanelModeMap());
    EXPECT_EQ(graphics->GetPanelCamera(), &controller);
    EXPECT_EQ(graphics->GetPanelObject(), controller.panelObject.get());
    EXPECT_FALSE(graphics->IsVisible()) << "no map: the perspective flag is clear";
    EXPECT_TRUE(controller.SetPanelModeAlternate());
    EXPECT_TRUE(controller.SetPanelModeOff());
    EXPECT_FALSE(graphics->IsPanelMode());
}

TEST_F(FieldMapControllerForwardersTest, AnActorMovedToALayerKeepsItsIndexAndItsLayerMaterialsOnce) {
    auto* actor = eng::GameObject::Create("Actor")->AddComponent<game::FieldProxyActor>();
    controller.ApplyActorLayer(2, actor);
    EXPECT_EQ(actor->GetLayerIndex(), 2);
    EXPECT_TRUE(controller.ApplyActorLayerMaterials(*actor, 3, 4));
    EXPECT_FALSE(controller.ApplyActorLayerMaterials(*actor, 3, 4));
}

TEST_F(FieldMapControllerForwardersTest, ThePerspectiveModeZeroCollectsTheStatesRecordIds) {
    const auto row = [](std::int32_t id, std::int32_t column1) {
        return game::CharacterRecord().CreateFromLine(
            party_test::Line<game::CharacterRecord>({{0, id}, {1, column1}}));
    };
    const auto a = row(1, 12);
    const auto b = row(2, 0);
    const auto c = row(3, 7);
    controller.perspectiveState.SetRecords({a.get(), b.get(), c.get()});
    controller.SetPerspectiveMode(1);
    EXPECT_EQ(controller.GetPerspectiveMode(), 1);
    EXPECT_TRUE(controller.perspectiveState.GetIds().empty()) << "only mode 0 collects";
    controller.SetPerspectiveMode(0);
    EXPECT_EQ(controller.perspectiveState.GetIds(), (std::set<std::int32_t>{7, 12})) << "ids above 0 only";
}

}  // namespace

namespace {

TEST_F(FieldMapControllerForwardersTest, AMissingLayerObjectIsAnErrorNamingItsListAndId) {
    struct Case {
        std::int32_t list, id;
    };
    // Lists 0 and 4 hold nothing; list 2 holds no object 7 (and there are no layer targets at all).
    for (const Case& c : {Case{0, 1}, Case{4, 1}, Case{2, 7}}) {
        try {
            controller.GetLayerObject(c.list, c.id);
            ADD_FAILURE() << "list " << c.list << " gave object " << c.id;
        } catch (const eng::KeyNotFoundException& error) {
            const std::string text = error.what();
            EXPECT_NE(text.find("object " + std::to_string(c.id)), std::string::npos) << text;
            EXPECT_NE(text.find("list " + std::to_string(c.list)), std::string::npos) << text;
        }
    }
}

// A field without the motion rig keeps the event side's camera steps in its script requests until they run.
TEST_F(FieldMapControllerForwardersTest, WithoutTheRigTheCameraStepsWaitInTheScriptRequests) {
    ASSERT_EQ(controller.GetPerspectiveRig(), nullptr);
    controller.QueueStepAFrom(0.5f, 1.0f, 2.0f);
    controller.QueueShift(0.5f, {16.0f, 8.0f}, 1);
    ASSERT_EQ(controller.GetScriptRequests().queuedCameraSteps.size(), 2u);
    controller.RunCameraSteps();
    const auto& started = controller.GetScriptRequests().startedCameraSteps;
    ASSERT_EQ(started.size(), 2u);
    EXPECT_EQ(started[0].start, 1.0f);
    EXPECT_EQ(started[0].end, 2.0f);
    EXPECT_EQ(started[1].point, (eng::Vector2{16.0f, 8.0f}));
    EXPECT_EQ(started[1].mode, 1);
    EXPECT_TRUE(controller.GetScriptRequests().queuedCameraSteps.empty());
}

}  // namespace
