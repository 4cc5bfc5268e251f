#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace game {

class YesNoPopupView;

// The pointer shop's question with a cancel and a confirm button (whether to replace what a slot holds).
// It only reports the answer: choice 1 runs the confirm action, any other choice the cancel action. Each
// Open replaces the previous opening's actions and button listeners, so only the latest can run; the owner
// hides the popup. Main thread only.
class YesNoPopup : public eng::MonoBehaviour {
public:
    using Action = std::function<void()>;

    static constexpr std::int32_t kConfirmChoice = 1;
    static constexpr std::int32_t kCancelChoice = 0;
    // The captions of the two buttons (the equipment target list's decide button shows the confirm one).
    static constexpr const char* kConfirmKey = "shop.answer.confirm";
    static constexpr const char* kCancelKey = "shop.answer.cancel";

    // Prefab settings.
    eng::Ref<YesNoPopupView> view;

    void Initialize();
    void Open(const std::string& title, const std::string& message, Action onConfirm, Action onCancel);
    // What the buttons (and other input) answer with.
    void Choose(std::int32_t choice) const;

    std::string TypeName() const override { return "YesNoPopup"; }

private:
    std::function<void(std::int32_t)> choiceHandler_;
};

}  // namespace game
