#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "game/core/MonoSingleton.h"
#include "game/core/ViewSlot.h"
#include "game/ui/managers/IPromptView.h"

namespace game {

// Hosts the prompt view over every scene; every call does nothing while it has no view. Main thread only.
class PromptViewHost : public MonoSingleton<PromptViewHost> {
public:
    void OpenView(std::function<void()> action, std::int32_t value) {
        if (view_)
            view_->Open(std::move(action), value);
    }
    void CloseView() {
        if (view_)
            view_->Close();
    }
    bool IsViewOpen() const { return view_ && view_->IsOpen(); }

    // Takes the view of a copy (the prompt screen, tests).
    void Adopt(eng::GameObject* copy) { view_.Take(copy); }
    IPromptView* view() const { return view_.get(); }

    std::string TypeName() const override { return "PromptViewHost"; }

private:
    ViewSlot<IPromptView> view_;
};

}  // namespace game
