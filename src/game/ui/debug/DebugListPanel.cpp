#include "game/ui/debug/DebugListPanel.h"

#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/ui/debug/DebugMenuPages.h"

namespace game {

void DebugListPanel::Bind(eng::Text* title, eng::Text* result, DebugDirectionalList* list,
                          eng::Transform* content) {
    title_ = title;
    result_ = result;
    list_ = list;
    content_ = content;
}

void DebugListPanel::Add(DebugMenuEntry* entry, eng::Text* label) {
    entries_.emplace_back(entry);
    labels_.emplace_back(label);
}

}  // namespace game
