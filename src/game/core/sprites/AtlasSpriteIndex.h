#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"

namespace game {

// The sprites of one or more atlases, copied out once and kept by name (the copy marker removed from the
// name; a later sprite of the same name replaces an earlier one). The index owns the copies: Release
// destroys them. Main thread only.
class AtlasSpriteIndex {
public:
    explicit AtlasSpriteIndex(eng::SpriteAtlas* firstAtlas);

    // Copies out one more atlas into the same table; a missing atlas is ignored.
    void AddAtlas(eng::SpriteAtlas* atlas);
    // Null after Release or for a name the index does not hold.
    eng::Sprite* GetSprite(const std::string& name) const;
    bool IsReleased() const { return spritesByName_ == nullptr; }
    std::size_t Count() const { return spritesByName_ != nullptr ? spritesByName_->size() : 0; }
    // Forgets the atlas and destroys every sprite it copied out.
    void Release();

private:
    eng::Ref<eng::SpriteAtlas> atlas_;
    std::unique_ptr<std::map<std::string, eng::Ref<eng::Sprite>>> spritesByName_;
};

// An index with the token of its loaded atlas asset, so that both go together.
class AtlasSpriteHandle {
public:
    AtlasSpriteHandle(eng::SpriteAtlas* atlas, std::shared_ptr<void> token)
        : index_(std::make_shared<AtlasSpriteIndex>(atlas)), token_(std::move(token)) {}

    AtlasSpriteIndex* GetIndex() const { return index_.get(); }
    void Release() {
        if (index_ != nullptr)
            index_->Release();
        index_.reset();
        token_.reset();
    }

private:
    std::shared_ptr<AtlasSpriteIndex> index_;
    std::shared_ptr<void> token_;
};

}  // namespace game
