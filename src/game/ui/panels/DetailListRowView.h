#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Text;
}

namespace game {

class IconLabelView;

// One row of a detail section: item sections write its icon label, list sections its text.
class DetailListRowView : public eng::MonoBehaviour {
public:
    eng::Ref<IconLabelView> itemView;
    eng::Ref<eng::Text> text;

    std::string TypeName() const override { return "DetailListRowView"; }
};

}  // namespace game
