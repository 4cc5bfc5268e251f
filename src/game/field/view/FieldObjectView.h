#pragma once

#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/physics2d/Collider2D.h"

namespace game {

class FieldObjectData;

// The view of one map object made ahead of its map object: it waits in the field map controller's pending
// views under the map object's id until the object's set-up attaches it. Its flag marks it as not yet
// attached; its collider (when it has one) becomes a trigger once it stands for the object.
class FieldObjectView : public eng::MonoBehaviour {
public:
    void ClearFlag() { flag = false; }
    // Whether it carries a data record.
    bool HasRecord() const { return record != nullptr; }
    // The first 2D collider of its game object, or null.
    eng::Collider2D* GetCollider() const;

    std::string TypeName() const override { return "FieldObjectView"; }

    bool flag = true;
    std::shared_ptr<const FieldObjectData> record;
};

}  // namespace game
