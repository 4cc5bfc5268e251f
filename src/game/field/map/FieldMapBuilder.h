#pragma once

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace game {

class FieldSpriteEffectManager;

// The one object that turns parsed maps into built maps and keeps them. So far its first form: what the
// field scene controller and the map loader hand it and ask of it (its holder and pool parent, its
// resources, its per-frame update, the hand-over of the current map between builders, its disposal). The
// load steps, the built maps and their objects come with the map builder.
class FieldMapBuilder {
public:
    // The transform under which the builder's objects are made.
    void SetHolder(eng::Transform* holder) { holder_ = holder; }
    eng::Transform* GetHolder() const { return holder_.get(); }
    // Loads the builder's resources with the sprite-effect settings.
    void LoadResources(std::shared_ptr<FieldSpriteEffectManager> spriteEffects);
    // The builder's own loading work, once per frame while a map loads.
    void Update() { ++updates_; }
    // Takes over the other builder's current map (the other keeps no current map).
    void TakeCurrentMap(FieldMapBuilder& other);
    // Releases what the builder holds, once; the map loader forgets it when it is the loader's builder.
    void Dispose();

    // The name the banner shows for the current map (its map group's caption); empty without a current map.
    const std::string& GetCurrentLinkedName() const { return currentLinkedName_; }
    void SetCurrentLinkedName(std::string name) { currentLinkedName_ = std::move(name); }
    bool HasResources() const { return spriteEffects_ != nullptr; }
    bool IsDisposed() const { return disposed_; }
    int GetUpdateCount() const { return updates_; }

    // The parent of the actor view objects.
    eng::Ref<eng::Transform> poolParent;

private:
    eng::Ref<eng::Transform> holder_;
    std::shared_ptr<FieldSpriteEffectManager> spriteEffects_;
    std::string currentLinkedName_;
    int updates_ = 0;
    bool disposed_ = false;
};

}  // namespace game
