#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {

class KeyGuideBar;
class ListItem;
class MenuListScreen;

// The panel of a list screen: four labels, two frames, two markers, a key guide bar, the items it lists and
// its list screens. Its owner resets it before showing it and opens it when the screen starts; both only
// put the widgets back in their opening state. frameA and frameB are required: a panel missing one is a
// NullReferenceException naming it, before anything changes; the other parts may be missing. Main thread
// only.
class ListScreenPanel : public eng::MonoBehaviour {
public:
    // The colour the labels are reset to, packed (red in the lowest byte): opaque white.
    static constexpr std::uint32_t kLabelColour = 0xFFFFFFFFu;
    // The row every list screen selects when the panel opens.
    static constexpr std::int32_t kOpeningIndex = 1;

    // Scene settings.
    eng::Ref<eng::Text> titleLabel;
    eng::Ref<eng::Text> subLabel;
    eng::Ref<eng::Text> infoLabel;
    eng::Ref<eng::Text> noteLabel;
    eng::Ref<eng::GameObject> frameA;
    eng::Ref<eng::GameObject> frameB;
    eng::Ref<eng::GameObject> markerA;
    eng::Ref<eng::GameObject> markerB;
    eng::Ref<KeyGuideBar> keyGuide;
    std::vector<eng::Ref<MenuListScreen>> listScreens;
    std::vector<eng::Ref<ListItem>> itemSource;

    // The four labels reset (hidden, in kLabelColour, empty); the frames and markers hidden.
    void Reset();
    // Reset; the key guide bar cleared; the four labels and markerB shown; every source item reset and a new
    // items list made of them in order; every list screen reset and set to row kOpeningIndex.
    void Open();

    // The items listed since the latest Open.
    const std::vector<eng::Ref<ListItem>>& GetItems() const { return items_; }

    std::string TypeName() const override { return "ListScreenPanel"; }

private:
    void RequireFrames() const;
    void ResetParts();

    std::vector<eng::Ref<ListItem>> items_;
};

}  // namespace game
