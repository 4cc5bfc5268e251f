#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/menu/items/OptionKindTag.h"

namespace eng {
class GameObject;
}

namespace game::items {

class OptionTabView;

// One tab of the options screen's tab row: its label by its kind (the page kind it opens, 0 for the leave
// tab), its marked and selected looks, and its clicks reported with its kind tag. Main thread only.
class OptionTab : public eng::MonoBehaviour {
public:
    static constexpr std::int32_t kDecideSe = 2;

    std::function<void(OptionKindTag)> clickedCallback;

    // Prefab settings.
    eng::Ref<OptionTabView> view;
    OptionKindTag kindTag;

    // The view reports this tab's clicks; its caption is emptied and shown.
    void BindView();
    // The label of the kind's message place (kinds 0 to 6); another kind keeps the label it has.
    void SetLabelByKind(std::int32_t kind);
    void SetSelected(bool flag);
    void SetMarked(bool flag);
    // The clicked callback with the tag, then the decide sound.
    void OnClicked(OptionKindTag tag);

    // The message place of a kind's label; -1 for a kind without one.
    static std::int32_t LabelPlace(std::int32_t kind);

    std::int32_t kind() const { return kindTag.kind; }
    const std::string& label() const { return label_; }
    eng::GameObject* cursorAnchor() const;

    std::string TypeName() const override { return "OptionTab"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    std::string label_;
};

}  // namespace game::items
