#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace eng {

class TextAsset;

// The game's data folder as an asset store. An address is a path relative to the data folder, with or without
// its extension ("master/item" finds "master/item.csv"). No address can reach outside the folder: absolute
// paths, ".." steps and links that lead out are refused.
class AssetStore {
public:
    explicit AssetStore(std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }

    // The file an address names, or nothing when it does not exist or is refused.
    std::optional<std::filesystem::path> Resolve(const std::string& address) const;
    bool Exists(const std::string& address) const { return Resolve(address).has_value(); }

    // Loads (once) and answers the text asset at the address; null when there is none.
    TextAsset* LoadText(const std::string& address);
    // Forgets a loaded asset; the next load reads the file again.
    void Release(const std::string& address);

    // The addresses of the assets loaded now, in address order.
    std::vector<std::string> LoadedAddresses() const;

    // Extensions tried, in order, for an address without one.
    static const std::vector<std::string>& TextExtensions();

private:
    std::filesystem::path root_;
    std::map<std::string, Ref<TextAsset>> loaded_;
};

}  // namespace eng
