// The message window on a long message: building about 2,000 shown characters with coloured spans, key waits
// and pauses into lines, pages and markers (the markup parse included), and revealing the built message frame
// by frame to its end, each key wait moved on as soon as it is reached.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/EngineHost.h"
#include "engine/core/GameObject.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/assets/RegistryTable.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/text/MarkupText.h"
#include "game/ui/message/MessageWindow.h"

namespace {

const char* const kDataRoot = KESTREL_SOURCE_DIR "/data/sample";

// About 2,000 shown characters: sentences of plain words, a coloured span in every second one, a key wait in
// every fifth and a short pause in every seventh.
std::string LongMessage() {
    std::string text;
    std::size_t shown = 0;
    for (int i = 0; shown < 2000; ++i) {
        const std::string words = "The road through Mistwood bends past the old mill and the lanterns ";
        text += words;
        shown += words.size();
        if (i % 2 == 0) {
            text += "[em=gold chime|Lantern Shrine]";
            shown += 14;
        }
        if (i % 7 == 3)
            text += "[wait=0.25]";
        text += ". ";
        shown += 2;
        if (i % 5 == 4)
            text += "[key]";
    }
    return text;
}

// An engine on the sample data with the message window set up as the UI scene does.
struct WindowHost {
    WindowHost() : host(Config()) {
        std::ifstream in(std::string(kDataRoot) + "/registry.json", std::ios::binary);
        const std::string registry{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        game::ObjectRegistry::Instance().SetStore(game::RegistryTable::Parse(registry));
        game::ConfigManager::Instance().SetLanguageId(2);
        eng::GameObject* root = eng::GameObject::CreateUI("UiRoots");
        root->SetActive(false);
        eng::GameObject* layerA = eng::GameObject::CreateUI("LayerA");
        eng::GameObject* layerB = eng::GameObject::CreateUI("LayerB");
        layerA->transform()->SetParent(root->transform(), false);
        layerB->transform()->SetParent(root->transform(), false);
        window = root->AddComponent<game::MessageWindow>();
        window->layerAParent = layerA->transform();
        window->layerBParent = layerB->transform();
        root->SetActive(true);
        window->Initialize();
        window->SetWindowType(0);
    }
    static eng::EngineConfig Config() {
        eng::EngineConfig config;
        config.dataRoot = kDataRoot;
        return config;
    }

    eng::EngineHost host;
    game::MessageWindow* window = nullptr;
};

void BM_MessageWindowBuild(benchmark::State& state) {
    WindowHost setup;
    const std::string text = LongMessage();
    std::size_t lines = 0;
    for (auto _ : state) {
        setup.window->Build(game::MarkupText::Parse(text));
        lines = setup.window->GetLines().size();
        benchmark::DoNotOptimize(lines);
    }
    state.counters["lines"] = static_cast<double>(lines);
    state.counters["pages"] = static_cast<double>(setup.window->GetLinePages().back() + 1);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_MessageWindowBuild)->Unit(benchmark::kMicrosecond);

void BM_MessageWindowRevealFrameByFrame(benchmark::State& state) {
    WindowHost setup;
    game::MessageWindow& window = *setup.window;
    const std::vector<game::MarkupSegmentPtr> segments = game::MarkupText::Parse(LongMessage());
    int frames = 0;
    for (auto _ : state) {
        window.Build(segments);
        // Auto advance turns the pages and stops at the end; the key waits are moved on as a script would.
        window.Open(true);
        frames = 0;
        while (window.IsRunning() && frames < 100000) {
            if (window.CurrentState() == game::MessageWindow::kKeyWait)
                window.Proceed();
            setup.host.RunFrame();
            ++frames;
        }
        window.Close();
    }
    state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(BM_MessageWindowRevealFrameByFrame)->Unit(benchmark::kMillisecond);

}  // namespace
