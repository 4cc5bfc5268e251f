#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

struct ChartLinkPoint;
struct ChartSitePoint;

// The object the chart shows for one of its points: it carries either a link point or a site point of the
// chart model (which outlives the chart's markers).
class ChartMarker : public eng::Component {
public:
    ChartLinkPoint* link = nullptr;
    ChartSitePoint* site = nullptr;

    bool HasPoint() const { return link != nullptr || site != nullptr; }

    std::string TypeName() const override { return "ChartMarker"; }
};

}  // namespace game
