/*
 * Follows the way from a text kind and a language to a usable font: a static table gives the font
 * name and line spacing, LoadRoutine reads the language's bundles, and GetFont returns the metrics
 * with the loaded font filled in. The table and glyph cases call static functions only; the others
 * run the load as a coroutine over engine frames, on the sample data or on bundles written to a
 * temporary folder. The language is picked by the configuration and has to be set before the load.
 * FontReloadRoutine loads again and then runs a callback.
 */
#include "game/system/fonts/FontManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Font.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/fonts/FontBundleFile.h"
#include "game/system/fonts/FontBundleLoader.h"
#include "game/system/fonts/FontReloadRoutine.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using game::FontManager;
using game::TextMetrics;

TEST(FontTableTest, EachKindAndLanguageGivesItsFontAndLineSpacing) {
    struct Case {
        int kind;
        int language;
        const char* font;
        float lineSpacing;
    };
    // Kind 0 is sampled over five languages because its font depends on the language, while kinds
    // 3 and 7 give the same result for both languages listed.
    const Case cases[] = {
        {0, 1, FontManager::kFontA, 0.73f},
        {0, 2, FontManager::kFontC, 1.0f},
        {0, 12, FontManager::kFontC, 1.0f},
        {0, 11, FontManager::kFontE, 1.0f},
        {0, 7, FontManager::kFontF, 1.0f},
        {1, 1, FontManager::kFontB, 0.66f},
        {2, 1, FontManager::kFontA, 0.67f},
        {3, 2, FontManager::kFontB, 0.66f},
        {3, 9, FontManager::kFontB, 0.66f},
        {5, 4, FontManager::kFontB, 0.6f},
        {6, 1, FontManager::kFontC, 1.0f},
        {7, 1, eng::Resources::kBuiltinFontName, 1.2f},
        {7, 11, eng::Resources::kBuiltinFontName, 1.2f},
    };
    for (const Case& c : cases) {
        const TextMetrics metrics = FontManager::CreateTextMetrics(c.kind, c.language);
        EXPECT_EQ(metrics.fontName, c.font) << c.kind << "/" << c.language;
        EXPECT_FLOAT_EQ(metrics.lineSpacing, c.lineSpacing) << c.kind << "/" << c.language;
        EXPECT_EQ(metrics.fontKind, c.kind);
        EXPECT_EQ(metrics.language, c.language);
        // The table only names a font; the pointer is filled in by a load, which has not happened
        // here.
        EXPECT_EQ(metrics.font, nullptr);
    }
}

TEST(FontGlyphTest, UnsupportedUnitsBecomeAsterisksAndALowSurrogateGoes) {
    // The character beyond the basic plane is two UTF-16 units, a high and a low surrogate. The
    // first becomes the asterisk and the second is dropped, which is why x and y end up with one
    // asterisk between them and not two.
    const std::pair<std::string, std::string> cases[] = {
        {"a\nb", "a*b"},
        {"tab\there", "tab*here"},
        {"\u2605 star \u2606", "\u2605 star \u2606"},
        {"\u2603", "*"},          // another symbol
        {"x\U0001F600y", "x*y"},  // beyond the basic plane: one asterisk
        {"caf\u00e9 \u3042", "caf\u00e9 \u3042"},
    };
    for (const auto& [text, shown] : cases) {
        EXPECT_EQ(FontManager::ReplaceMissingGlyphs(text), shown) << text;
        // A text is supported exactly when the replacement would leave it as it is, so this ties
        // the two functions together: "a\nb" turns into "a*b" and must be reported as unsupported.
        EXPECT_EQ(FontManager::IsTextSupported(text), text == shown) << text;
    }
}

// A temporary data root together with an engine configuration that points at it. It is a struct of
// its own so that it can be a base class and exist before the engine does.
struct FontFolder {
    testing_support::TempFolder data{"kestrel-fonts"};
    eng::EngineConfig Config() const {
        eng::EngineConfig config = testing_support::DefaultTestConfig();
        config.dataRoot = data.Path();
        return config;
    }
};

// One font of a bundle: its name and the advance of 'A', to tell fonts of one name apart.
struct BundleFont {
    std::string name;
    float advanceOfA;
};

class FontManagerTest : public EngineTest {
protected:
    // Takes the configuration as a parameter so that a derived fixture can change the data root.
    // The manager is only added here; its fonts come with Load().
    explicit FontManagerTest(eng::EngineConfig config = testing_support::DefaultTestConfig())
        : EngineTest(std::move(config)) {
        fonts = eng::GameObject::Create("Fonts")->AddComponent<FontManager>();
    }
    // Runs the load as a coroutine on the manager itself and steps the engine until IsLoaded()
    // holds, with 20 as the limit. Forced by default, because an unforced load does nothing on a
    // manager that is already loaded.
    void Load(bool force = true) {
        fonts->StartCoroutine(fonts->LoadRoutine(force));
        ASSERT_TRUE(host.RunUntil([&] { return fonts->IsLoaded(); }, 20));
    }
    // Returns an empty string for a kind without a font. Call it only after a load: before that
    // GetFont gives null, which would be dereferenced here.
    static std::string FontOf(int kind) {
        const eng::Font* font = FontManager::Instance()->GetFont(kind)->font;
        return font != nullptr ? font->name() : "";
    }

