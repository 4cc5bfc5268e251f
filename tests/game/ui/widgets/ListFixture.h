#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/widgets/RecyclingListView.h"

namespace list_test {

// A scroll rect on the object with a 300 x 200 viewport and a content of the given size.
inline eng::ScrollRect* MakeScrollRect(eng::GameObject* root, eng::Vector2 contentSize) {
    auto* scroll = root->AddComponent<eng::ScrollRect>();
    eng::GameObject* viewport = eng::GameObject::CreateUI("Viewport");
    viewport->transform()->SetParent(root->transform(), false);
    auto* viewportRect = dynamic_cast<eng::RectTransform*>(viewport->transform());
    viewportRect->set_sizeDelta({300.0f, 200.0f});
    eng::GameObject* content = eng::GameObject::CreateUI("Content");
    content->transform()->SetParent(viewport->transform(), false);
    auto* contentRect = dynamic_cast<eng::RectTransform*>(content->transform());
    contentRect->set_sizeDelta(contentSize);
    scroll->viewport = viewportRect;
    scroll->content = contentRect;
    return scroll;
}

// A vertical list view of the given pool in a 300 x 200 viewport: a scroll rect, its viewport and content,
// and `pool` rows under the content. Rows are 30 high, 40 apart; columns 100 apart.
inline game::RecyclingListView* MakeList(int pool, int rowCount, int columnCount) {
    eng::GameObject* root = eng::GameObject::CreateUI("List");
    // The view lays its viewport out inset by 17 on each side: 300 x 200 inside.
    dynamic_cast<eng::RectTransform*>(root->transform())->set_sizeDelta({334.0f, 200.0f});
    eng::ScrollRect* scroll = MakeScrollRect(root, {1.0f, 0.0f});
    eng::RectTransform* contentRect = scroll->content.get();
    eng::GameObject* content = contentRect->gameObject();
    auto* list = root->AddComponent<game::RecyclingListView>();
    list->scrollRect = scroll;
    list->content = contentRect;
    list->poolSize = pool;
    list->rowCount = rowCount;
    list->columnCount = columnCount;
    list->rowPitch = 40;
    list->columnPitch = 100;
    for (int i = 0; i < pool; ++i) {
        eng::GameObject* row = eng::GameObject::CreateUI("Row" + std::to_string(i));
        row->transform()->SetParent(content->transform(), false);
        auto* rect = dynamic_cast<eng::RectTransform*>(row->transform());
        rect->set_sizeDelta({90.0f, 30.0f});
        list->rows.emplace_back(rect);
    }
    return list;
}

// Records every fill: the item and the row it went to.
struct Fills {
    std::vector<std::pair<std::int32_t, eng::GameObject*>> calls;
    game::RecyclingListView::FillRow Callback() {
        return [this](std::int32_t index, eng::GameObject* row) { calls.emplace_back(index, row); };
    }
    std::vector<std::int32_t> Items() const {
        std::vector<std::int32_t> items;
        for (const auto& call : calls)
            items.push_back(call.first);
        return items;
    }
};

}  // namespace list_test
