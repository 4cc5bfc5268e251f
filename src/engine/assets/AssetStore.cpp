#include "engine/assets/AssetStore.h"

#include <fstream>
#include <iterator>

#include "engine/assets/TextAsset.h"
#include "engine/core/Engine.h"

namespace eng {

namespace {
// True when `path` (already made absolute and normal) lies inside `root`.
bool Inside(const std::filesystem::path& root, const std::filesystem::path& path) {
    auto r = root.begin();
    auto p = path.begin();
    for (; r != root.end(); ++r, ++p) {
        if (r->empty())
            continue;  // a trailing separator
        if (p == path.end() || *p != *r)
            return false;
    }
    return true;
}
}  // namespace

AssetStore::AssetStore(std::filesystem::path root) : root_(std::move(root)) {}

const std::vector<std::string>& AssetStore::TextExtensions() {
    static const std::vector<std::string> extensions{".txt", ".csv", ".json", ".bytes", ".bank"};
    return extensions;
}

std::optional<std::filesystem::path> AssetStore::Resolve(const std::string& address) const {
    if (address.empty() || address.find('\0') != std::string::npos)
        return std::nullopt;
    const std::filesystem::path relative(address);
    if (relative.is_absolute() || relative.has_root_name() || relative.has_root_directory())
        return std::nullopt;
    for (const auto& part : relative)
        if (part == "..")
            return std::nullopt;

    std::error_code ec;
    const auto canonicalRoot = std::filesystem::weakly_canonical(std::filesystem::absolute(root_, ec), ec);
    if (ec)
        return std::nullopt;

    std::vector<std::filesystem::path> candidates{root_ / relative};
    if (!relative.has_extension())
        for (const auto& ext : TextExtensions()) {
            auto withExt = root_ / relative;
            withExt += ext;
            candidates.push_back(withExt);
        }
    for (const auto& candidate : candidates) {
        if (!std::filesystem::is_regular_file(candidate, ec))
            continue;
        // Links are followed, so check where the file really is.
        const auto real = std::filesystem::canonical(candidate, ec);
        if (ec || !Inside(canonicalRoot, real))
            continue;
        return real;
    }
    return std::nullopt;
}

TextAsset* AssetStore::LoadText(const std::string& address) {
    if (auto it = loaded_.find(address); it != loaded_.end()) {
        if (TextAsset* asset = it->second.get())
            return asset;
        loaded_.erase(it);
    }
    const auto file = Resolve(address);
    if (!file)
        return nullptr;
    std::ifstream in(*file, std::ios::binary);
    if (!in)
        return nullptr;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto* asset = new TextAsset(file->stem().string(), std::move(bytes));
    Engine::Current().Register(asset);
    loaded_[address] = asset;
    return asset;
}

void AssetStore::Release(const std::string& address) {
    auto it = loaded_.find(address);
    if (it == loaded_.end())
        return;
    if (TextAsset* asset = it->second.get())
        Engine::Current().DestroyImmediate(asset);
    loaded_.erase(it);
}

std::vector<std::string> AssetStore::LoadedAddresses() const {
    std::vector<std::string> addresses;
    addresses.reserve(loaded_.size());
    for (const auto& [address, asset] : loaded_) {
        if (asset.get() != nullptr)
            addresses.push_back(address);
    }
    return addresses;
}

}  // namespace eng
