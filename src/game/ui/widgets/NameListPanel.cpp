/*
 * Builds one comma-separated text from a source's entries and writes it to a label copied from a
 * prefab on first need. SetSource makes the label before Refresh, which would otherwise have
 * nothing to write to. The source is shared, not copied, so later changes to its entries show only
 * after another Refresh.
 */
#include "game/ui/widgets/NameListPanel.h"

#include <algorithm>

#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"

namespace game {

void NameListPanel::SetSource(std::shared_ptr<const NameListSource> shown) {
    source = std::move(shown);
    EnsureLabel();
    Refresh();
}

bool NameListPanel::HasContent() const {
    return contentRoot && contentRoot->transform()->childCount() > 0;
}

void NameListPanel::EnsureLabel() {
    if (!contentRoot || HasContent() || !labelPrefab)
        return;
    // Registered once, ahead of the first Instantiate, so the copier knows NameListLabel and its
    // label reference when the prefab is copied.
    static const bool copierRegistered = [] {
        eng::ComponentCopiers::RegisterParts<NameListLabel>({}, &NameListLabel::label);
        return true;
    }();
    static_cast<void>(copierRegistered);
    eng::GameObject* copy = eng::Instantiate(labelPrefab.get(), contentRoot->transform());
    label = copy->GetComponent<NameListLabel>();
}

void NameListPanel::Refresh() {
    if (!label)
        return;
    shownIds.clear();
    std::string text;
    std::vector<const NameListEntry*> listed;
    if (source != nullptr)
        for (const auto& entry : source->entries)
            if (entry == nullptr || !entry->hidden)
                listed.push_back(entry.get());
    const std::size_t count = listed.size();
    for (std::size_t position = 1; position <= count; ++position) {
        const NameListEntry* entry = listed[position - 1];
        if (entry == nullptr || std::find(shownIds.begin(), shownIds.end(), entry->id) != shownIds.end())
            continue;
        text += entry->name;
        // Depends on position, not on what follows: ids 4, 7, 4 named A, B, A give "A, B, ", since
        // B is second of three.
        if (position < count) {
            text += kSeparator;
            text += kSpacing;
        }
        shownIds.push_back(entry->id);
    }
    label->SetText(text);
}

void NameListPanel::ClearContent() {
    if (!contentRoot)
        return;
    eng::Transform* root = contentRoot->transform();
    // Going backwards keeps the remaining indices valid if a child leaves the list at once.
    for (int i = root->childCount() - 1; i >= 0; --i)
        eng::Object::Destroy(root->GetChild(i)->gameObject());
}

}  // namespace game
