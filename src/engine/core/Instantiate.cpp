/*
 * Copies a game object with its components and children in two passes. The first creates inactive
 * objects, copies their components with functions looked up by exact type, and records in a
 * CloneContext which copy stands for which original. The second runs the remap functions, which
 * need those pairs to turn references to parts of the original into references to parts of the
 * copy. The root's active flag is set last, so components wake with their settings and references
 * in place. A prefab with a component that has no copier takes another path and is rebuilt by
 * PrefabCatalog.
 */
#include "engine/core/Instantiate.h"

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/PositionConstraint.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"

namespace eng {

namespace {
std::unordered_map<std::type_index, ComponentCopiers::Entry>& Table();

void RegisterEngineCopiers(std::unordered_map<std::type_index, ComponentCopiers::Entry>& table) {
    // The remap is left empty for these types, so Instantiate skips them in its second pass and
    // what they refer to stays shared with the original. emplace keeps an entry that is already
    // there, unlike ComponentCopiers::Add, which replaces it.
    const auto add = [&table](const std::type_index& type, ComponentCopiers::Create create) {
        table.emplace(type, ComponentCopiers::Entry{std::move(create), {}});
    };
    add(typeid(SpriteRenderer), [](const Component& c, GameObject& target) -> Component* {
        // The cast needs no check: CopyOne finds the entry by typeid of the component, so this
        // function receives exactly a SpriteRenderer. A class derived from it does not match and
        // needs a copier of its own. The same holds for the other copiers below.
        const auto& original = static_cast<const SpriteRenderer&>(c);
        // The target is still inactive here, so AddComponent runs neither Awake nor OnEnable and
        // the values below are set before the component wakes.
        auto* copy = target.AddComponent<SpriteRenderer>();
        copy->set_sprite(original.sprite());
        copy->set_color(original.color());
        copy->flipX = original.flipX;
        copy->flipY = original.flipY;
        copy->sortingOrder = original.sortingOrder;
        copy->set_drawMode(original.drawMode());
        copy->set_size(original.size());
        // The copy draws with the same material until it makes its own.
        copy->set_sharedMaterial(original.sharedMaterial());
        copy->set_enabled(original.enabled());
        return copy;
    });
    // The mesh is an asset or a run-time mesh: shared, as a material is.
    add(typeid(MeshFilter), [](const Component& c, GameObject& target) -> Component* {
        auto* copy = target.AddComponent<MeshFilter>();
        copy->set_sharedMesh(static_cast<const MeshFilter&>(c).sharedMesh());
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
    // The target texture is an asset or a run-time texture: shared, as a material is.
    add(typeid(Camera), [](const Component& c, GameObject& target) -> Component* {
        const auto& original = static_cast<const Camera&>(c);
        auto* copy = target.AddComponent<Camera>();
        copy->orthographic = original.orthographic;
        copy->orthographicSize = original.orthographicSize;
        copy->fieldOfView = original.fieldOfView;
        copy->depth = original.depth;
        copy->cullingMask = original.cullingMask;
        copy->clearFlags = original.clearFlags;
        copy->backgroundColor = original.backgroundColor;
        copy->rect = original.rect;
        copy->set_targetTexture(original.targetTexture());
        copy->set_enabled(original.enabled());
        return copy;
    });
}

template <class T>
void CopyGraphic(const T& original, T& copy) {
    // Holds what Image and Text have in common, including the enabled flag, which is why their
    // copiers do not set it themselves. A copier that does not call this, such as Shadow's, has to
    // copy the flag on its own.
    copy.set_color(original.color());
    copy.set_raycastTarget(original.raycastTarget());
    copy.set_enabled(original.enabled());
}

// The interface and animation components the game's prefabs are built of.
void RegisterUiAndAnimationCopiers(std::unordered_map<std::type_index, ComponentCopiers::Entry>& table) {
    // A type whose fields can point into the copied hierarchy passes a remap as well; the default
    // is an empty function, which Instantiate tests for before calling.
    const auto add = [&table](const std::type_index& type, ComponentCopiers::Create create,
                              ComponentCopiers::Remap remap = {}) {
        table.emplace(type, ComponentCopiers::Entry{std::move(create), std::move(remap)});
    };
    add(typeid(Image), [](const Component& c, GameObject& target) -> Component* {
        const auto& original = static_cast<const Image&>(c);
        auto* copy = target.AddComponent<Image>();
        CopyGraphic(original, *copy);
        copy->set_sprite(original.sprite());
        return copy;
    });
    add(typeid(Text), [](const Component& c, GameObject& target) -> Component* {
        const auto& original = static_cast<const Text&>(c);
        auto* copy = target.AddComponent<Text>();
        CopyGraphic(original, *copy);
        copy->set_text(original.text());
        copy->set_fontSize(original.fontSize());
        copy->set_font(original.font());
        copy->set_fontStyle(original.fontStyle());
        copy->set_lineSpacing(original.lineSpacing());
        copy->set_alignment(original.alignment());
        copy->set_supportRichText(original.supportRichText());
        copy->set_horizontalOverflow(original.horizontalOverflow());
        copy->set_verticalOverflow(original.verticalOverflow());
        return copy;
    });
    add(typeid(Shadow), [](const Component& c, GameObject& target) -> Component* {
        const auto& original = static_cast<const Shadow&>(c);
        auto* copy = target.AddComponent<Shadow>();
        copy->set_effectColor(original.effectColor());
        copy->set_effectDistance(original.effectDistance());
        copy->set_useGraphicAlpha(original.useGraphicAlpha());
        copy->set_enabled(original.enabled());
        return copy;
    });
    // A button's builder-wired listeners: a plain one is shared as it is; one bound to a part of the copied
    // hierarchy calls the copy's part.
    add(
        typeid(Button),
        [](const Component& c, GameObject& target) -> Component* {
            const auto& original = static_cast<const Button&>(c);
            auto* copy = target.AddComponent<Button>();
            copy->set_interactable(original.interactable());
            // The listeners are taken over first and get their targets in the copied hierarchy in
            // the remap below, when all the copies exist.
            copy->onClick.CopyPersistentFrom(original.onClick);
            copy->set_enabled(original.enabled());
            return copy;
        },
        [](Component& c, const CloneContext& context) {
            static_cast<Button&>(c).onClick.RemapPersistentTargets(
                [&context](Object* target) { return context.Remap(target); });
        });
    // A drop-down's option row: its label; the list that opens sets its option and owner.
    add(
        typeid(DropdownItem),
        [](const Component& c, GameObject& target) -> Component* {
            const auto& original = static_cast<const DropdownItem&>(c);
            auto* copy = target.AddComponent<DropdownItem>();
            // Refers to the original's label until the remap below runs.
            copy->label = original.label;
            copy->set_enabled(original.enabled());
            return copy;
        },
        [](Component& c, const CloneContext& context) {
            context.RemapRef(static_cast<DropdownItem&>(c).label);
        });
    // A scroll view's content, viewport, scrollbars and movement settings; its listeners are bound by its
    // owner at run time and its position starts at the top.
    add(
        typeid(ScrollRect),
        [](const Component& c, GameObject& target) -> Component* {
            const auto& original = static_cast<const ScrollRect&>(c);
            auto* copy = target.AddComponent<ScrollRect>();
            // These four references still name the original's parts. The content usually sits on a
            // child, and a child is copied after its parent's components, so its copy does not
            // exist yet at this point; the remap below exchanges them later.
            copy->content = original.content;
            copy->viewport = original.viewport;
            copy->verticalScrollbar = original.verticalScrollbar;
            copy->horizontalScrollbar = original.horizontalScrollbar;
            copy->horizontal = original.horizontal;
            copy->vertical = original.vertical;
            copy->movementType = original.movementType;
            copy->inertia = original.inertia;
            copy->scrollSensitivity = original.scrollSensitivity;
            copy->set_enabled(original.enabled());
            return copy;
        },
        [](Component& c, const CloneContext& context) {
            auto& copy = static_cast<ScrollRect&>(c);
            context.RemapRef(copy.content);
            context.RemapRef(copy.viewport);
            context.RemapRef(copy.verticalScrollbar);
            context.RemapRef(copy.horizontalScrollbar);
        });
    add(typeid(ParticleSystem), [](const Component& c, GameObject& target) -> Component* {
        const auto& original = static_cast<const ParticleSystem&>(c);
        auto* copy = target.AddComponent<ParticleSystem>();
        copy->duration = original.duration;
        copy->loop = original.loop;
        copy->set_rendererMesh(original.rendererMesh());
        // Goes through the fixed range of slots, so a slot's sprite lands at the same index in the
        // copy.
        for (std::size_t slot = 0; slot < ParticleSystem::kSheetSlots; ++slot)
            copy->SetSheetSprite(slot, original.GetSheetSprite(slot));
        return copy;
    });
    add(typeid(Animator), [](const Component& c, GameObject& target) -> Component* {
        const auto& original = static_cast<const Animator&>(c);
        auto* copy = target.AddComponent<Animator>();
        // Animator itself decides what belongs to its setup; the enabled flag is copied
        // separately.
        copy->CopySetupFrom(original);
        copy->set_enabled(original.enabled());
        return copy;
    });
    add(
        typeid(PositionConstraint),
        [](const Component& c, GameObject& target) -> Component* {
            const auto& original = static_cast<const PositionConstraint&>(c);
            auto* copy = target.AddComponent<PositionConstraint>();
            copy->translationAtRest = original.translationAtRest;
            copy->translationOffset = original.translationOffset;
            copy->constraintActive = original.constraintActive;
            copy->weight = original.weight;
            for (int i = 0; i < original.sourceCount(); ++i)
                copy->AddSource(original.GetSource(i));
            copy->set_enabled(original.enabled());
            return copy;
        },
        [](Component& c, const CloneContext& context) {
            auto& copy = static_cast<PositionConstraint&>(c);
            // The sources are collected, removed and added again with their transforms remapped;
            // the other values of a source pass through unchanged. Removal goes from the end so
            // that the remaining indices stay valid: with three sources, 2, 1 and 0 are removed,
            // then the collected ones are added in their former order.
            std::vector<ConstraintSource> sources;
            for (int i = 0; i < copy.sourceCount(); ++i)
                sources.push_back(copy.GetSource(i));
            while (copy.sourceCount() > 0)
                copy.RemoveSource(copy.sourceCount() - 1);
            for (ConstraintSource& source : sources) {
                context.RemapRef(source.sourceTransform);
                copy.AddSource(source);
            }
        });
}

std::unordered_map<std::type_index, ComponentCopiers::Entry>& Table() {
    // Built on first use, so an Add that runs during static initialisation elsewhere still finds
    // the engine's entries in place and can replace them. The initialiser fills a local map and
    // passes it to the register functions; calling Table() from inside them would enter this
    // initialisation again.
    static std::unordered_map<std::type_index, ComponentCopiers::Entry> table = [] {
        std::unordered_map<std::type_index, ComponentCopiers::Entry> t;
        RegisterEngineCopiers(t);
        RegisterUiAndAnimationCopiers(t);
        return t;
    }();
    return table;
}

// Pairs a copy with its entry for the second pass. The entry is a pointer into the copier table,
// which stays valid when types are added, because an unordered_map does not move its elements when
// it grows.
struct CopiedComponent {
    Component* copy;
    const ComponentCopiers::Entry* entry;
};
// Copies local values, so the result depends on the parent the copy has. Children are attached
// before this runs; the root is placed first and attached by Instantiate afterwards.
void CopyPlacement(const Transform& from, Transform& to) {
    to.set_localPosition(from.localPosition());
    to.set_localRotation(from.localRotation());
    to.set_localScale(from.localScale());
    const auto* rectFrom = dynamic_cast<const RectTransform*>(&from);
    auto* rectTo = dynamic_cast<RectTransform*>(&to);
    if (rectFrom == nullptr || rectTo == nullptr)
        return;
    // Anchors and pivot go first because the anchored position and size delta are measured against
    // them.
    rectTo->set_anchorMin(rectFrom->anchorMin());
    rectTo->set_anchorMax(rectFrom->anchorMax());
    rectTo->set_pivot(rectFrom->pivot());
    rectTo->set_anchoredPosition(rectFrom->anchoredPosition());
    rectTo->set_sizeDelta(rectFrom->sizeDelta());
}

// Copies the object's own parts (not yet its children) onto a new, inactive object.
GameObject* CopyOne(const GameObject& original, std::string name, CloneContext& context,
                    std::vector<CopiedComponent>& copied) {
    // The kind of transform is fixed when an object is created, so it is chosen here;
    // CopyPlacement then finds a RectTransform on both sides or on neither.
    const bool isRect = dynamic_cast<const RectTransform*>(original.transform()) != nullptr;
    GameObject* copy = isRect ? GameObject::CreateUI(std::move(name)) : GameObject::Create(std::move(name));
    // Must come before any component is added: on an active object AddComponent would run Awake at
    // once, before the settings are copied and the references remapped.
    copy->SetActive(false);
    copy->set_layer(original.layer());
    copy->set_tag(original.tag());
    // The object and its transform are recorded as separate pairs, since a reference may name
    // either one.
    context.Add(&original, copy);
    context.Add(original.transform(), copy->transform());
    for (Component* component : original.components()) {
        // The transform is listed among the components, but the copy received its own on creation.
        if (component == original.transform())
            continue;
        const ComponentCopiers::Entry* entry = ComponentCopiers::Find(typeid(*component));
        // The copy goes on without the component, which gets no pair in the context either.
        // Prefabs do not reach this case, as Instantiate checks them with IsCopyable first.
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
        // A child keeps its name; the "(Clone)" suffix goes on the root alone. Copying "Row" with
        // a child "Label" gives "Row(Clone)" with a child "Label".
        GameObject* childCopy = CopyOne(*child->gameObject(), child->gameObject()->name(), context, copied);
        // Attached without keeping the world position, as CopyPlacement sets the local values
        // right afterwards in the recursive call.
        childCopy->transform()->SetParent(copy.transform(), false);
        CopyChildren(*child->gameObject(), *childCopy, context, copied);
        // Restores the child's own flag while the root of the copy is still inactive, so nothing
        // wakes here. A child that was switched off stays off when the root is activated.
        childCopy->SetActive(child->gameObject()->activeSelf());
    }
}
// Whether every part of the tree has a copier.
bool IsCopyable(const GameObject& original) {
    // Applies the same test as CopyOne, transform exception included, and ignores active flags
    // because inactive children are copied too. One unknown component anywhere in the tree makes
    // the answer false.
    for (Component* component : original.components())
        if (component != original.transform() && ComponentCopiers::Find(typeid(*component)) == nullptr)
            return false;
    for (Transform* child : original.transform()->children())
        if (!IsCopyable(*child->gameObject()))
            return false;
    return true;
}
}  // namespace

void ComponentCopiers::Add(const std::type_index& type, Create create, Remap remap) {
    // Replaces both functions of a type that is already registered, the engine's own types
    // included.
    Table()[type] = Entry{std::move(create), std::move(remap)};
}

const ComponentCopiers::Entry* ComponentCopiers::Find(const std::type_index& type) {
    // Matches the exact type only; base classes are not tried. The pointer handed out refers to
    // the table's own entry, so a later Add for the same type changes what it points to.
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
    // The store keeps every prefab root inactive so that nothing of it wakes; its copies take the prefab's
    // own flag instead.
    const bool isPrefab = Engine::Current().assets().AddressOf(original).has_value();
    // A prefab holding a part no copier knows is built again from its recipe, so that no copy goes without
    // a part its prefab has.
    if (isPrefab && !IsCopyable(*original))
        return PrefabCatalog::Instantiate(original, parent);
    // Read now and applied in the last step, because the copy stays inactive until then.
    const bool active = isPrefab ? PrefabCatalog::IsPrefabActive(original) : original->activeSelf();
    CloneContext context;
    std::vector<CopiedComponent> copied;
    GameObject* copy = CopyOne(*original, original->name() + "(Clone)", context, copied);
    CopyChildren(*original, *copy, context, copied);
    // Attached only once the whole tree is copied. If the parent lies inside the original,
    // attaching earlier would add the copy to a child list that CopyChildren is still walking.
    if (parent != nullptr)
        copy->transform()->SetParent(parent, worldPositionStays);
    // The root was given the original's local position, which differs from its world position when
    // the original has a parent. With a plain parent at x = 10 and a local x of 1, the copy would
    // stand at 1; this moves it to 11.
    if (worldPositionStays)
        copy->transform()->set_position(original->transform()->position());
    // Runs after all pairs are recorded, so a component on the root can be pointed at the copy of
    // a deep child, and before activation, so Awake and OnEnable do not see the original's parts.
    for (const CopiedComponent& component : copied)
        if (component.entry->remap)
            component.entry->remap(*component.copy, context);
    // Wakes the copy if the flag is true. For false this does nothing, as CopyOne already left the
    // root inactive.
    copy->SetActive(active);
    return copy;
}

}  // namespace eng