    FontManager* fonts = nullptr;
};

TEST_F(FontManagerTest, TheSampleBundlesGiveTheConfiguredLanguagesFonts) {
    EXPECT_EQ(fonts->GetFont(0), nullptr) << "before the first load";
    EXPECT_EQ(fonts->GetDefaultFont(), nullptr);
    game::ConfigManager::Instance().SetLanguageId(2);
    Load();
    EXPECT_EQ(fonts->BundlesRead(), 3);
    EXPECT_EQ(FontOf(0), "kestrel-c");
    EXPECT_EQ(FontOf(1), "kestrel-d");
    EXPECT_EQ(FontOf(3), "kestrel-b");
    EXPECT_EQ(FontOf(4), "kestrel-a");
    EXPECT_EQ(fonts->GetFont(7)->font, eng::Resources::GetBuiltinFont(eng::Resources::kBuiltinFontName));
    // The comparison is between pointers, so kind 9 shares the entry of kind 7. The fallback
    // covers only numbers past the end; a negative kind throws.
    EXPECT_EQ(fonts->GetFont(9), fonts->GetFont(7)) << "past the table: the fallback kind";
    EXPECT_THROW(fonts->GetFont(-1), eng::IndexOutOfRangeException);
    EXPECT_EQ(fonts->GetDefaultFont()->name(), "kestrel-c");
    EXPECT_EQ(console().Count(eng::LogType::Warning, "FontBundleLoader"), 0u);

    eng::Routine again = fonts->LoadRoutine(false);
    EXPECT_FALSE(again.MoveNext()) << "loaded: nothing to do";

    // This reference does not keep the font alive: it turns false once the font is destroyed,
    // which is what the check after the unload reads.
    const eng::Ref<eng::Font> c = fonts->GetFont(0)->font;
    fonts->UnloadFonts();
    EXPECT_FALSE(fonts->IsLoaded());
    EXPECT_EQ(fonts->GetFont(0), nullptr);
    // One frame runs before the reference is checked, which gives a deferred destruction time to
    // happen.
    Frames(1);
    EXPECT_FALSE(c) << "a bundle's font is freed";
    // The built-in font comes from the engine's resources and not from a bundle, so unloading has
    // to leave it alone.
    EXPECT_NE(eng::Resources::GetBuiltinFont(eng::Resources::kBuiltinFontName), nullptr);
}

TEST_F(FontManagerTest, LoadingLanguageOneReadsItsBundleTwiceWithTheSameResult) {
    game::ConfigManager::Instance().SetLanguageId(1);
    Load();
    EXPECT_EQ(fonts->BundlesRead(), 3);
    // Three reads but only five fonts: the bundle read a second time brings names that are already
    // there, and those are not counted again.
    EXPECT_EQ(fonts->FontsFound(), 5) << "a, b, f and c, d once each";
    EXPECT_EQ(FontOf(0), "kestrel-a");
    EXPECT_FLOAT_EQ(fonts->GetFont(0)->lineSpacing, 0.73f);
    EXPECT_EQ(FontOf(1), "kestrel-b");
    EXPECT_EQ(FontOf(6), "kestrel-c");
}

TEST_F(FontManagerTest, TheReloadAfterALanguageChangeLoadsThatLanguagesFontsThenRunsTheCallback) {
    game::ConfigManager::Instance().SetLanguageId(1);
    Load();
    ASSERT_EQ(FontOf(0), "kestrel-a");
    game::ConfigManager::Instance().SetLanguageId(2);
    std::string seenByCallback;
    int calls = 0;
    fonts->StartCoroutine(game::FontReloadRoutine([&] {
        ++calls;
        // The font is noted inside the callback, because a look after RunUntil could not tell
        // whether the load was done when the callback ran.
        seenByCallback = FontOf(0);
    }));
    ASSERT_TRUE(host.RunUntil([&] { return calls > 0; }, 20));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seenByCallback, "kestrel-c") << "the callback runs once the new fonts are in";
    EXPECT_EQ(FontOf(1), "kestrel-d");

    // With no callback there is no counter to wait for, so the end of the coroutine itself is
    // awaited.
    eng::Coroutine bare = fonts->StartCoroutine(game::FontReloadRoutine(nullptr));
    ASSERT_TRUE(host.RunUntil([&] { return bare.IsFinished(); }, 20)) << "no callback: the reload alone";
    EXPECT_EQ(FontOf(0), "kestrel-c");
}

