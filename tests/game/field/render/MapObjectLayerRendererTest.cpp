/*
 * Builds small maps from lists of layer entries and checks how the layers come out as scene
 * objects: their order, depth, parents, render queues, materials and scroll. The fixture gives the
 * renderer a factory that makes simple object layers and notes what it was called with, so a test
 * can compare the notes with the layers the renderer keeps. A tile layer comes out as a pair of
 * chunks, while object layers are reached by position, by id and kind, or by shader name. Scroll
 * and timed changes advance through Step, which runs an engine frame before the renderer's own
 * update.
 */
#include "game/field/render/MapObjectLayerRenderer.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "game/core/mapfile/MapLayer.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/render/AlignedMapLayerRenderer.h"
#include "game/field/render/MapObjectLayerTransition.h"
#include "game/field/render/MapObjectLayerView.h"
#include "game/field/render/ObjectLayerMapTestSupport.h"
#include "game/field/render/WideMapObjectLayerRenderer.h"
#include "support/EngineTest.h"

namespace {

using game::MapObjectLayerRenderer;
using game::MapObjectLayerView;

using LayerEntry = testing_support::ObjectLayerEntry;
using testing_support::ObjectLayerMap;

class MapObjectLayerRendererTest : public EngineTest {
protected:
    // Builds the map; every object layer is made with one mesh renderer (shader "Field/ObjectLayer/Sky" for a
    // kind-3 layer whose name starts with "sky", a transition layer for one named "blend").
    template <class T = MapObjectLayerRenderer>
    T& Make(const std::vector<LayerEntry>& entries) {
        auto* renderer = eng::GameObject::Create("Layers")->AddComponent<T>();
        renderer->Initialize({320.0f, 180.0f});
        // The factory has to be in place before Build, which calls it for layers of kinds 1 and 3.
        // It stays installed, so a second Build on the same renderer makes its layers through it
        // too.
        renderer->SetObjectLayerFactory(
            [this](const game::MapLayer& record, const eng::Vector2& size) {
                eng::GameObject* object = eng::GameObject::Create(record.name);
                MapObjectLayerView* layer = record.name == "blend"
                                                ? object->AddComponent<game::MapObjectLayerTransition>()
                                                : object->AddComponent<MapObjectLayerView>();
                auto* mesh = object->AddComponent<eng::MeshRenderer>();
                // This is a prefix test, so "sky2" gets the Sky shader as well as "sky", while
                // "back" gets Plain.
                mesh->material()->set_shader(record.name.rfind("sky", 0) == 0
                                                 ? std::string(MapObjectLayerView::kShaderPrefix) + "Sky"
                                                 : "Plain");
                layer->renderers.emplace_back(mesh);
                sizes.push_back(size);
                return layer;
            },
            [this](const game::MapLayer& record, MapObjectLayerView&) { finished.push_back(record.name); });
        // The 20 x 20 passed here has to agree with ObjectLayerMap, which puts 400 tiles in a
        // layer.
        renderer->Build({ObjectLayerMap(entries), 20, 20, 0, "test"}, chunks.Chunks(), nullptr, false);
        return *renderer;
    }

    // The index counts object layers in record order and passes over tile layers: for back,
    // ground, front, sky, index 1 is "front". A bad index throws through at() instead of reading
    // past the end.
    static MapObjectLayerView& Layer(const MapObjectLayerRenderer& renderer, std::size_t i) {
        return *renderer.GetObjectLayers().at(i);
    }
    // The frames, each followed by the renderer's own per-frame step (the field map view's call).
    void Step(MapObjectLayerRenderer& renderer, int frames) {
        // The two calls alternate frame by frame, so the renderer's update sees the delta time of
        // the frame just run; running the frames first and the updates afterwards would not show a
        // step per frame.
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            renderer.UpdateFrame();
        }
    }
    // The layer needs at least one material, as front() on an empty list is undefined; the factory
    // in Make adds a mesh renderer for this.
    static int QueueOf(const MapObjectLayerView& layer) { return layer.GetMaterials().front()->renderQueue; }

    testing_support::ChunkFactoryFixture chunks;
    // Both lists keep growing over every Make and Build of a test, in the order in which the
    // layers are made.
    std::vector<eng::Vector2> sizes;
    std::vector<std::string> finished;
};

