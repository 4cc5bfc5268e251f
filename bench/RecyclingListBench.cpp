// A recycling list of 10,000 items in a pool of 40 rows: scrolled from the top to the bottom one row-step per
// frame (the placement pass refills only the rows whose item changed), and jumped to items with
// ScrollToIndex. The counters report the fills per pass.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "engine/core/EngineHost.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/widgets/RecyclingListView.h"

namespace {

constexpr std::int32_t kItems = 10000;
constexpr int kPool = 40;

// Nests the content in the viewport and the viewport in the list's root, then puts all pooled rows
// under the content. The 20 visible rows at a pitch of 40 fill the viewport's height of 800, and
// the pool holds twice that many rows. The list comes back wired but without items: the caller
// still has to call Initialize.
game::RecyclingListView* MakeList() {
    eng::GameObject* root = eng::GameObject::CreateUI("List");
    auto* scroll = root->AddComponent<eng::ScrollRect>();
    eng::GameObject* viewport = eng::GameObject::CreateUI("Viewport");
    viewport->transform()->SetParent(root->transform(), false);
    // The cast gives null for any other kind of transform and the next line dereferences it, so
    // this relies on CreateUI making a RectTransform.
    auto* viewportRect = dynamic_cast<eng::RectTransform*>(viewport->transform());
    viewportRect->set_sizeDelta({600.0f, 800.0f});
    eng::GameObject* content = eng::GameObject::CreateUI("Content");
    content->transform()->SetParent(viewport->transform(), false);
    scroll->viewport = viewportRect;
    scroll->content = dynamic_cast<eng::RectTransform*>(content->transform());
    auto* list = root->AddComponent<game::RecyclingListView>();
    list->scrollRect = scroll;
    list->content = scroll->content;
    list->poolSize = kPool;
    list->rowCount = 20;
    list->columnCount = 1;
    list->rowPitch = 40;
    for (int i = 0; i < kPool; ++i) {
        eng::GameObject* row = eng::GameObject::CreateUI("Row" + std::to_string(i));
        row->transform()->SetParent(content->transform(), false);
        list->rows.emplace_back(dynamic_cast<eng::RectTransform*>(row->transform()));
    }
    return list;
}

void BM_RecyclingListScrollByLine(benchmark::State& state) {
    eng::EngineHost host;
    game::RecyclingListView* list = MakeList();
    std::int64_t fills = 0;
    std::int64_t passes = 0;
    // The callback only counts, so the timing shows the list's own work and not the cost of
    // filling a row.
    list->Initialize(kItems, [&fills](std::int32_t, eng::GameObject*) { ++fills; });
    // Position 1 is the top and 0 the bottom. With 20 of 10,000 rows visible there are 9980 rows
    // to scroll, so 1/9980 moves the list by one row.
    const float step = 1.0f / static_cast<float>(kItems - list->rowCount);
    float position = 1.0f;
    for (auto _ : state) {
        position -= step;
        // Past the bottom, after about 9980 passes, the list starts again from the top. That long
        // jump is timed and counted like any other pass.
        if (position < 0.0f)
            position = 1.0f;
        list->RefreshAt(position);
        ++passes;
    }
    state.counters["fills/pass"] = static_cast<double>(fills) / static_cast<double>(passes);
}
BENCHMARK(BM_RecyclingListScrollByLine);

void BM_RecyclingListScrollToIndex(benchmark::State& state) {
    eng::EngineHost host;
    game::RecyclingListView* list = MakeList();
    std::int64_t fills = 0;
    std::int64_t passes = 0;
    list->Initialize(kItems, [&fills](std::int32_t, eng::GameObject*) { ++fills; });
    std::int32_t index = 0;
    for (auto _ : state) {
        // 977 shares no factor with 10,000, so every item is visited once before the sequence
        // repeats: 977, 1954 and so on to 9770, then 747. Successive targets lie at least 977
        // items apart, far more than the 40 pooled rows can span.
        index = (index + 977) % kItems;
        list->ScrollToIndex(index, 1);
        ++passes;
    }
    state.counters["fills/pass"] = static_cast<double>(fills) / static_cast<double>(passes);
}
BENCHMARK(BM_RecyclingListScrollToIndex);

}  // namespace
