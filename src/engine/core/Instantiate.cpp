#include "engine/core/Instantiate.h"

#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {
std::unordered_map<std::type_index, ComponentCopiers::Entry>& Table();

void RegisterEngineCopiers(std::unordered_map<std::type_index, ComponentCopiers::Entry>& table) {
    const auto add = [&table](const std::type_index& type, ComponentCopiers::Create create) {
        table.emplace(type, ComponentCopiers::Entry{std::move(create), {}});
    };
    add(typeid(SpriteRenderer), [](const Component& c, GameObject& target) -> Component* {
        const auto& original = static_cast<const SpriteRenderer&>(c);
        auto* copy = target.AddComponent<SpriteRenderer>();
        copy->set_sprite(original.sprite());
        copy->set_color(original.color());
        copy->flipX = original.flipX;
        copy->flipY = original.flipY;
        copy->sortingOrder = original.sortingOrder;
        // The copy draws with the same material until it makes its own.
        copy->set_sharedMaterial(original.sharedMaterial());
        copy->set_enabled(original.enabled());
        return copy;
    });
    add(typeid(BoxCollider2D), [](const Component& c, GameObject& target) -> Component* {
        const auto& original = static_cast<const BoxCollider2D&>(c);
        auto* copy = target.AddComponent<BoxCollider2D>();
        copy->offset = original.offset;
        copy->isTrigger = original.isTrigger;
        copy->size = original.size;
        copy->set_enabled(original.enabled());
        return copy;
    });
    add(typeid(PolygonCollider2D), [](const Component& c, GameObject& target) -> Component* {
        const auto& original = static_cast<const PolygonCollider2D&>(c);
        auto* copy = target.AddComponent<PolygonCollider2D>();
        copy->offset = original.offset;
        copy->isTrigger = original.isTrigger;
        copy->points = original.points;
        copy->set_enabled(original.enabled());
        return copy;
    });
}

std::unordered_map<std::type_index, ComponentCopiers::Entry>& Table() {
    static std::unordered_map<std::type_index, ComponentCopiers::Entry> table = [] {
        std::unordered_map<std::type_index, ComponentCopiers::Entry> t;
        RegisterEngineCopiers(t);
        return t;
    }();
    return table;
}

struct CopiedComponent {
    Component* copy;
    const ComponentCopiers::Entry* entry;
};
void CopyPlacement(const Transform& from, Transform& to) {
    to.set_localPosition(from.localPosition());
    to.set_localRotation(from.localRotation());
    to.set_localScale(from.localScale());
    const auto* rectFrom = dynamic_cast<const RectTransform*>(&from);
    auto* rectTo = dynamic_cast<RectTransform*>(&to);
    if (rectFrom == nullptr || rectTo == nullptr)
        return;
    rectTo->set_anchorMin(rectFrom->anchorMin());
    rectTo->set_anchorMax(rectFrom->anchorMax());
    rectTo->set_pivot(rectFrom->pivot());
    rectTo->set_anchoredPosition(rectFrom->anchoredPosition());
    rectTo->set_sizeDelta(rectFrom->sizeDelta());
}

// Copies the object's own parts (not yet its children) onto a new, inactive object.
GameObject* CopyOne(const GameObject& original, std::string name, CloneContext& context,
                    std::vector<CopiedComponent>& copied) {
    const bool isRect = dynamic_cast<const RectTransform*>(original.transform()) != nullptr;
    GameObject* copy = isRect ? GameObject::CreateUI(std::move(name)) : GameObject::Create(std::move(name));
    copy->SetActive(false);
    copy->set_layer(original.layer());
    copy->set_tag(original.tag());
    context.Add(&original, copy);
    context.Add(original.transform(), copy->transform());
    for (Component* component : original.components()) {
        if (component == original.transform())
            continue;
        const ComponentCopiers::Entry* entry = ComponentCopiers::Find(typeid(*component));
        if (entry == nullptr) {
            Debug::LogWarning("Instantiate: '" + original.name() + "' has a " + component->TypeName() +
                              " that cannot be copied; the copy goes without it");
            continue;
        }
        Component* clone = entry->create(*component, *copy);
        context.Add(component, clone);
        copied.push_back({clone, entry});
    }
    return copy;
}

void CopyChildren(const GameObject& original, GameObject& copy, CloneContext& context,
                  std::vector<CopiedComponent>& copied) {
    CopyPlacement(*original.transform(), *copy.transform());
    for (Transform* child : original.transform()->children()) {
        GameObject* childCopy = CopyOne(*child->gameObject(), child->gameObject()->name(), context, copied);
        childCopy->transform()->SetParent(copy.transform(), false);
        CopyChildren(*child->gameObject(), *childCopy, context, copied);
        childCopy->SetActive(child->gameObject()->activeSelf());
    }
}
}  // namespace

void ComponentCopiers::Add(const std::type_index& type, Create create, Remap remap) {
    Table()[type] = Entry{std::move(create), std::move(remap)};
}

const ComponentCopiers::Entry* ComponentCopiers::Find(const std::type_index& type) {
    const auto& table = Table();
    const auto it = table.find(type);
    return it == table.end() ? nullptr : &it->second;
}

bool ComponentCopiers::IsRegistered(const std::type_index& type) {
    return Find(type) != nullptr;
}

GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    if (original == nullptr)
        throw ArgumentNullException("Instantiate was given no object to copy");
    if (Engine::Current().assets().AddressOf(original).has_value())
        return PrefabCatalog::Instantiate(original, parent);
    CloneContext context;
    std::vector<CopiedComponent> copied;
    GameObject* copy = CopyOne(*original, original->name() + "(Clone)", context, copied);
    CopyChildren(*original, *copy, context, copied);
    if (parent != nullptr)
        copy->transform()->SetParent(parent, worldPositionStays);
    if (worldPositionStays)
        copy->transform()->set_position(original->transform()->position());
    for (const CopiedComponent& component : copied)
        if (component.entry->remap)
            component.entry->remap(*component.copy, context);
    copy->SetActive(original->activeSelf());
    return copy;
}

}  // namespace eng
