#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace eng {

// Position and hierarchy of a game object. Rotation is not modelled yet: positions compose by the
// parent's position and scale.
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
    const Vector3& localScale() const { return localScale_; }
    void set_localScale(const Vector3& v) { localScale_ = v; }
    Vector3 position() const;
    void set_position(const Vector3& world);
    Vector3 lossyScale() const;

    std::string TypeName() const override { return "Transform"; }

protected:
    friend class GameObject;
    friend class Engine;
    Transform() = default;
    virtual void SetLocalPosition(const Vector3& v) { localPosition_ = v; }
    void DetachChild(Transform* child);

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_{};
    Vector3 localScale_{1.0f, 1.0f, 1.0f};
};

}  // namespace eng
