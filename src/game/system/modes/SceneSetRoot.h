#pragma once

namespace game {

// What a scene-set controller tells the roots of the sub-scenes its current state shows: the state was
// entered, is being updated (once per frame), or is being left. Each scene set has its own root interface
// derived from this one, so a root answers only the sets it was written for.
class SceneSetRoot {
public:
    virtual ~SceneSetRoot() = default;
    virtual void OnStateEnter(int state) = 0;
    virtual void OnStateUpdate(int state) = 0;
    virtual void OnStateExit(int state) = 0;
};

// The root interfaces of the scene sets; a root may implement several.
class SceneSetRootA : public virtual SceneSetRoot {};
class SceneSetRootB : public virtual SceneSetRoot {};
class SceneSetRootC : public virtual SceneSetRoot {};
// The loading set's scene roots (the result screen).
class SceneSetRootD : public virtual SceneSetRoot {};
class MainSceneSetRoot : public virtual SceneSetRoot {};

}  // namespace game
