#include "engine/assets/PrefabCatalog.h"

#include <map>

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"

namespace eng {

namespace {
struct PrefabBuilders {
    std::map<std::string, PrefabCatalog::Builder> builders;
};

PrefabBuilders& State() {
    return Engine::Current().Service<PrefabBuilders>();
}
}  // namespace

void PrefabCatalog::Register(const std::string& address, Builder builder) {
    if (!builder)
        throw ArgumentNullException("Prefab builder for '" + address + "' is null");
    if (!State().builders.emplace(address, std::move(builder)).second)
        throw ArgumentException("Prefab '" + address + "' is registered twice");
}

bool PrefabCatalog::Contains(const std::string& address) {
    return State().builders.contains(address);
}

const PrefabCatalog::Builder* PrefabCatalog::Find(const std::string& address) {
    const auto& builders = State().builders;
    const auto it = builders.find(address);
    return it == builders.end() ? nullptr : &it->second;
}

}  // namespace eng
