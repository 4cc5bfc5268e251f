#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"

namespace eng {
class Button;
class Text;
class Transform;
}  // namespace eng

namespace game::save {

// A button part of the cloud-save screens: the button, its label and a mark beside it.
struct CloudButtonPart {
    eng::Ref<eng::Button> button;
    eng::Ref<eng::Text> label;
    eng::Ref<eng::GameObject> mark;

    // Removes every click listener and adds ACTION (nothing without a button).
    void Bind(std::function<void()> action) const;
    void SetLabel(const std::string& text) const;
    void SetLabelColor(const eng::Color& colour) const;
    void SetMarkActive(bool active) const;
};

// What the cloud-save screens share: their colours, sounds, texts and prefabs. Main thread only.
class CloudScreenParts {
public:
    CloudScreenParts() = delete;

    static constexpr std::int32_t kAcceptSound = 2;
    static constexpr std::int32_t kRefuseSound = 4;
    static constexpr std::int32_t kCancelSound = 902;
    // Between the two lines of a popup caption.
    static constexpr const char* kSeparator = "\n";
    // The slots a list or a window shows at most: the twenty numbered slots and the two special ones.
    static constexpr std::size_t kRowCount = 22;

    static constexpr eng::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr eng::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};
    static constexpr eng::Color kCyan{0.0f, 1.0f, 1.0f, 1.0f};
    static constexpr eng::Color kYellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};

    // The prefabs among the slot screens' assets.
    static constexpr const char* kSummaryRowPrefab = "CloudSlotRow";
    static constexpr const char* kDetailRowPrefab = "CloudSlotDetailRow";
    static constexpr const char* kLocalWindowPrefab = "CloudLocalSlotWindow";
    static constexpr const char* kRemoteWindowPrefab = "CloudRemoteSlotWindow";
    static constexpr const char* kUploadScreenPrefab = "CloudUploadScreen";
    static constexpr const char* kDownloadScreenPrefab = "CloudDownloadScreen";

    static void PlaySe(std::int32_t id);
    static std::string Text(std::int32_t place);
    // The two texts on two lines.
    static std::string Caption(std::int32_t first, std::int32_t second);
    // A copy of the slot screens' prefab NAME under PARENT (local placement); null, with one error line
    // naming the prefab and OWNER, when the prefab is not loaded or has no such component.
    template <typename T>
    static T* Make(const char* name, eng::Transform* parent, const char* owner) {
        eng::GameObject* made = MakeObject(name, parent, owner);
        T* component = made != nullptr ? made->GetComponent<T>() : nullptr;
        if (made != nullptr && component == nullptr)
            LogMissingComponent(name, owner);
        return component;
    }

private:
    static eng::GameObject* MakeObject(const char* name, eng::Transform* parent, const char* owner);
    static void LogMissingComponent(const char* name, const char* owner);
};

}  // namespace game::save
