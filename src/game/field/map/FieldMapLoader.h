#pragma once

#include <memory>

#include "game/field/map/FieldMapBuilder.h"

namespace game {

// Runs one map load at a time and owns the game's one map builder (created on first need, kept across
// loads). So far its first form: the builder it hands out and takes back; the load itself comes with the
// map loader. One instance per engine.
class FieldMapLoader {
public:
    static FieldMapLoader& Instance();

    // The instance's builder, created first when it has none.
    static std::shared_ptr<FieldMapBuilder> GetBuilder();
    // Forgets the builder (without disposing it); the next GetBuilder creates a new one.
    static void DropBuilder();
    void SetBuilder(std::shared_ptr<FieldMapBuilder> builder) { builder_ = std::move(builder); }
    const std::shared_ptr<FieldMapBuilder>& PeekBuilder() const { return builder_; }

private:
    std::shared_ptr<FieldMapBuilder> builder_;
};

}  // namespace game
