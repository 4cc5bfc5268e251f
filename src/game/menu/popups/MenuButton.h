#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"

namespace game {

class TextButtonView;

// A menu button's behaviour over its view: enabled, a click runs the owner's action and then the confirm
// sound; disabled, the button still takes the click but only plays the refusal sound, so the player hears
// why nothing happens. The look is the owner's to set through the forwarding calls. Main thread only.
class MenuButton : public eng::MonoBehaviour {
public:
    using Action = std::function<void()>;

    static constexpr std::int32_t kConfirmSound = 2;
    static constexpr std::int32_t kRefusalSound = 4;

    bool enabled = true;
    // The owner assigns it directly.
    Action action;
    // Prefab settings.
    eng::Ref<TextButtonView> view;

    // The view's click bound to OnClick; run when the component starts.
    void Init();
    void OnClick();
    void SetEnabled(bool on) { enabled = on; }
    void SetText(const std::string& text);
    void SetColor(const eng::Color& colour);
    void SetFlagA(bool on);
    void SetFlagB(bool on);

    std::string TypeName() const override { return "MenuButton"; }

protected:
    void Start() override { Init(); }
    virtual void PlaySe(std::int32_t id);
};

}  // namespace game
