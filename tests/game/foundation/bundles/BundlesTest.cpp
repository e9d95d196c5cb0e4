/*
 * Writes small bundles into a temporary folder with the binary serializer and reads them back
 * through AssetManager, so loading, dependencies, unloading and damage are tried on real files.
 * The serializer is tried first, on a plain struct. For the bundle tests the fixture points
 * Resources at the folder and lays down a manifest with a chain, a cycle and a way out of the
 * folder. Failures show as null results and counted log lines.
 */
#include <cereal/types/map.hpp>
#include <cereal/types/vector.hpp>
#include <filesystem>

#include "engine/platform/DataFolder.h"
#include "game/foundation/bundles/AssetManager.h"
#include "game/foundation/bundles/DataSerialize.h"
#include "support/RuntimeTest.h"
#include "support/Script.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The list comes last in the serialized order, which the damage test relies on to find the bytes
// of its length.
struct Quiver {
    std::string owner;
    bool isFull = false;
    std::vector<float> lengths;

    void serialize(auto& archive) { archive(owner, isFull, lengths); }
    bool operator==(const Quiver&) const = default;
};

const Quiver kQuiver{"弓箭手", true, {70.5f, 72}};

TEST(Serializers, TheBinaryOneTakesAnObjectThereAndBackAndTheBaseDoesNothing) {
    const TemporaryFolder folder;
    const std::string file = folder.Path() + "/quiver";
    const DataSerialize base;
    const DataSerialize& binary = BinarySerialize();
    DataSerialize::Bytes bytes;

    base.Serialize(file, kQuiver);
    // The base wrote nothing, so the file is absent, and an absent file reads as nullopt, not as a
    // Fault.
    EXPECT_EQ(binary.Deserialize<Quiver>(file), std::nullopt);
    binary.Serialize(file, Quiver{std::string(500, 'x')});
    binary.Serialize(file, kQuiver);
    binary.SerializeToMemory(kQuiver, bytes);
    EXPECT_EQ(binary.Deserialize<Quiver>(file), kQuiver);
    EXPECT_EQ(binary.DeserializeFromMemory<Quiver>(bytes), kQuiver);
    EXPECT_THROW(binary.Serialize(file + "/below", kQuiver), Fault);

    EXPECT_FALSE(base.Deserialize<Quiver>(file) || base.DeserializeFromMemory<Quiver>(bytes));
    // The buffer still holds the binary form from above, so this also shows that the base empties
    // it.
    base.SerializeToMemory(kQuiver, bytes);
    EXPECT_TRUE(bytes.empty());
}

TEST(Serializers, DamagedOrWronglyTypedDataIsRefused) {
    const BinarySerialize binary;
    DataSerialize::Bytes whole;
    binary.SerializeToMemory(kQuiver, whole);
    EXPECT_THAT([&] { binary.DeserializeFromMemory<int>(whole); },
                ThrowsMessage<Fault>(HasSubstr("Quiver, not a int")));
    for (auto end = whole.begin(); end != whole.end(); ++end)
        EXPECT_THROW(binary.DeserializeFromMemory<Quiver>({whole.begin(), end}), Fault);

    // The top byte of the list's length, which its two floats follow.
    whole.end()[-9] = 0x0f;
    // The length now claims 0x0f00000000000002 floats with eight bytes left; that must end in a
    // Fault, not in an attempt to hold them.
    EXPECT_THAT([&] { binary.DeserializeFromMemory<Quiver>(whole); },
                ThrowsMessage<Fault>(HasSubstr("damaged")));
}

