#include "engine/render/Shader.h"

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

PropertyIds& Ids() {
    static PropertyIds ids;
    return ids;
}
}  // namespace

int Shader::PropertyToID(const std::string& name) {
    PropertyIds& ids = Ids();
    std::lock_guard<std::mutex> guard(ids.lock);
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

}  // namespace eng
