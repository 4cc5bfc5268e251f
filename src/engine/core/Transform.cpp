/*
 * Keeps the transform tree and converts between local and world space. Only local values are
 * stored; world ones are worked out on each call by recursing up the parents, so a deep tree costs
 * more to read. Sibling order lives in the parent's child list or, for a transform without a
 * parent, in its scene's root list. Changes run the other way, down through the descendants.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneSystem.h"

namespace eng {

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_ != nullptr)
        t = t->parent_;
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount())
        throw IndexOutOfRangeException("Transform child out of bounds: " + std::to_string(index));
    return children_[static_cast<std::size_t>(index)];
}

// A root answers 0 when its scene is not found or does not list it, the same answer as for the
// first root.
int Transform::GetSiblingIndex() const {
    if (parent_ == nullptr) {
        const SceneSystem::Data* scene = Engine::Current().scenes().Find(gameObject()->scene().handle);
        if (scene == nullptr)
            return 0;
        auto it = std::find(scene->roots.begin(), scene->roots.end(), gameObject());
        return it == scene->roots.end() ? 0 : static_cast<int>(it - scene->roots.begin());
    }
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (parent_ == nullptr) {
        SceneSystem::Data* scene = Engine::Current().scenes().Find(gameObject()->scene().handle);
        if (scene == nullptr)
            return;
        auto& list = scene->roots;
        list.erase(std::remove(list.begin(), list.end(), gameObject()), list.end());
        // The index counts positions after the removal, so it is where the item ends up: moving A
        // to 2 in [A, B, C] leaves [B, C], then gives [B, C, A].
        const auto at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(list.size())));
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), gameObject());
        return;
    }
    auto& list = parent_->children_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    const auto at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(list.size())));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), this);
}

void Transform::SetAsLastSibling() {
    // Relies on the clamp in SetSiblingIndex to bring this down to the end of the list.
    SetSiblingIndex(1 << 30);
}

Transform* Transform::Find(const std::string& path) const {
    const Transform* current = this;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string part =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        // The first child with the name wins and there is no going back: with two children "A",
        // "A/B" searches only the first one for "B".
        for (Transform* child : current->children_)
            if (child->gameObject()->name() == part) {
                next = child;
                break;
            }
        if (next == nullptr)
            return nullptr;
        current = next;
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    return const_cast<Transform*>(current);
}

// A transform counts as a child of itself, which lets SetParent refuse self-parenting with the
// same test; null gives false.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_)
        if (t == other)
            return true;
    return false;
}

Vector3 Transform::position() const {
    if (parent_ == nullptr)
        return localPosition_;
    return parent_->TransformPoint(localPosition_);
}

void Transform::set_position(const Vector3& world) {
    if (parent_ == nullptr) {
        SetLocalPosition(world);
        return;
    }
    SetLocalPosition(parent_->InverseTransformPoint(world));
}

Quaternion Transform::rotation() const {
    if (parent_ == nullptr)
        return localRotation_;
    return parent_->rotation() * localRotation_;
}

void Transform::set_rotation(const Quaternion& world) {
    // World rotation is parent * local, so the parent's inverse has to be applied from the left.
    SetLocalRotation(parent_ == nullptr ? world : Quaternion::Inverse(parent_->rotation()) * world);
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    // Scale, then rotate, then move: with position x 1, scale x 2 and no rotation, local x 3
    // becomes 7 in the parent's space.
    const Vector3 inParent = localPosition_ + localRotation_ * Vector3::Scale(localScale_, local);
    return parent_ == nullptr ? inParent : parent_->TransformPoint(inParent);
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    // Undoes TransformPoint in reverse order, starting from the root: x 7 less position 1, divided
    // by scale 2, is 3 again.
    const Vector3 inParent = parent_ == nullptr ? world : parent_->InverseTransformPoint(world);
    const Vector3 turned = Quaternion::Inverse(localRotation_) * (inParent - localPosition_);
    auto safeDiv = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    return Vector3(safeDiv(turned.x, localScale_.x), safeDiv(turned.y, localScale_.y),
                   safeDiv(turned.z, localScale_.z));
}

Vector3 Transform::lossyScale() const {
    if (parent_ == nullptr)
        return localScale_;
    return Vector3::Scale(parent_->lossyScale(), localScale_);
}

void Transform::MarkChanged() {
    hasChanged_ = true;
    changeStamp_ = ++changeEpoch_;
    if (watched_ && !watchPending_ && changeListener_ != nullptr) {
        // Set before the call, so that a listener which clears the mark during the call leaves it
        // cleared.
        watchPending_ = true;
        changeListener_(*this);
    }
    for (Transform* child : children_)
        child->MarkChanged();
}

// Leaves the child's own parent_ as it was; the caller has to set it.
void Transform::DetachChild(Transform* child) {
    children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_)
        return;
    // A cycle would leave the walks up the parents and MarkChanged without an end.
    if (newParent != nullptr && newParent->IsChildOf(this))
        throw InvalidOperationException("Cannot make '" + gameObject()->name() +
                                        "' a child of its own descendant");
    Engine& engine = Engine::Current();
    SceneSystem& scenes = engine.scenes();
    // Both must be read while the old parent is still linked, as they are computed through it.
    const Vector3 world = position();
    const Quaternion worldRotation = rotation();

    GameObject* go = gameObject();
    if (parent_ != nullptr)
        parent_->DetachChild(this);
    else
        scenes.RemoveRoot(go->scene().handle, go);

    parent_ = newParent;
    if (newParent != nullptr) {
        newParent->children_.push_back(this);
        scenes.SetSceneOfTree(go, newParent->gameObject()->scene().handle);
    } else {
        scenes.AddRoot(go->scene().handle, go);
    }
    // Only rotation and position are restored; the local scale stays, so the lossy scale may
    // change with the new parent.
    if (worldPositionStays) {
        set_rotation(worldRotation);
        set_position(world);
    }
    // With worldPositionStays false no setter has run, yet the world values may have moved with
    // the new parent.
    MarkChanged();
    engine.RefreshActivation(go);
}

}  // namespace eng
