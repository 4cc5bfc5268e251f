#include "game/field/map/FieldMapLoader.h"

#include "engine/core/Engine.h"

namespace game {

FieldMapLoader& FieldMapLoader::Instance() {
    return eng::Engine::Current().Service<FieldMapLoader>();
}

std::shared_ptr<FieldMapBuilder> FieldMapLoader::GetBuilder() {
    FieldMapLoader& loader = Instance();
    if (loader.builder_ == nullptr)
        loader.builder_ = std::make_shared<FieldMapBuilder>();
    return loader.builder_;
}

void FieldMapLoader::DropBuilder() {
    Instance().builder_ = nullptr;
}

}  // namespace game
