#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace game {

class KeyGuideEntry;

// The two button-guide entries of the member keys (previous and next member) on the member command page.
// Main thread only.
class KeyGuidePair : public eng::MonoBehaviour {
public:
    eng::Ref<KeyGuideEntry> first;
    eng::Ref<KeyGuideEntry> second;

    // Both entries hidden and told to the guide registry, each when present.
    void HideBoth();
    void Init() { HideBoth(); }
    // The first entry shows the previous-member key, the second the next-member key, with no text.
    void ShowBoth();

    std::string TypeName() const override { return "KeyGuidePair"; }
};

}  // namespace game