TEST_F(MapObjectLayerRendererTest, KindOneLayersStackInRecordOrderAroundTheTileChunks) {
    MapObjectLayerRenderer& renderer =
        Make({{"back", 1, 7}, {"ground", 2}, {"front", 1, 8}, {"sky", 3, 9}, {"odd", 4}});
    // Of the five records, two of kind 1 and one of kind 3 become object layers; the kind 2 record
    // goes to the chunks checked below.
    ASSERT_EQ(renderer.GetObjectLayers().size(), 3u) << "kind 4 is ignored";
    MapObjectLayerView& a = Layer(renderer, 0);
    MapObjectLayerView& b = Layer(renderer, 1);
    MapObjectLayerView& sky = Layer(renderer, 2);
    EXPECT_EQ(renderer.GetChunks().size(), 2u);
    EXPECT_EQ(renderer.GetChunks()[0]->gameObject()->name().rfind("ground", 0), 0u) << "the pair is chunk 0";
    // The queue goes up by one for each kind 1 layer in record order, so "front" draws after
    // "back".
    EXPECT_EQ(QueueOf(a), 2000);
    EXPECT_EQ(QueueOf(b), 2001);
    EXPECT_EQ(a.transform()->position().z, b.transform()->position().z + 1.0f) << "A was pushed back";
    // The layer recorded before the tile layer hangs under root A, and the kind 3 layer under root
    // B.
    EXPECT_EQ(a.transform()->parent(), renderer.GetObjectRootA()->transform());
    EXPECT_EQ(sky.transform()->parent(), renderer.GetObjectRootB()->transform());
    EXPECT_EQ(QueueOf(sky), -1) << "kind 3 keeps its queue";
    EXPECT_EQ(finished, (std::vector<std::string>{"back", "front"})) << "only kind 1 is finished";
    EXPECT_EQ((std::vector<std::int32_t>{a.id, b.id, sky.id}), (std::vector<std::int32_t>{7, 8, 9}));
    for (const eng::Vector2& size : sizes)
        EXPECT_EQ(size, (eng::Vector2{320.0f, 180.0f}));

    // Building again replaces the earlier result: three object layers before, one afterwards, not
    // four.
    renderer.Build({ObjectLayerMap({{"only", 3, 1}}), 20, 20, 0, "next"}, chunks.Chunks(), nullptr, false);
    EXPECT_EQ(renderer.GetObjectLayers().size(), 1u) << "a new build removes the old layers";
}

TEST_F(MapObjectLayerRendererTest, TheWideVariantBuildsItsObjectLayersAtTwiceTheNativeSize) {
    // The view is 320 x 180, so the factory is asked for 640 x 360 for both kinds.
    auto& wide = Make<game::WideMapObjectLayerRenderer>({{"back", 1, 1}, {"sky", 3, 2}});
    EXPECT_EQ(sizes, (std::vector<eng::Vector2>{{640.0f, 360.0f}, {640.0f, 360.0f}}));
    EXPECT_EQ(Layer(wide, 0).GetViewSize(), (eng::Vector2{320.0f, 180.0f})) << "then they take the view size";
}

TEST_F(MapObjectLayerRendererTest, ChunkPropertiesFollowTheLayerFilterAndTheShaderName) {
    MapObjectLayerRenderer& renderer = Make({{"ground", 2}, {"middle", 2}, {"upper", 2}, {"top", 2}});
    ASSERT_EQ(renderer.GetChunks().size(), 8u);
    // Seven chunks share one shader and chunk 2 differs, which lets the checks tell the shader
    // condition from the layer condition.
    for (const auto& chunk : renderer.GetChunks())
        chunk->GetMaterial()->set_shader("Tiles");
    renderer.GetChunks()[2]->GetMaterial()->set_shader("Other");
    const auto valueOf = [&renderer](std::size_t i) {
        return renderer.GetChunks()[i]->GetMaterial()->GetFloat("_V");
    };

    // A chunk must match both the shader name and the list of layers. Four tile layers give eight
    // chunks, and 9 and 11 select chunks 0 and 4; the second chunks of those pairs, 1 and 5, stay
    // at 0.
    renderer.SetChunkFloats("Tiles", {{eng::Shader::PropertyToID("_V"), 1.0f}},
                            std::vector<std::int32_t>{9, 11});
    for (std::size_t i = 0; i < 8; ++i)
        EXPECT_EQ(valueOf(i), i == 0 || i == 4 ? 1.0f : 0.0f) << "chunk " << i;

    // Without a list the shader name alone decides, so the values written above are replaced as
    // well, and chunk 2 still reads 0.
    renderer.SetChunkFloats("Tiles", {{eng::Shader::PropertyToID("_V"), 2.0f}}, std::nullopt);
    for (std::size_t i = 0; i < 8; ++i)
        EXPECT_EQ(valueOf(i), i == 2 ? 0.0f : 2.0f) << "chunk " << i << ": every matching shader";

    // Layer 10 is chunk 2, so this call passes the layer condition and fails on the shader; the
    // next call names the right shader and gets through.
    renderer.SetChunkKeyword("Tiles", "WAVE", true, std::vector<std::int32_t>{10});
    EXPECT_FALSE(renderer.GetChunks()[2]->GetMaterial()->IsKeywordEnabled("WAVE")) << "its shader differs";
    renderer.SetChunkKeyword("Other", "WAVE", true, std::vector<std::int32_t>{10});
    EXPECT_TRUE(renderer.GetChunks()[2]->GetMaterial()->IsKeywordEnabled("WAVE"));
}

