#pragma once

#include <string>
#include <vector>

#include "game/menu/owned/MenuGuideHost.h"
#include "game/system/input/MessageRequest.h"

namespace owned_test {

// The menu frame as a page sees it: the guide texts it was last given, and its flag and parts.
class RecordingGuideFrame : public game::MenuGuideHost {
public:
    std::vector<std::string> guide;
    std::vector<bool> flags;
    std::vector<bool> parts;

    void SetKeyGuide(std::vector<game::MessageRequest> requests) override {
        guide.clear();
        for (const auto& request : requests)
            guide.push_back(request.text);
    }
    eng::GameObject* GetKeyGuideObject() const override { return nullptr; }
    void AttachGuide() override {}
    void SetFlag(bool flag) override { flags.push_back(flag); }
    void SetPartsVisible(bool visible) override { parts.push_back(visible); }
};

}  // namespace owned_test
