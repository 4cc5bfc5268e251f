// The tilted field view's projection per frame: 200 actor visuals registered with the perspective camera and
// 20 map billboards, fully tilted at 35 degrees so the ground curves under them, placed over a scrolling
// view. Read against the 16.7 ms frame.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/EngineHost.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/field/actors/FieldActorVisual.h"
#include "game/field/actors/PerspectiveBillboard.h"
#include "game/field/actors/PerspectiveFieldCamera.h"

namespace {

constexpr int kPerspectiveProjectionSprites = 200;
constexpr int kPerspectiveProjectionBillboards = 20;

// Builds the chain visual, ViewRoot, Holder, Image, with the sprite renderer on the innermost
// object. The index fills a grid of 20 columns spaced 16 units: index 45 gives column 5 and row 2
// (integer division), so position (80, 32). The 200 sprites thus cover x 0 to 304 and y 0 to 144.
game::FieldActorVisual* PerspectiveProjectionMakeVisual(int index) {
    auto* visual = eng::GameObject::Create("Actor")->AddComponent<game::FieldActorVisual>();
    visual->transform()->set_position({16.0f * (index % 20), 16.0f * (index / 20), 0.0f});
    eng::GameObject* root = eng::GameObject::Create("ViewRoot");
    root->transform()->SetParent(visual->transform(), false);
    visual->viewRoot = root->transform();
    eng::GameObject* holder = eng::GameObject::Create("Holder");
    holder->transform()->SetParent(root->transform(), false);
    eng::GameObject* image = eng::GameObject::Create("Image");
    image->transform()->SetParent(holder->transform(), false);
    visual->renderer = image->AddComponent<eng::SpriteRenderer>();
    return visual;
}

void BM_PerspectiveProjectionFrame(benchmark::State& state) {
    eng::EngineHost host;
    auto* camera = eng::GameObject::Create("Perspective")->AddComponent<game::PerspectiveFieldCamera>();
    camera->Initialize(nullptr);
    camera->EnterPerspective(1, 1.0f);
    // The blend is set to its full value once, before the loop, so no timed frame includes a
    // change of tilt.
    camera->SetBlend(1.0f);
    for (int i = 0; i < kPerspectiveProjectionSprites; ++i)
        camera->RegisterSprite(PerspectiveProjectionMakeVisual(i));
    std::vector<std::shared_ptr<game::PerspectiveBillboard>> billboards;
    for (int i = 0; i < kPerspectiveProjectionBillboards; ++i) {
        // Each billboard gets a visual of its own that is not passed to RegisterSprite, so the two
        // groups share no visual. Indices 0 to 19 put them all in the bottom row, at the positions
        // of the first 20 sprites.
        auto billboard = std::make_shared<game::PerspectiveBillboard>(
            PerspectiveProjectionMakeVisual(i), nullptr, eng::GameObject::Create("Billboard")->transform(),
            true);
        billboard->SetAltitudeFromRules(60.0f);
        billboards.push_back(std::move(billboard));
    }
    camera->AddBillboards(billboards, true);
    float scroll = 0.0f;
    for (auto _ : state) {
        // The view moves on by 1.5 each frame and half as much in y. The test reads the old value,
        // so scroll reaches 321 before it goes back to 0, which makes a cycle of 215 different
        // views.
        scroll = scroll > 320.0f ? 0.0f : scroll + 1.5f;
        camera->UpdateProjection({scroll, scroll * 0.5f, 0.0f});
    }
    // Counts 220 items a frame, so the items per second can be compared if either count changes.
    state.SetItemsProcessed(state.iterations() *
                            (kPerspectiveProjectionSprites + kPerspectiveProjectionBillboards));
}
BENCHMARK(BM_PerspectiveProjectionFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