TEST_F(MapObjectLayerRendererTest, ObjectLayersAreFoundByIdAndKindAndAMissingOneIsAnErrorNamingBoth) {
    // Id 4 appears under two kinds on purpose: the scroll must reach the sky and the hiding must
    // reach "back", which an id alone could not settle.
    MapObjectLayerRenderer& renderer = Make({{"back", 1, 4}, {"sky", 3, 4}, {"blend", 3, 5}});
    renderer.SetObjectLayerScroll(4, 3, true, 10.0f, -5.0f);
    renderer.HideObjectLayer(4, 1, 0.0f);
    EXPECT_FALSE(Layer(renderer, 0).gameObject()->activeSelf()) << "kind 1, id 4";
    EXPECT_TRUE(Layer(renderer, 1).gameObject()->activeSelf());
    Step(renderer, 6);
    // The speed is per second: six frames of d seconds at 10 give an offset of 60 d, compared with
    // a tolerance because the steps are summed as floats.
    EXPECT_NEAR(Layer(renderer, 1).GetScrollOffset().x, 10.0f * 6.0f * eng::Time::deltaTime(), 1e-4f);
    EXPECT_EQ(Layer(renderer, 0).GetScrollOffset().x, 0.0f);

    // The exception is caught by hand because its text is checked for both the id and the kind.
    try {
        renderer.ShowObjectLayer(4, 2, 1.0f);
        FAIL() << "no layer 4 of kind 2";
    } catch (const eng::InvalidOperationException& error) {
        EXPECT_NE(std::string(error.what()).find("4"), std::string::npos);
        EXPECT_NE(std::string(error.what()).find("kind 2"), std::string::npos);
    }
    EXPECT_THROW(renderer.SetObjectLayerScrollEnabled(6, 3, true), eng::InvalidOperationException);
    // A transition is looked up by id without a kind, and an id that no layer has is still an
    // error.
    EXPECT_THROW(renderer.StartObjectLayerTransition(7, 0.0f, 1.0f, nullptr), eng::InvalidOperationException);

    bool arrived = false;
    renderer.StartObjectLayerTimedTransition(5, 0.0f, 1.0f, 0.5f, [&arrived] { arrived = true; });
    // Forty steps have to cover the half second of the transition, which needs frames of at least
    // 12.5 ms.
    Step(renderer, 40);
    EXPECT_TRUE(arrived);
    // The cast holds because "blend" is the third object layer and Make gives that name a
    // transition component.
    EXPECT_EQ(static_cast<game::MapObjectLayerTransition&>(Layer(renderer, 2)).GetTransitionValue(), 1.0f);
    // Id 4 exists, so nothing is thrown here, unlike for id 7; the request just must not report an
    // arrival.
    renderer.StartObjectLayerTransition(4, 0.0f, 1.0f, [] { FAIL() << "a plain layer cannot blend"; });
}

