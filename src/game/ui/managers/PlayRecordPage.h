#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/ui/managers/PlayRecordRow.h"

namespace game {

// The play-record page of the field menu: its rows under its root. Showing it clears every row and fills it
// again by its type, so each opening shows the record as it stands; hiding it leaves the rows as they are.
// Main thread only.
class PlayRecordPage : public eng::MonoBehaviour {
public:
    void Show();
    void Hide();
    bool IsShown() const;

    // The copiers of the page, its rows and their labels (and of the layout element its height fitter
    // sets), so the menu's prefab is copied from the loaded prefab. Once per process.
    static void RegisterPrefabCopiers();

    std::string TypeName() const override { return "PlayRecordPage"; }

    eng::Ref<eng::GameObject> root;
    std::vector<eng::Ref<PlayRecordRow>> rows;
};

}  // namespace game
