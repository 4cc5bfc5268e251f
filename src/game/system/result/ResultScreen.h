#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Transform;
}

namespace game {

// The loading set's two-panel result screen, a least form of what its controller calls: it opens with the
// callback its panels report a result through (a kind and the values, or none), shows and hides its first
// element, shows a waiting or an error popup or none, and hands the values it is given to both panels.
// Main thread only.
class ResultScreen : public eng::MonoBehaviour {
public:
    using Values = std::map<std::string, std::int32_t>;
    using ResultCallback = std::function<void(std::int32_t kind, const Values* values)>;
    enum class Popup { None, Waiting, Error };

    // Scene settings: the first element (hidden until the screen reveals it).
    eng::Ref<eng::GameObject> firstElement;

    void Open(ResultCallback callback, eng::Transform* parent);
    void SetValues(const Values& values);
    void ClosePopup() { popup_ = Popup::None; }
    void ShowErrorPopup() { popup_ = Popup::Error; }
    void ShowWaitingPopup() { popup_ = Popup::Waiting; }
    void Tick() {}
    void HideFirstElement();
    void ShowFirstElement();

    // What a panel does when it has a result: the callback given to Open (nothing before it).
    void Report(std::int32_t kind, const Values* values);

    Popup CurrentPopup() const { return popup_; }
    bool IsOpen() const { return callback_ != nullptr; }
    // The values each panel was handed last.
    const Values& PanelValues(int panel) const { return panel == 0 ? firstPanel_ : secondPanel_; }
    int OpenCount() const { return opens_; }

    std::string TypeName() const override { return "ResultScreen"; }

private:
    ResultCallback callback_;
    Popup popup_ = Popup::None;
    Values firstPanel_;
    Values secondPanel_;
    int opens_ = 0;
};

}  // namespace game
