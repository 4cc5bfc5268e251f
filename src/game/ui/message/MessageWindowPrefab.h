#pragma once

#include <string>

namespace eng {
class Transform;
}

namespace game {

class MessageWindowLayer;
class MessageWindowView;

// Builds the message window's layers and views from their prefabs: layout texts in the data folder
// (data/README.md gives the format) whose "component" names what they make. The objects are created under
// the parent, as instantiating a prefab there would. A layout that does not read, or one made for another
// component, throws NullReferenceException naming the asset (the window would be without its view); a
// setting of the wrong type throws ArgumentException naming the asset and the setting, before anything is
// built.
class MessageWindowPrefab {
public:
    static MessageWindowLayer* CreateLayer(const std::string& layout, eng::Transform* parent,
                                           const std::string& assetName);
    static MessageWindowView* CreateView(const std::string& layout, eng::Transform* parent,
                                         const std::string& assetName);
};

}  // namespace game
