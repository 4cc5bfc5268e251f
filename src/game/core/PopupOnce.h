#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"

namespace game {

// A popup that opens only while it is closed: a Show on an open popup changes nothing.
class PopupOnce : public eng::MonoBehaviour {
public:
    struct Content {
        std::string first;
        std::string second;
    };

    void Show(const std::string& first, const std::string& second);

    Content content;

    std::string TypeName() const override { return "PopupOnce"; }
};

}  // namespace game
