/*
 * Launches the whole game for a test, on a chosen level and with replaced assets if wanted, and
 * collects its faults.
 */
#include "support/PlayTest.h"

#include <filesystem>
#include <fstream>

#include "engine/scene/Resources.h"

namespace playtest {

PlayTest::~PlayTest() {
    // The game quits first, so that faults raised while quitting also fail the test.
    driver.reset();
    EXPECT_EQ(TakeFaults(), "");
}

Driver& PlayTest::Launch() {
    return driver.emplace(setup);
}

Archer& PlayTest::EnterLevel(int level, std::string_view layout) {
    ReplaceAsset(fmt::format("levels/{}.json", level), std::string(layout));
    return EnterLevel(level);
}

Archer& PlayTest::EnterLevel(int level) {
    setup.Unlocked(level);
    EnterNewestLevel(Launch());
    return archer.emplace(*driver);
}

void PlayTest::ReplaceAsset(const std::string& path, std::optional<std::string> text) {
    namespace fs = std::filesystem;
    // The first replacement copies all assets to a temporary folder. Later ones change that same
    // copy, so replacements add up and the real assets stay untouched.
    if (setup.assetFolder.empty()) {
        setup.assetFolder = folder.Path() + "/assets";
        fs::copy(fs::canonical(Resources::ProgramFolder() + "/assets"), setup.assetFolder,
                 fs::copy_options::recursive);
    }
    const std::string file = setup.assetFolder + "/" + path;
    fs::remove(file);
    if (text) std::ofstream(file) << *text;
}

std::string PlayTest::TakeFaults() {
    std::string lines;
    for (const std::string& fault : Faults::Take()) lines += fault + "\n";
    return lines;
}

}  // namespace playtest
