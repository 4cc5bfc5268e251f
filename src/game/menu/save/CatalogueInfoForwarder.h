#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace game {

class EnemyDetailPanel;
struct EnemyDetailEntry;

// The catalogue header's hold on its information block: clearing and showing go to the enemy detail panel it
// holds (nothing without one). Dispose drops the panel. Main thread only.
class CatalogueInfoForwarder : public eng::MonoBehaviour {
public:
    eng::Ref<EnemyDetailPanel> panel;

    void Clear();
    void Show(const EnemyDetailEntry& entry);
    void Dispose();

    std::string TypeName() const override { return "CatalogueInfoForwarder"; }
};

}  // namespace game
