#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "game/system/assets/AssetListTable.h"

namespace eng {
class TextAsset;
}  // namespace eng

namespace game {

// The assets of the viewer screens: their screen prefabs (three registry groups), the viewer layout text and
// one backdrop sprite of the layout group, the whole common group, and the sprites the layout text names in
// the groups of the layout source tables. The fixed lists are made at construction; the two layout lists
// are derived once per run, the first time the fixed assets are found loaded.
//
// The viewer set's host starts the loads (LoadAll) when the set starts and releases them (UnloadAll) when it
// goes; the viewer's content waits until IsReady, polled once a frame, is true (or FailedAsset names an asset
// that cannot arrive); the screens then take their assets through the getters. One per engine; main thread
// only.
class AssetNameListTableB : public AssetListTable {
public:
    static constexpr const char* kPrefabGroup1 = "viewer_screen_a";
    static constexpr const char* kPrefabGroup2 = "viewer_screen_b";
    static constexpr const char* kPrefabGroup3 = "viewer_parts";
    static constexpr const char* kSharedPrefabName = "ViewerShared";
    static constexpr const char* kLayoutGroup = "viewer_layout";
    static constexpr const char* kLayoutName = "layout";
    static constexpr const char* kBackdropName = "backdrop";
    static constexpr const char* kCommonGroup = "viewer_common";

    AssetNameListTableB();
    static AssetNameListTableB& Instance();

    // Starts the loads of the prefabs, the layout text and the backdrop sprite, then of prefab group 3 and of
    // the common group as whole groups (the loader's group load; an asset already loading keeps its kind).
    // Does not wait.
    void LoadAll() const;
    // Staged: false until every fixed asset and the whole common group are loaded; the first call that finds
    // them loaded reads the layout (once per opening) and starts its sprites' loads; then false until every
    // layout sprite is loaded.
    bool IsReady();
    // After LoadAll: "group/name" of the first asset IsReady waits for that is neither loaded nor on its way
    // (the registry lacks it, or its load ended without it): such a wait never ends. Empty when none.
    std::string FailedAsset() const;
    // Fills the layout lists from the layout text, each list only while it is empty. A text that does not
    // read is one error naming the layout asset and names no sprites.
    void ReadLayout(const eng::TextAsset* layout);
    // Unloads every listed asset (prefabs, text, backdrop, layout sprites) and forgets that the layout was
    // read; the lists keep their contents, and the two whole groups stay loaded.
    void UnloadAll();

    // The listed text asset; only text assets are served (another T is one error naming it).
    template <class T>
    T* GetText(const std::string& group, const std::string& name) const {
        if constexpr (!std::is_same_v<T, eng::TextAsset>) {
            LogWrongType(typeid(T));
            return nullptr;
        } else {
            return GetFromLists<T>(textLists_, group, name, prefix_);
        }
    }
    // The loader's asset without a list check: the backdrop, the layout sprites, the common group's assets.
    template <class T>
    static T* GetDirect(const std::string& group, const std::string& name) {
        return GetDirectAsset<T>(group, name);
    }

    const Lists& TextLists() const { return textLists_; }
    const Lists& SpriteLists() const { return spriteLists_; }
    const Lists& LayoutSpritesA() const { return layoutSpritesA_; }
    const Lists& LayoutSpritesB() const { return layoutSpritesB_; }
    bool IsLayoutRead() const { return layoutRead_; }

private:
    template <class Source>
    static void ReadLayoutSource(Lists& lists, const std::vector<std::string>& layoutNames);
    bool AreFixedAssetsLoaded() const;

    Lists textLists_;
    Lists layoutSpritesA_;
    Lists layoutSpritesB_;
    Lists spriteLists_;
    bool layoutRead_ = false;
};

}  // namespace game
