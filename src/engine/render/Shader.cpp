/*
 * Hands out property ids from one process-wide table and keeps global values in a service of the
 * current engine. Ids are indexes into a list of names, so the map leads from name to id and the
 * list from id to name. The lock guards that table only, not the global values.
 */
#include "engine/render/Shader.h"

#include "engine/core/Engine.h"

#include <map>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace eng {

namespace {
struct PropertyIds {
    std::mutex lock;
    std::unordered_map<std::string, int> byName;
    std::vector<std::string> names;
};

// The engine's global shader values, by property id.
struct ShaderGlobals {
    std::map<int, float> floats;
    std::map<int, Vector4> vectors;
};

PropertyIds& Ids() {
    static PropertyIds ids;
    return ids;
}
}  // namespace

int Shader::PropertyToID(const std::string& name) {
    PropertyIds& ids = Ids();
    std::lock_guard<std::mutex> guard(ids.lock);
    // The next id is the number of names so far: the first name gets 0, the second 1. A known name
    // keeps its id, and the list must then not grow, or later ids would no longer match their
    // names.
    auto [it, added] = ids.byName.try_emplace(name, static_cast<int>(ids.names.size()));
    if (added)
        ids.names.push_back(name);
    return it->second;
}

std::string Shader::PropertyName(int id) {
    PropertyIds& ids = Ids();
    std::lock_guard<std::mutex> guard(ids.lock);
    if (id < 0 || static_cast<std::size_t>(id) >= ids.names.size())
        return {};
    return ids.names[static_cast<std::size_t>(id)];
}

void Shader::SetGlobalFloat(int id, float value) {
    Engine::Current().Service<ShaderGlobals>().floats[id] = value;
}

float Shader::GetGlobalFloat(int id) {
    const auto& floats = Engine::Current().Service<ShaderGlobals>().floats;
    auto it = floats.find(id);
    return it == floats.end() ? 0.0f : it->second;
}

void Shader::SetGlobalVector(int id, const Vector4& value) {
    Engine::Current().Service<ShaderGlobals>().vectors[id] = value;
}

Vector4 Shader::GetGlobalVector(int id) {
    const auto& vectors = Engine::Current().Service<ShaderGlobals>().vectors;
    auto it = vectors.find(id);
    return it == vectors.end() ? Vector4{} : it->second;
}

}  // namespace eng
