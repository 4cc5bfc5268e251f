#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "game/system/assets/AssetLoadRequest.h"

namespace game {

// A widget's loads kept by key: each key starts one load however often the widget asks for it, and the
// widget polls the pending requests. The key's two load arguments are kept beside it. Main thread only.
template <class Key, class First, class Second>
class LoadRequestCache {
public:
    // A key already asked for changes nothing (no second load, the first arguments kept); a new one keeps
    // its arguments, hands a fresh idle request and them to the loader (called as loader(request, first,
    // second), it starts the load) and appends the request to the pending ones.
    template <class LoaderFn>
    void Request(const Key& key, First first, Second second, LoaderFn&& loader) {
        if (arguments_.contains(key))
            return;
        const auto& kept =
            arguments_.emplace(key, std::make_pair(std::move(first), std::move(second))).first->second;
        auto request = std::make_unique<AssetLoadRequest>();
        request->Reset();
        loader(*request, kept.first, kept.second);
        pending_.push_back(std::move(request));
    }

    const std::map<Key, std::pair<First, Second>>& arguments() const { return arguments_; }
    const std::vector<std::unique_ptr<AssetLoadRequest>>& pending() const { return pending_; }

private:
    std::map<Key, std::pair<First, Second>> arguments_;
    std::vector<std::unique_ptr<AssetLoadRequest>> pending_;
};

}  // namespace game