// FontFolder has to stay the first base. Bases are constructed in the order listed, and Config()
// reads data.Path() while the arguments for FontManagerTest are prepared, so the folder must exist
// by then. It is also destroyed last, after the engine has shut down.
class FontBundleFolderTest : private FontFolder, public FontManagerTest {
protected:
    FontBundleFolderTest() : FontManagerTest(Config()) { fs::create_directories(Streaming()); }
    fs::path Streaming() const { return data.Path() / "StreamingAssets"; }
    // Writes the bytes as given, so the caller decides whether they are enciphered, and adds the
    // suffix to the bundle name.
    void WriteFile(const std::string& bundle, const std::vector<std::uint8_t>& bytes) const {
        std::ofstream(Streaming() / (bundle + game::FontBundleLoader::kBundleSuffix), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // Builds the bundle's JSON by hand and enciphers it. {"kestrel-c", 0.7f} becomes the asset
    // fonts/kestrel-c.ttf with one advance range, 65 to 65, which is just 'A', at 0.700000 em. The
    // loaded font is then known as kestrel-c, without folder and extension.
    void WriteBundle(const std::string& bundle, const std::vector<BundleFont>& fontList) const {
        std::string json = R"({"assets": [)";
        for (std::size_t i = 0; i < fontList.size(); ++i)
            json += (i > 0 ? "," : "") + std::string(R"({"name": "fonts/)") + fontList[i].name +
                    R"(.ttf", "kind": "font", "font": {"advances": [{"first": 65, "last": 65, "em": )" +
                    std::to_string(fontList[i].advanceOfA) + "}]}}";
        json += "]}";
        WriteFile(bundle,
                  game::FontBundleFile::Encipher(std::vector<std::uint8_t>(json.begin(), json.end())));
    }
};

TEST_F(FontBundleFolderTest, TheFirstBundleToBringAFontNameKeepsIt) {
    game::ConfigManager::Instance().SetLanguageId(5);
    WriteBundle("fonts_japanese", {{"kestrel-a", 0.5f}, {"kestrel-b", 0.5f}});
    WriteBundle("fonts_english", {{"kestrel-c", 0.7f}, {"kestrel-d", 0.5f}});
    // Two bundles bring kestrel-c, with 0.7 and 0.9 as the advance of 'A', so the width tells
    // which of them was kept.
    WriteBundle("fonts_german", {{"kestrel-c", 0.9f}});
    Load();
    EXPECT_EQ(FontOf(0), "kestrel-c");
    EXPECT_FLOAT_EQ(fonts->GetFont(0)->font->Advance(U'A'), 0.7f) << "the english bundle's, loaded first";
}

TEST_F(FontBundleFolderTest, ABadOrMissingBundleIsOneWarningAndTheOtherFontsStay) {
    game::ConfigManager::Instance().SetLanguageId(5);
    WriteBundle("fonts_japanese", {{"kestrel-a", 0.5f}, {"kestrel-b", 0.5f}});
    WriteFile("fonts_english", {1, 2, 3});  // not whole cipher blocks
    // german missing
    Load();
    EXPECT_EQ(console().Count(eng::LogType::Warning, "fonts_english"), 1u);
    EXPECT_EQ(console().Count(eng::LogType::Warning, "fonts_german"), 1u);
    // Only bundles that could be read through are counted, which leaves one of the three.
    EXPECT_EQ(fonts->BundlesRead(), 1);
    EXPECT_EQ(FontOf(3), "kestrel-b") << "the fonts of the bundle that read";
    EXPECT_EQ(FontOf(0), "") << "kestrel-c is in no loaded bundle: the text keeps its own font";
    EXPECT_EQ(console().Count(eng::LogType::Warning, FontManager::kFontC), 1u);

    // Bytes that decipher but are no bundle.
    const std::string text = "not a bundle";
    WriteFile("fonts_english",
              game::FontBundleFile::Encipher(std::vector<std::uint8_t>(text.begin(), text.end())));
    fonts->UnloadFonts();
    Load();
    // The console count spans both loads: one warning for the broken cipher blocks and one for the
    // text that is no bundle.
    EXPECT_EQ(console().Count(eng::LogType::Warning, "fonts_english"), 2u);
}

TEST_F(FontBundleFolderTest, WithoutAnyFontOnlyTheBuiltInKindHasOne) {
    Load();
    // Kinds 0 to 6 take their fonts from bundles. Their metrics exist after the load even when no
    // font was found, so only the font pointer is null and reading through GetFont(kind) works.
    for (int kind = 0; kind < 7; ++kind)
        EXPECT_EQ(fonts->GetFont(kind)->font, nullptr) << kind;
    EXPECT_NE(fonts->GetFont(7)->font, nullptr);
    // The warning about a font that the loaded bundles lack is left out when there is no bundle
    // font at all.
    EXPECT_EQ(console().Count(eng::LogType::Warning, "no loaded font bundle holds"), 0u);
}

}  // namespace
