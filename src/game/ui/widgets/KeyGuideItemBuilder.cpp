/*
 * Builds a button-guide item in code instead of from a prefab. The object made under the parent
 * carries both the view and the entry, and the view's parts are created beneath it and linked to
 * it before the entry is returned.
 */
#include "game/ui/widgets/KeyGuideItemBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/widgets/KeyGuideEntry.h"

namespace game {

namespace {

eng::GameObject* GuidePart(eng::GameObject* parent, const std::string& name) {
    eng::GameObject* part = eng::GameObject::CreateUI(name);
    // With no parent the new object is left unattached.
    if (parent != nullptr)
        part->transform()->SetParent(parent->transform(), false);
    return part;
}

eng::Text* GuideText(eng::GameObject* parent, const std::string& name) {
    auto* text = GuidePart(parent, name)->AddComponent<eng::Text>();
    text->set_raycastTarget(false);
    return text;
}

}  // namespace

KeyGuideEntry* BuildKeyGuideItem(eng::GameObject* parent, const std::string& name) {
    eng::GameObject* object = GuidePart(parent, name);
    auto* view = object->AddComponent<KeyGuideEntryView>();
    for (int i = 0; i < 2; ++i) {
        // Each icon needs a frame of its own, since KeyGuideEntry shows and hides an icon through
        // its parent. The key name sits in the same frame and so disappears with it.
        eng::GameObject* frame = GuidePart(object, "KeyFrame");
        auto* icon = GuidePart(frame, "Key")->AddComponent<eng::Image>();
        icon->set_raycastTarget(false);
        view->icons.emplace_back(icon);
        view->keyNames.emplace_back(GuideText(frame, "KeyName"));
    }
    view->separator = GuideText(object, "Separator");
    view->mainLabel = GuideText(object, "Text");
    view->subLabel = GuideText(object, "SubText");
    auto* entry = object->AddComponent<KeyGuideEntry>();
    // Linked last, once the view has its parts; dpadGlyph is not set here.
    entry->view = view;
    return entry;
}

}  // namespace game
