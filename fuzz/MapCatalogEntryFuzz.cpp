// A map catalogue (maps/<group>/catalog.json) and its entries, loaded as the field loads a map: the text read
// by the catalogue handle, then the first entries' maps loaded by the map view loader for a few frames, each
// part taken from the entry's inline text or, by its name, from the catalogue's group of the sample data
// (the asset loader keeps what it loaded, so a sample part is read from disk once per process). A load that
// neither ends nor fails within the frames is left; what the loads made is given back before the next input.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "game/field/map/FieldMapView.h"
#include "game/field/map/FieldMapViewLoader.h"
#include "game/field/map/MapCatalogHandle.h"
#include "game/field/map/MapLoadRequest.h"
#include "support/FuzzWorld.h"

namespace {

constexpr std::size_t kEntries = 2;
constexpr int kMapCatalogEntryFrames = 8;

}  // namespace

// The world before the first input, so that what making it reaches is not counted as an input's coverage
// (fuzz/README.md).
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::FuzzWorld::Game();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzWorld& world = fuzz::FuzzWorld::Game();
    fuzz::InputScope input = world.BeginInput();
    auto handle = std::make_shared<game::MapCatalogHandle>("fuzz", "catalog");
    handle->Read(std::string(fuzz::AsText(data, size)));
    if (handle->IsLoaded()) {
        auto request = std::make_shared<game::MapLoadRequest>();
        request->SetCollisionSwitch(static_cast<std::int32_t>(size % 2));
        const auto& entries = handle->GetCatalog()->entries;
        for (std::size_t i = 0; i < entries.size() && i < kEntries; ++i) {
            game::FieldMapViewLoader loader(handle, request);
            const std::shared_ptr<game::FieldMapView> view = loader.Begin(entries[i].name, false, 0, true);
            fuzz::Expecting([&] {
                for (int frame = 0; frame < kMapCatalogEntryFrames && !loader.Update(); ++frame)
                    world.host().RunFrame();
            });
            loader.Dispose();
            if (view != nullptr)
                view->Release();
        }
    }
    handle->Release();
    // A map's load leaves the store alone: shown so, it is not made again for the next input.
    if (world.StoreIsNewGames())
        input.StoreShownUnchanged();
    return 0;
}
