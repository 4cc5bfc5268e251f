#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Text;
}

namespace game::save {

// The view a save list screen shows after a successful decision: its parts shown afresh, two captions and its
// content. It keeps the screen's data, parent and value it was set up with. Main thread only.
class SaveResultView : public eng::MonoBehaviour {
public:
    // Prefab settings.
    std::vector<eng::Ref<eng::GameObject>> parts;
    eng::Ref<eng::Text> firstCaption;
    eng::Ref<eng::Text> secondCaption;
    eng::Ref<eng::GameObject> content;

    // Hides and shows again every part, sets both captions and shows the content.
    void Setup(std::shared_ptr<void> data, eng::GameObject* parent, std::int32_t value);
    // Shows the view's object.
    void Show();

    const std::shared_ptr<void>& data() const { return data_; }
    eng::GameObject* parent() const { return parent_.get(); }
    std::int32_t value() const { return value_; }
    int setupCount() const { return setupCount_; }

    std::string TypeName() const override { return "SaveResultView"; }

private:
    std::shared_ptr<void> data_;
    eng::Ref<eng::GameObject> parent_;
    std::int32_t value_ = 0;
    int setupCount_ = 0;
};

}  // namespace game::save