class BundlesTest : public RuntimeTest {
protected:
    BundlesTest() {
        Resources::SetAssetFolder(assets.Path());
        fs::create_directories(folder);
        // The manifest lies in a bundle named after its folder. Loading winter should bring snow
        // and, through it, common; egg and hen name each other, and hen also names itself and a
        // path above the folder.
        Pack("ANDROID", {{"AssetBundleManifest", {"manifest", R"({"winter": ["snow"], "snow": ["common"],
            "egg": ["hen"], "hen": ["egg", "hen", "../secret"]})"}}});
        Pack("winter", {{"Poem", {"text", "frost"}},
                        {"Song", {"text", "bells"}},
                        {"Flake", {"sprite", R"(<svg width="8" height="4"></svg>)"}},
                        {"Smudge", {"sprite", "<sv"}}});
        // The last name resolves to StreamingAssets/secret, one level above the bundles, so a real
        // file waits there to be refused.
        for (const char* name : {"snow", "common", "egg", "hen", "../secret"})
            Pack(name, {{"Note", {"text", name}}});
    }

    void Pack(const std::string& name, std::map<std::string, BundleFile::Entry> entries) const {
        BinarySerialize().Serialize(folder + name, BundleFile{std::move(entries)});
    }

    // Runs the routine on a new object and steps one frame at a time until it ends; a routine that
    // never ends would hang the test here.
    void Finish(Routine routine) {
        const RoutineHandle running = SceneObject::Create("loader").Add<Script>().Start(std::move(routine));
        while (running.IsRunning()) RunFrames(1);
    }

    static Ref<TextAsset> Text(const std::string& path) {
        return AssetManager::LoadAssetFromAssetBundle<TextAsset>(path);
    }

    // Must stay declared before folder, whose initializer calls assets.Path().
    TemporaryFolder assets;
    std::string folder = assets.Path() + "/StreamingAssets/ANDROID/";
};

TEST_F(BundlesTest, AnAssetComesByPathAndKindWithItsBundlesDependencies) {
    EXPECT_EQ(Text("winter/Poem")->text, "frost");
    EXPECT_TRUE(AssetManager::IsLoaded("common"));
    EXPECT_FALSE(AssetManager::IsLoaded("egg") || AssetManager::IsLoaded("ANDROID"));
    // In turn: an asset of another kind, a missing asset, no asset part, a missing bundle and an
    // empty path.
    for (const char* path : {"winter/Flake", "winter/Missing", "winter", "summer/Poem", ""})
        EXPECT_FALSE(Text(path)) << path;

    const auto sprites = AssetManager::LoadAllAssetsFromAssetBundle<SpriteAsset>("winter");
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_EQ(sprites[0]->sprite->NaturalSize(), Vec2(8, 4));
    EXPECT_EQ(Logged("\"Smudge\" is broken"), 1);
    // Asking for several assets of a loaded bundle logs no repeated load; the direct call below
    // does.
    EXPECT_EQ(Logged("已被加载"), 0);
    AssetManager::LoadAssetBundle("snow");
    EXPECT_EQ(Logged("该AssetBundle已被加载 : snow"), 1);
}

TEST_F(BundlesTest, LoadsInTheBackgroundHandTheirResultToTheCallback) {
    std::vector<std::string> received;
    const auto receive = [&](Ref<TextAsset> asset) { received.push_back(asset ? asset->text : "nothing"); };
    Finish(AssetManager::LoadAssetFromAssetBundleAsync<TextAsset>("winter/Song", receive));
    EXPECT_TRUE(AssetManager::IsLoaded("common"));
    Finish(AssetManager::LoadAssetFromAssetBundleAsync<TextAsset>("summer/Song", receive));
    Finish(AssetManager::LoadAllAssetsFromAssetBundleAsync<TextAsset>(
        "winter", [&](auto all) { std::ranges::for_each(all, receive); }));
    // The missing bundle still calls back, with a null asset, and loading everything yields Poem
    // before Song.
    EXPECT_THAT(received, testing::ElementsAre("bells", "nothing", "frost", "bells"));
    EXPECT_EQ(Logged("该AssetBundle已被加载 :winter"), 1);
}

TEST_F(BundlesTest, AssetsGoWithTheirBundleOnlyWhenAsked) {
    const Ref<TextAsset> poem = Text("winter/Poem"), note = Text("snow/Note");
    AssetManager::UnloadAssetBundle("winter", false);
    // The bundle is already gone, so asking again with true no longer reaches the poem.
    AssetManager::UnloadAssetBundle("winter", true);
    EXPECT_FALSE(AssetManager::IsLoaded("winter"));
    // Snow is still loaded, so its note is destroyed here while the poem, cut loose earlier, lives
    // on.
    AssetManager::UnloadAllAssetBundle(true);
    EXPECT_EQ(poem->text, "frost");
    EXPECT_FALSE(note);
    EXPECT_EQ(Text("snow/Note")->text, "snow");
}

TEST_F(BundlesTest, ACycleEndsAndNoNameLeavesTheFolder) {
    fs::create_symlink("../secret", folder + "link");
    EXPECT_EQ(Text("egg/Note")->text, "egg");
    EXPECT_TRUE(AssetManager::IsLoaded("hen"));
    EXPECT_FALSE(AssetManager::IsLoaded("../secret"));
    EXPECT_FALSE(Text("link/Note"));
    // One refusal is for the ../secret that hen names, the other for link, which has a plain name
    // but points out of the folder.
    EXPECT_EQ(Logged("outside the bundle folder"), 2);
}

TEST_F(BundlesTest, ABrokenBundleIsAnErrorAndStaysUnloaded) {
    fs::resize_file(folder + "ANDROID", 10);
    fs::resize_file(folder + "snow", 40);
    fs::resize_file(folder + "egg", std::uintmax_t{1} << 30);
    BinarySerialize().Serialize(folder + "hen", kQuiver);
    for (const auto& [name, reason] : {std::pair("snow", "snow: The data is cut short"),
                                       {"egg", "too large"},
                                       {"hen", "not a game::BundleFile"}}) {
        AssetManager::LoadAssetBundleAndDependencies(name);
        EXPECT_FALSE(AssetManager::IsLoaded(name));
        EXPECT_EQ(Logged(reason), 1) << reason;
    }
    EXPECT_TRUE(Text("winter/Poem")) << "a bundle needs no manifest";
}

TEST_F(BundlesTest, AMissingBuiltInResourceIsAnErrorLine) {
    Resources::RegisterTemplate("Prefabs/Post", [](SceneObject&) {});
    EXPECT_EQ(AssetManager::LoadAssetsFormResource<SceneObject>("Prefabs/Post")->Name(), "Post");
    EXPECT_TRUE(AssetManager::LoadAssetsFormResource<TextAsset>("StreamingAssets/secret"));
    EXPECT_FALSE(AssetManager::LoadAssetsFormResource<SpriteAsset>("Ui/Nothing"));
    EXPECT_EQ(Logged("Assets file path not be found in Resources: Ui/Nothing"), 1);
}

}  // namespace
}  // namespace game