TEST_F(MapObjectLayerRendererTest, VisibilityByKindAndShaderNamedPropertiesReachOnlyTheirLayers) {
    MapObjectLayerRenderer& renderer = Make({{"ground", 2}, {"back", 1, 1}, {"sky", 3, 2}, {"sky2", 3, 3}});
    // The arguments are the index, the new visibility, a flag and the kind. For object layers the
    // flag chooses between the picture and the whole object; for kind 2 it chooses the chunk of
    // the pair.
    renderer.SetLayerVisibleByKind(0, false, false, 3);
    EXPECT_FALSE(renderer.IsLayerVisibleByKind(0, false, 3)) << "the kind-3 pictures are off";
    EXPECT_TRUE(Layer(renderer, 1).gameObject()->activeSelf()) << "without the flag only the picture changes";
    EXPECT_TRUE(renderer.IsLayerVisibleByKind(0, false, 1));
    renderer.SetLayerVisibleByKind(0, false, true, 1);
    EXPECT_FALSE(Layer(renderer, 0).gameObject()->activeSelf()) << "with the flag the object goes";
    EXPECT_FALSE(renderer.IsLayerVisibleByKind(0, true, 1));
    // The kind 3 pictures were switched off above, but with the flag the question is about the
    // object, which is still active.
    EXPECT_TRUE(renderer.IsLayerVisibleByKind(0, true, 3));
    EXPECT_FALSE(renderer.IsLayerVisibleByKind(0, false, 5)) << "a kind without layers";
    EXPECT_TRUE(renderer.IsLayerVisibleByKind(0, false, 2));
    renderer.SetLayerVisibleByKind(0, false, false, 2);
    EXPECT_FALSE(renderer.IsLayerVisibleByKind(0, false, 2)) << "kind 2 is the tile layer's";
    EXPECT_TRUE(renderer.IsLayerVisibleByKind(0, true, 2)) << "its second chunk";

    // The short name is completed with kShaderPrefix, so "Sky" finds both sky layers and passes
    // over the one with the Plain shader.
    renderer.SetObjectLayerFloat("Sky", eng::Shader::PropertyToID("_Glow"), 0.5f);
    EXPECT_EQ(Layer(renderer, 1).GetMaterials().front()->GetFloat("_Glow"), 0.5f);
    EXPECT_EQ(Layer(renderer, 2).GetMaterials().front()->GetFloat("_Glow"), 0.5f);
    EXPECT_EQ(Layer(renderer, 0).GetMaterials().front()->GetFloat("_Glow"), 0.0f);
}

TEST_F(MapObjectLayerRendererTest, ScrollIsCopiedLayerByLayerAndFewerLayersAreAnIndexError) {
    MapObjectLayerRenderer& main = Make({{"back", 1, 1}, {"sky", 3, 2}});
    MapObjectLayerRenderer& second = Make({{"back", 1, 1}, {"sky", 3, 2}});
    // This map has one object layer against two in the others, so a copy from it runs out of
    // source layers at index 1.
    MapObjectLayerRenderer& small = Make({{"back", 1, 1}});
    main.SetObjectLayerScroll(2, 3, true, 60.0f, 0.0f);
    Step(main, 3);
    second.CopyScrollFrom(main);
    // Exact equality is right here, since the offset is copied and not computed a second time.
    EXPECT_EQ(Layer(second, 1).GetScrollOffset(), Layer(main, 1).GetScrollOffset());
    EXPECT_GT(Layer(second, 1).GetScrollOffset().x, 0.0f);
    EXPECT_THROW(second.CopyScrollFrom(small), eng::IndexOutOfRangeException);
    game::MapLayerRenderer& plain = *eng::GameObject::Create("Plain")->AddComponent<game::MapLayerRenderer>();
    EXPECT_NO_THROW(second.CopyScrollFrom(plain)) << "a renderer of another type is skipped";
}

TEST_F(MapObjectLayerRendererTest, TheAlignedRendererTakesTheGraphicsCameraHeightAndDrawsOnItsOwnLayer) {
    auto* cameras = eng::GameObject::Create("Cameras")->AddComponent<game::CameraManager>();
    // The list is filled before GetCamera13 is called, so that the camera it returns exists.
    for (int i = 0; i < 27; ++i)
        cameras->cameras.emplace_back(eng::GameObject::Create("Camera")->AddComponent<eng::Camera>());
    cameras->GetCamera13()->transform()->set_localPosition({5.0f, 42.0f, -9.0f});
    auto* aligned = eng::GameObject::Create("Aligned")->AddComponent<game::AlignedMapLayerRenderer>();
    // Three different coordinates show that Initialize replaces y alone: 2 becomes the camera's
    // 42, while 1 and 3 stay. The camera must be placed before Initialize, which reads its height.
    aligned->transform()->set_localPosition({1.0f, 2.0f, 3.0f});
    aligned->Initialize({320.0f, 180.0f});
    EXPECT_EQ(aligned->transform()->localPosition(), (eng::Vector3{1.0f, 42.0f, 3.0f}));
    aligned->Build({ObjectLayerMap({{"ground", 2}, {"back", 1, 1}}), 20, 20, 0, "test"}, chunks.Chunks(),
                   nullptr, false);
    ASSERT_EQ(aligned->GetChunks().size(), 2u) << "a plain tile renderer ignores object layers";
    for (const auto& chunk : aligned->GetChunks())
        EXPECT_EQ(chunk->gameObject()->layer(), game::AlignedMapLayerRenderer::kEngineLayer);
}

}  // namespace
