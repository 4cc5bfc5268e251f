#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/ViewSlot.h"
#include "game/system/messages/IBannerView.h"

namespace game {

// Holds the one-line notice window of the field and the modes (the field notice's banner): the message of a
// key without its markup, shown in display mode 4, and whether the window shows. Init (the UI scene root
// calls it) makes the banner view from the common UI group's prefab under the parent (loaded over frames on
// the asset loader when it is not loaded yet), sets it up and hides it; Show, Hide and SetText go on to the
// view. Without a view the text and the shown flag are still kept (and the window object, when one is set,
// is shown and hidden). A game whose name table names no banner logs one line. One instance per engine; main
// thread only.
class BannerOverlayHost {
public:
    static constexpr std::int32_t kDisplayMode = 4;

    static constexpr const char* kPrefabGroup = "ui_system";
    static constexpr const char* kPrefabKey = "BannerView";

    static BannerOverlayHost& Instance();

    void Init(eng::GameObject* parent);
    // Takes the view of a copy made elsewhere (tests, tools), sets it up and hides it.
    void Adopt(eng::GameObject* copy);
    IBannerView* view() const { return view_.get(); }

    // The key's message (variables substituted), its markup stripped; display mode 4.
    void SetText(const std::string& messageKey);
    void Show();
    void Hide();

    const std::string& GetText() const { return text_; }
    std::int32_t GetDisplayMode() const { return displayMode_; }
    bool IsShown() const { return shown_; }
    int GetHideCount() const { return hides_; }

    eng::Ref<eng::GameObject> window;

private:
    static eng::Routine MakeView(eng::Ref<eng::GameObject> parent);

    ViewSlot<IBannerView> view_;
    std::string text_;
    std::int32_t displayMode_ = 0;
    bool shown_ = false;
    int hides_ = 0;
};

}  // namespace game
