/*
 * Makes the two menu cursors loadable in a test without real prefab files. LoadCursors fills the
 * global registry and name map from the sample data, registers a builder for each cursor address,
 * and then loads both through an asset loader and runs the host until the second is in.
 * CursorFixture does this in its constructor and adds a parent object, so a test derived from it
 * starts with the cursors ready.
 */
#pragma once

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/PositionConstraint.h"
#include "engine/assets/PrefabCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/NameMapTable.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/assets/RegistryTable.h"
#include "game/ui/widgets/MenuCursor.h"
#include "support/EngineTest.h"

namespace cursor_test {

// The sample's asset-name table and registry, the two cursor prefabs built as the sample builds them, and an
// asset loader holding them (the given one, else a new one; returned), for any engine test that makes
// cursors.
inline game::AssetLoader* LoadCursors(eng::EngineHost& host, game::AssetLoader* loader = nullptr) {
    // Reads a whole file unchanged, in binary mode. A file that cannot be opened gives an empty
    // string here and no error, so a wrong data root first shows up in the parsers below.
    const auto read = [](const std::string& file) {
        std::ifstream in(testing_support::SampleDataRoot() / file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    // The registry and the name map are global and replace whatever an earlier test set. They are
    // in place before the loads by name further down.
    game::ObjectRegistry::Instance().SetStore(game::RegistryTable::Parse(read("registry.json")));
    game::NameMapTable::SetInstance(game::NameMapTable::FromJson(read("ui/name_map.json")));
    for (const char* address : {"ui/prefabs/ui_system/MenuCursor", "ui/prefabs/ui_system/MenuCursorAlt"})
        eng::PrefabCatalog::Register(address, [](eng::GameObject* root) {
            // One builder serves both addresses, so the two cursors have the same parts and differ
            // only in the address they are loaded by.
            auto* cursor = root->AddComponent<game::MenuCursor>();
            eng::GameObject* picture = eng::GameObject::CreateUI("Graphic");
            picture->transform()->SetParent(root->transform(), false);
            cursor->graphic = picture->AddComponent<eng::Image>();
            cursor->constraint = root->AddComponent<eng::PositionConstraint>();
            // The constraint starts switched off, so a new cursor is not held to any position
            // until something enables it.
            cursor->constraint->set_enabled(false);
            cursor->animator = root->AddComponent<eng::Animator>();
            cursor->animator->AddTransition(game::MenuCursor::kTriggerA, "", "CursorPulse");
        });
    // A caller's own loader is used as it is. Otherwise a new one is made on an object of its own.
    if (loader == nullptr)
        loader = eng::GameObject::Create("Loader")->AddComponent<game::AssetLoader>();
    loader->TryLoadByName<eng::GameObject>("ui_system", "MenuCursor", false);
    loader->TryLoadByName<eng::GameObject>("ui_system", "MenuCursorAlt", false);
    host.RunUntil([&] { return loader->IsLoadedByName("ui_system", "MenuCursorAlt"); }, 10);
    return loader;
}

}  // namespace cursor_test

// The cursors of LoadCursors and a parent for them.
class CursorFixture : public EngineTest {
protected:
    // The base class is constructed first, so its host can be used here. GoogleTest runs SetUp
    // after the constructor, so a derived SetUp already finds the loader and the parent.
    CursorFixture() {
        loader = cursor_test::LoadCursors(host);
        parent = eng::GameObject::CreateUI("Menu");
    }

    game::AssetLoader* loader = nullptr;
    eng::GameObject* parent = nullptr;
};
