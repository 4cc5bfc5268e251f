#pragma once

#include <string>

#include "engine/core/Object.h"
#include "game/ui/managers/TripleLabelView.h"

namespace game {

// Fills a three-label panel: two given texts and a fixed third one. Without a view it does nothing.
class TripleLabelPresenter {
public:
    eng::Ref<TripleLabelView> view;

    void Init();
    void SetTexts(const std::string& a, const std::string& b);
};

}  // namespace game
