#pragma once

#include <array>
#include <string>

#include "engine/core/Object.h"

namespace game {

class FieldActorView;

// The field camera set of the camera manager as the map builder configures it when it takes its resources:
// per camera key an asset triple and an actor view (a key already present keeps its first), two assets of
// its own, the selected key and the end of its set-up. The camera manager's perspective camera implements it.
class FieldCameraSet {
public:
    using AssetTriple = std::array<eng::Ref<eng::Object>, 3>;

    virtual ~FieldCameraSet() = default;
    virtual void RegisterAssets(const std::string& key, const AssetTriple& assets) = 0;
    virtual void RegisterView(const std::string& key, FieldActorView* view) = 0;
    virtual void SetAssets(eng::Object* shaderAsset, eng::Object* secondAsset) = 0;
    virtual void SetTarget(const std::string& key) = 0;
    virtual void ApplyTargetBounds(const std::string& key) = 0;
    virtual void FinishSetUp() = 0;
};

}  // namespace game
