#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/ui/widgets/UiNodeView.h"

namespace game {

// Points at a row's view.
class UiNodeRef : public eng::MonoBehaviour {
public:
    // The view's content; none without a view.
    eng::GameObject* GetGrandChild() const { return view ? view->GetContent() : nullptr; }
    // With a view: its normal look.
    void ResetView();
    void SetMarkActive(bool active);

    eng::Ref<UiNodeView> view;

    std::string TypeName() const override { return "UiNodeRef"; }
};

}  // namespace game
