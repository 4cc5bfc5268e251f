#pragma once

#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Text;
}

namespace game {

class DetailListRowView;

// A section of a detail panel: its header and a fixed number of rows; what does not fit is not shown.
class DetailSectionView : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Text> header;
    std::vector<eng::Ref<DetailListRowView>> rows;

    std::string TypeName() const override { return "DetailSectionView"; }
};

}  // namespace game
