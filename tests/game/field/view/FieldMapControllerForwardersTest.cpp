/*
 * Calls a FieldMapController's forwarding methods one area at a time and reads the result back
 * from wherever the call should land: chunk materials, object layers, registered objects, keyed
 * material sets, captures, the panel display, actors or camera requests. The fixture's controller
 * starts bare, without map views, so a test about layers first creates the two halves and builds a
 * small map into each. Shader calls select materials by the shader name they carry, so that name
 * has to be set before the call under test. Checks usually come in pairs, one target that must
 * change and one neighbour that must stay as it was.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/mapfile/MapLayer.h"
#include "game/data/master/CharacterRecord.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/map/FieldProxyActor.h"
#include "game/field/render/FieldRegisteredObjects.h"
#include "game/field/render/MapGraphics.h"
#include "game/field/render/MapObjectLayerRenderer.h"
#include "game/field/render/MapObjectLayerView.h"
#include "game/field/render/ObjectLayerMapTestSupport.h"
#include "game/field/view/FieldMapController.h"
#include "game/state/party/PartyTestSupport.h"
#include "game/system/input/ObjectGroupRegistry.h"
#include "support/EngineTest.h"

namespace {

using game::FieldMapController;

using testing_support::ObjectLayerEntry;

class FieldMapControllerForwardersTest : public EngineTest {
protected:
    // The halves of the map view are the flat and the tilted view's layer renderers; Build gives one a
    // 20 x 20 map of the layers (tile layers show tile 1; an object layer draws with one material of the
    // object-layer shader "Sky"). Every tile chunk draws with the shader "FieldLayer".
    void MakeViews() {
        controller.CreateMapViews(eng::GameObject::Create("Views")->transform());
        ASSERT_NE(controller.GetLayerRendererA(), nullptr);
        ASSERT_NE(controller.GetLayerRendererB(), nullptr);
    }
    void Build(game::MapObjectLayerRenderer& renderer, const std::vector<ObjectLayerEntry>& entries) {
        // The factory is installed before Build, which uses it to turn an object-layer entry into
        // a game object with a view and one mesh renderer. The view draws through the renderers
        // pushed here, so a layer without this entry would have no material for the tests to read.
        renderer.SetObjectLayerFactory([](const game::MapLayer& record, const eng::Vector2&) {
            eng::GameObject* object = eng::GameObject::Create(record.name);
            auto* layer = object->AddComponent<game::MapObjectLayerView>();
            auto* mesh = object->AddComponent<eng::MeshRenderer>();
            // The stored shader name carries the prefix, while the controller is called with plain
            // "Sky"; both parts are needed for the object layer to match.
            mesh->material()->set_shader(std::string(game::MapObjectLayerView::kShaderPrefix) + "Sky");
            layer->renderers.emplace_back(mesh);
            return layer;
        });
        renderer.Build({testing_support::ObjectLayerMap(entries), 20, 20, 0, "test"}, chunks.Chunks(),
                       nullptr, false);
        // Chunks exist only once Build has run, so their shader is named afterwards. Building
        // again makes new content, and this loop must name its shaders too.
        for (const auto& chunk : renderer.GetChunks())
            chunk->GetMaterial()->set_shader("FieldLayer");
    }

    // Declared before the controller and therefore destroyed after it, so the chunk factory
    // outlives the renderers that were built with it.
    testing_support::ChunkFactoryFixture chunks;
    FieldMapController controller;
    const eng::Color red{1.0f, 0.0f, 0.0f, 1.0f};
    // Passed directly as a material property id, for floats as well as colours; colourId + 1
    // serves as a second, distinct property.
    const int colourId = 5;
};

TEST_F(FieldMapControllerForwardersTest, ShaderValuesReachOnlyTheirShaderOnTheListedLayersOfBothHalves) {
    struct Case {
        // No value means that layers are not restricted, which differs from a list: a list also
        // narrows the call to the first chunk of each named layer.
        std::optional<std::vector<std::int32_t>> filter;
        std::vector<bool> reached;  // the first chunks of layers 9, 10, 11
    };
    for (const Case& c : {Case{std::nullopt, {true, true, true}},
                          Case{std::vector<std::int32_t>{9, 11}, {true, false, true}}}) {
        // A new controller for each case keeps a property set by the first case from satisfying
        // the checks of the second.
        FieldMapController fresh;
        fresh.CreateMapViews(eng::GameObject::Create("Views")->transform());
        for (game::MapObjectLayerRenderer* half : {fresh.GetLayerRendererA(), fresh.GetLayerRendererB()})
            Build(*half, {{"ground", 2}, {"middle", 2}, {"upper", 2}});
        // This chunk lies on layer 9, which both cases admit, so its shader name is the only thing
        // that can keep the colour away from it.
        eng::Material& other = *fresh.GetLayerRendererB()->GetChunks()[0]->GetMaterial();
        other.set_shader("Other");
        fresh.SetShaderColours("FieldLayer", {{colourId, red}}, c.filter);
        // Each layer has two chunks in a row, so layer 9 + i owns chunks 2 * i and 2 * i + 1. With
        // the list {9, 11}, chunks 0 and 4 get the colour, chunk 2 does not because layer 10 is
        // absent, and chunks 1, 3 and 5 do not because they are second chunks.
        for (std::size_t i = 0; i < c.reached.size(); ++i) {
            EXPECT_EQ(fresh.GetLayerRendererA()->GetChunks()[2 * i]->GetMaterial()->HasProperty(colourId),
                      c.reached[i])
                << "layer " << 9 + i;
            EXPECT_EQ(fresh.GetLayerRendererA()->GetChunks()[2 * i + 1]->GetMaterial()->HasProperty(colourId),
                      !c.filter.has_value())
                << "a listed layer is its first chunk; without a list every chunk of the shader";
        }
        // Chunk 4 is the first of layer 11, admitted in both cases; chunk 0 of this half cannot be
        // used because its shader was renamed above.
        EXPECT_TRUE(fresh.GetLayerRendererB()->GetChunks()[4]->GetMaterial()->HasProperty(colourId))
            << "the second half too";
        EXPECT_FALSE(other.HasProperty(colourId)) << "another shader is untouched";
    }
}

TEST_F(FieldMapControllerForwardersTest, ShaderValuesAlsoReachRegisteredObjectsOnTheirLayer) {
    // No map views are created in this test, so the calls below have to work with registered
    // objects alone.
    auto* actor = eng::GameObject::Create("Actor")->AddComponent<game::FieldProxyActor>();
    actor->gameObject()->set_layer(10);
    auto* renderer = actor->gameObject()->AddComponent<eng::SpriteRenderer>();
    eng::Material* material = eng::Material::Create("FieldLayer");
    renderer->set_sharedMaterial(material);
    // Registration is what makes the object reachable: the controller is never handed the actor or
    // its material.
    game::ObjectGroupRegistry::Instance().Register(game::FieldObjectMember::Ensure(*actor));
    controller.SetShaderFloats("FieldLayer", {{colourId, 0.5f}}, std::vector<std::int32_t>{9});
    EXPECT_FALSE(material->HasProperty(colourId)) << "layer 10 is not listed";
    controller.SetShaderKeyword("FieldLayer", "GLOW", true, false, true, std::vector<std::int32_t>{10});
    EXPECT_TRUE(material->IsKeywordEnabled("GLOW"));
    // This call switches the keyword off with the two target flags reversed and no layer list. The
    // object keeps the keyword, so the flags decide whether registered objects are addressed at
    // all, before any layer is compared.
    controller.SetShaderKeyword("FieldLayer", "GLOW", false, true, false, std::nullopt);
    EXPECT_TRUE(material->IsKeywordEnabled("GLOW")) << "to the layers only";
}

// A layer entry is an object layer by id and kind: the first half without it throws before the second
// changes. Floats and colours reach the object layers of their shader, the tint the second chunks.
TEST_F(FieldMapControllerForwardersTest, LayerEntriesValuesAndTintReachBothHalvesObjectLayersAndChunks) {
    MakeViews();
    game::MapObjectLayerRenderer& a = *controller.GetLayerRendererA();
    game::MapObjectLayerRenderer& b = *controller.GetLayerRendererB();
    Build(a, {{"ground", 2}});
    Build(b, {{"ground", 2}, {"sky", 3, 1}});
    // The entry's two numbers are given in the opposite order here: {3, 1} in the list above, (1,
    // 3) in the call. Only the second half has that entry, so a call that changed halves as it
    // went, without stopping at the first, would show up in the next check.
    EXPECT_THROW(controller.SetLayerEntryValues(1, 3, true, 3.0f, 4.0f), eng::InvalidOperationException);
    EXPECT_FALSE(b.GetObjectLayers()[0]->IsScrollEnabled()) << "the second half is left unchanged";

    // Building again replaces the first half's map, so both halves now hold the entry and the same
    // call succeeds.
    Build(a, {{"ground", 2}, {"sky", 3, 1}});
    controller.SetLayerEntryValues(1, 3, true, 3.0f, 4.0f);
    for (game::MapObjectLayerRenderer* half : {&a, &b}) {
        EXPECT_TRUE(half->GetObjectLayers()[0]->IsScrollEnabled());
        EXPECT_EQ(half->GetObjectLayers()[0]->GetScrollSpeed(), (eng::Vector2{3.0f, 4.0f}));
    }

    controller.ApplyLayerFloats("Sky", {{colourId, 0.5f}});
    // No layer here draws with "Other". The separate property id makes a wrongly applied colour
    // visible beside the float that must arrive.
    controller.ApplyLayerColours("Other", {{colourId + 1, red}});
    for (game::MapObjectLayerRenderer* half : {&a, &b}) {
        const eng::Material& material = *half->GetObjectLayers()[0]->GetMaterials().front();
        EXPECT_EQ(material.GetFloat(colourId), 0.5f);
        EXPECT_FALSE(material.HasProperty(colourId + 1)) << "another shader's colour";
    }

    controller.ApplyLayerTint(red);
    // The map's one tile layer has chunks 0 and 1, and the tint belongs on chunk 1 alone.
    EXPECT_EQ(a.GetChunks()[1]->GetMaterial()->GetColor(game::MapLayerRenderer::kColorProperty), red);
    EXPECT_FALSE(a.GetChunks()[0]->GetMaterial()->HasProperty(
        eng::Shader::PropertyToID(game::MapLayerRenderer::kColorProperty)))
        << "only the second chunks";
    // The second half was tinted red while enabled. After it is disabled, the green tint must pass
    // it by, so reading red again proves that the enabled state is checked on each call.
    b.set_enabled(false);
    controller.ApplyLayerTint(eng::Color{0.0f, 1.0f, 0.0f, 1.0f});
    EXPECT_EQ(b.GetChunks()[1]->GetMaterial()->GetColor(game::MapLayerRenderer::kColorProperty), red)
        << "a disabled half keeps its colour";
}

TEST_F(FieldMapControllerForwardersTest, MaterialEntriesAreSetByKeyAndNumberAndTestedInBothSets) {
    controller.GetLayerMaterialsA().AddKeyedEntry("fog", 1);
    controller.GetLayerMaterialsA().AddKeyedEntry("fog", 2);
    controller.GetLayerMaterialsB().AddKeyedEntry("fog", 2);
    // Both sets hold entry 2, but its value is still 0, so the test asks for a value that is set
    // and not merely for an entry that exists.
    EXPECT_FALSE(controller.TestMaterialEntries("fog", 2));
    controller.SetMaterialEntries("fog", 2, 0.5f);
    EXPECT_EQ(controller.GetLayerMaterialsA().GetKeyedEntry("fog", 1), 0.0f) << "only the numbered entry";
    EXPECT_TRUE(controller.TestMaterialEntries("fog", 2));
    // Here the number comes last and is left out, so all "fog" entries of the first set return to
    // 0. The 0.5 left in the second set is then the only reason for a true answer.
    controller.GetLayerMaterialsA().SetEntries("fog", 0.0f, std::nullopt);
    EXPECT_TRUE(controller.TestMaterialEntries("fog", 2)) << "the second set still answers";
    // Without a number the call covers the key's entries in both sets, which removes that last
    // 0.5.
    controller.SetMaterialEntriesFiltered("fog", std::nullopt, 0.0f);
    EXPECT_FALSE(controller.TestMaterialEntries("fog", 2));
    EXPECT_NO_THROW(controller.SetMaterialEntries("mist", 1, 1.0f)) << "a key no set holds";
}

TEST_F(FieldMapControllerForwardersTest, CapturesKeepTheirDrawingModeUntilReset) {
    eng::GameObject* object = eng::GameObject::Create("Captured");
    // A null object is refused and leaves no record behind: the size check below counts only the
    // two later captures.
    EXPECT_FALSE(controller.Capture(nullptr));
    EXPECT_TRUE(controller.Capture(object));
    // The flag is copied into a capture when it is made. Changing it between the two calls shows
    // that the first capture keeps false while the second, and the drawing after it, take true.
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
    // This must run before the display is created below. The controller is not given the display
    // but finds it, and reports false when there is none.
    EXPECT_FALSE(controller.SetPanelModeMap()) << "no display";
    auto* graphics = eng::GameObject::Create("MapGraphics")->AddComponent<game::MapGraphics>();
    // Set before the mode call, because that call passes the panel object on to the display
    // together with the controller as its camera.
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
    // Repeating the same pair returns false: the return value says whether the materials were
    // newly applied, not whether the actor has them.
    EXPECT_FALSE(controller.ApplyActorLayerMaterials(*actor, 3, 4));
}

TEST_F(FieldMapControllerForwardersTest, ThePerspectiveModeZeroCollectsTheStatesRecordIds) {
    const auto row = [](std::int32_t id, std::int32_t column1) {
        // Column 0 is the record's own id and column 1 the value that is collected, so the
        // expected set holds 12 and 7 and not 1, 2 or 3.
        return game::CharacterRecord().CreateFromLine(
            party_test::Line<game::CharacterRecord>({{0, id}, {1, column1}}));
    };
    const auto a = row(1, 12);
    const auto b = row(2, 0);
    const auto c = row(3, 7);
    // The state receives raw pointers, so the three locals that own the rows must stay alive until
    // mode 0 has read them.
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
            // Without this line a call that returned normally would skip the catch block and the
            // test would pass unnoticed.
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
    // The last two numbers become the step's start and end, as the checks on started[0] show.
    controller.QueueStepAFrom(0.5f, 1.0f, 2.0f);
    controller.QueueShift(0.5f, {16.0f, 8.0f}, 1);
    ASSERT_EQ(controller.GetScriptRequests().queuedCameraSteps.size(), 2u);
    // Running moves the waiting steps to the started list in the order they were queued, so the
    // step comes before the shift and the queue ends empty.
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
