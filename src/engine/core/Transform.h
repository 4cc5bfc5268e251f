#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace eng {

// Position, rotation, scale and hierarchy of a game object. A child's world position is its local position
// scaled, rotated and moved by each parent in turn; the lossy scale is the product of the local scales
// (rotation does not mix its axes). Setting any of its position, rotation or scale, or re-parenting it,
// raises the changed flag of the transform and of every descendant (their world values moved with it); the
// engine never lowers it: whoever watches the flag clears it once it has looked. A new transform starts
// changed. Beside the flag, which its watchers clear, every change also takes a new number from one counter
// that only grows (`ChangeEpoch`) and keeps it (`changeStamp`), the transform's and each descendant's: a
// cache of world positions is up to date while the epoch has not moved, and an entry of it while its
// transform's stamp has not.
class Transform : public Component {
public:
    Transform* parent() const { return parent_; }
    // Re-parents; with worldPositionStays the world position is kept, otherwise the local one.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform* root();

    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // Finds a descendant by a path of names separated by '/'.
    Transform* Find(const std::string& path) const;
    bool IsChildOf(const Transform* other) const;

    const Vector3& localPosition() const { return localPosition_; }
    void set_localPosition(const Vector3& v) { SetLocalPosition(v); }
    const Quaternion& localRotation() const { return localRotation_; }
    void set_localRotation(const Quaternion& q) { SetLocalRotation(q); }
    void SetLocalRotation(const Quaternion& q) {
        localRotation_ = q;
        MarkChanged();
    }
    Quaternion rotation() const;
    void set_rotation(const Quaternion& world);
    const Vector3& localScale() const { return localScale_; }
    void set_localScale(const Vector3& v) {
        localScale_ = v;
        MarkChanged();
    }
    Vector3 position() const;
    void set_position(const Vector3& world);
    Vector3 lossyScale() const;
    // A point of this transform's local space in world space, and back (an axis of scale 0 reads as 0).
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;

    bool hasChanged() const { return hasChanged_; }
    void set_hasChanged(bool value) { hasChanged_ = value; }
    std::uint64_t changeStamp() const { return changeStamp_; }
    // The number the latest change of any transform took (every transform of every engine counts).
    static std::uint64_t ChangeEpoch() { return changeEpoch_; }

    // A watched transform tells the engine's one change listener of its first change (its own, or one that
    // reaches it from a parent) after the listener last took it up (`set_watchPending(false)`): the 2-D casts
    // watch the transforms of colliders so that their index of where colliders lie follows every move.
    using ChangeListener = void (*)(Transform&);
    static void SetChangeListener(ChangeListener listener) { changeListener_ = listener; }
    bool watched() const { return watched_; }
    void set_watched(bool value) { watched_ = value; }
    bool watchPending() const { return watchPending_; }
    void set_watchPending(bool value) { watchPending_ = value; }

    std::string TypeName() const override { return "Transform"; }

protected:
    friend class GameObject;
    friend class Engine;
    Transform() = default;
    virtual void SetLocalPosition(const Vector3& v) {
        localPosition_ = v;
        MarkChanged();
    }
    void DetachChild(Transform* child);
    // Raises the changed flag here and on every descendant.
    void MarkChanged();

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_{1.0f, 1.0f, 1.0f};
    bool hasChanged_ = true;
    bool watched_ = false;
    bool watchPending_ = false;
    std::uint64_t changeStamp_ = ++changeEpoch_;

private:
    inline static std::uint64_t changeEpoch_ = 0;
    inline static ChangeListener changeListener_ = nullptr;
};

}  // namespace eng
