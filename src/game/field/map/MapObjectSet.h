#pragma once

#include <memory>

namespace eng {
class MonoBehaviour;
}

namespace game {

class MapObjectHost;

// The map objects of a map shown outside the field (the chart's): bound to the root that owns the scene
// set, it keeps a map-object host of its own on that root, which its owner updates once a frame. Released,
// it drops the host and binds no more. Main thread only.
class MapObjectSet {
public:
    MapObjectSet();
    ~MapObjectSet();

    // Makes the host on the owner; a second bind, or a bind after Release, changes nothing.
    void Bind(eng::MonoBehaviour* owner);
    // The host's steps, in the order added; nothing before Bind or after Release.
    void Update();
    void Release();

    MapObjectHost* GetHost() const { return host_.get(); }
    bool IsReleased() const { return released_; }

private:
    std::shared_ptr<MapObjectHost> host_;
    bool released_ = false;
};

}  // namespace game
