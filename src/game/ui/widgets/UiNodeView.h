#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace game {

// A row's content and its two looks: the normal part, and the mark part shown while the row is marked.
class UiNodeView : public eng::MonoBehaviour {
public:
    eng::GameObject* GetContent() const { return content.get(); }
    // Both parts hidden, then the normal one shown; answers that show (false without a normal part).
    bool ShowNormalOnly();
    void HideBoth();
    bool ShowNormal();
    bool SetMarkActive(bool active);

    eng::Ref<eng::GameObject> content;
    eng::Ref<eng::Component> normalPart;
    eng::Ref<eng::Component> markPart;

    std::string TypeName() const override { return "UiNodeView"; }
};

}  // namespace game
