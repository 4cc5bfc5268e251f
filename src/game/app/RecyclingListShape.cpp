/*
 * Builds a list's objects from the outside in: a root, a viewport under it and a content object
 * under that. The scroll rect and the view both go on the root, and the view is wired last, once
 * the parts it points at exist.
 */
#include "game/app/RecyclingListShape.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/app/UiChild.h"
#include "game/ui/widgets/RecyclingListView.h"
#include "game/ui/widgets/ScrollViewBase.h"

namespace game {

RecyclingListView* BuildRecyclingList(eng::GameObject* parent, const std::string& name,
                                      const RecyclingListShape& shape) {
    const auto rectOf = [](eng::GameObject* object) {
        return dynamic_cast<eng::RectTransform*>(object->transform());
    };
    eng::GameObject* root = UiChild(parent, name);
    // The height is worked out in whole numbers and then cast: 5 rows at a pitch of 40 give 200.
    // Root and viewport share it, so only the width differs between them, by rootInset.
    const float height = static_cast<float>(shape.rows * shape.rowPitch);
    rectOf(root)->set_sizeDelta({shape.width + shape.rootInset, height});
    auto* scroll = root->AddComponent<eng::ScrollRect>();
    eng::GameObject* viewport = UiChild(root, ScrollViewBase::kViewportPath);
    rectOf(viewport)->set_sizeDelta({shape.width, height});
    eng::GameObject* content = UiChild(viewport, "Content");
    rectOf(content)->set_sizeDelta({1.0f, 0.0f});
    scroll->viewport = rectOf(viewport);
    scroll->content = rectOf(content);
    auto* view = root->AddComponent<RecyclingListView>();
    view->scrollRect = scroll;
    view->content = rectOf(content);
    view->rowCount = shape.rows;
    view->columnCount = shape.columns;
    view->rowPitch = shape.rowPitch;
    view->columnPitch = shape.columnPitch;
    view->poolSize = shape.poolSize;
    return view;
}

}  // namespace game
