// Checks that whatever the code, the layouts and the tables name was baked, in each of the four asset sets.

#include <gmock/gmock.h>

#include <regex>
#include <set>
#include <variant>

#include "engine/src/files/Files.h"
#include "engine/src/render/PictureFetcher.h"
#include "engine/src/render/SpriteFrameCache.h"
#include "engine/tests/support/EngineTest.h"
#include "game/src/components/world/DictionaryVaras.h"
#include "game/src/gameplay/World.h"
#include "game/src/gameplay/animation/AnimationFactory.h"
#include "game/src/gameplay/animation/AnimationItemFactory.h"
#include "game/src/gameplay/obstacles/SpecificColliderFactory.h"
#include "game/src/utils/ResourcesFinder.h"
#include "tests/support/Sources.h"

namespace plumeo {
namespace {

namespace fs = std::filesystem;
using namespace sources;

/// Not assets: the first three are on the image server, and the swipe trail ignores the last.
const std::set<std::string> kNeverLoaded = {"share.png", "SHARE_BESTSCORE.png", "SHARE_LVLUP.png", "game/streak.png"};

struct AssetSet {
    std::string name;
    /// The framework's own pictures come in three sizes only.
    std::string frameworkSize;
};

/// One asset set on the search paths, with all of its atlases loaded.
class Assets : public engine::EngineTest, public testing::WithParamInterface<AssetSet> {
protected:
    Assets() {
        const std::string folder = "exports/resources-" + GetParam().name;
        const std::string& size = GetParam().frameworkSize;
        files().setSearchPaths({folder, "data/adserver/" + size, "data/cloudconflictpopup/resources-" + size});
        for (const auto& file : fs::directory_iterator(files().getAssetRoot() / folder)) {
            if (file.path().extension() == ".plist") {
                EXPECT_TRUE(frames().addAtlas(file.path().filename())) << file.path();
            }
        }
    }

    static engine::Files& files() { return engine::Files::shared(); }
    static engine::SpriteFrameCache& frames() { return engine::SpriteFrameCache::shared(); }

    static void expectBaked(const std::string& name) {
        EXPECT_TRUE(frames().findFrame(name) || files().find(name)) << name << " is missing";
    }

    /// What the first group of `pattern` matches in the code of the game and of the floors below it.
    static std::multiset<std::string> findInCode(const char* pattern) {
        return findInFiles({"engine/src", "framework/src", "game/src"}, std::regex(pattern));
    }
};

TEST_P(Assets, HoldEveryNameThatTheCodeOrALayoutSpellsOut) {
    constexpr const char* kWholeName = R"re("([A-Za-z][\w/-]*\.(?:png|plist|fnt|ttf|wav))")re";
    std::multiset<std::string> names = findInCode(kWholeName);
    names.merge(findInFiles({"assets/layouts"}, std::regex(kWholeName)));
    ASSERT_TRUE(names.contains("game.plist"));
    for (const std::string& name : names) {
        if (!kNeverLoaded.contains(name)) {
            expectBaked(name);
        }
    }
}

TEST_P(Assets, HoldThePicturesOfEveryItemAndMission) {
    for (const Row& item : readTable("items.csv")) {
        const std::string& name = item.at(1);
        const std::string& slot = item.at(5);
        expectBaked("items_icons/" + name + ".png");
        if (slot == "world") {
            expectBaked("menu_shop/display_unit_" + name + ".png");
        } else if (slot == "launcher") {
            expectBaked(DictionaryVaras::getFrame(std::stoi(item.at(4)), name));
        } else if (slot.ends_with("obstacle")) {
            expectBaked(SpecificColliderFactory::getSpriteFrameOfSpecificCollider(name));
        } else {
            expectBaked("items/item_" + name + ".png");
        }
    }
    const std::regex worldNumber("(WORLD)\\d$");
    for (const Row& mission : readTable("missions.csv")) {
        expectBaked("missions/" + std::regex_replace(mission.at(1), worldNumber, "$1") + ".png");
    }
}

TEST_P(Assets, HoldEveryMemberOfTheNumberedFamilies) {
    // The animations' factories ask for each of their frames, and the cache logs one that is missing.
    for (const WorldRow& world : worlds()) world.registerAnimations();
    AnimationFactory::createVaraSmokeAnimation();
    AnimationItemFactory::registerAllAnimations();
    EXPECT_THAT(m_errorLines, testing::IsEmpty());

    // These are picked by position, by language or by a press, so no single call asks for them all.
    std::vector<std::pair<std::string, std::vector<std::string>>> families = {
        {"items/item_masque_alien_", {"2", "3", "4"}},
        {"splash/btn_promo_", {"1", "2"}},
        {"splash/titre_", {"en_US", "fr_FR", "it_IT", "de_DE", "es_ES"}},
    };
    for (const WorldRow& world : worlds()) {
        families.push_back({"background_ingame/background_" + std::string(world.name) + "_", {"0", "1", "2"}});
    }
    for (const auto& [stem, endings] : families) {
        for (const std::string& ending : endings) {
            expectBaked(stem + ending + ".png");
        }
    }
}

TEST_P(Assets, PackEachWorldsBackdropAtTwoBytesAPixel) {
    // A veil drawn into the decors, rather than painted behind them, would keep the picture at four.
    for (const WorldRow& world : worlds()) {
        const auto file = files().find("background_" + std::string(world.name) + ".png");
        ASSERT_TRUE(file) << world.name;
        const auto picture = engine::PictureFetcher::read(*file);
        ASSERT_TRUE(picture) << *file;
        EXPECT_TRUE(std::holds_alternative<engine::PackedPicture>(*picture)) << *file;
    }
}

INSTANTIATE_TEST_SUITE_P(EverySet, Assets,
                         testing::Values(AssetSet{"small", "small"}, AssetSet{"medium", "large"},
                                         AssetSet{"large", "large"}, AssetSet{"xlarge", "xlarge"}),
                         [](const auto& test) { return test.param.name; });

TEST(Sounds, EveryOneNamedByTheCodeOrAnItemIsBaked) {
    std::multiset<std::string> names =
        findInFiles({"game/src"}, std::regex(R"re((?:[sS]ound\w*|getWavFile)(?:\(| = )"([\w-]+)")re"));
    // In the tables of obstacles, the sound stands just before the outline.
    names.merge(findInFiles({"game/src/gameplay/obstacles"}, std::regex(R"re("(\w+)",\s*\{\{)re")));
    ASSERT_THAT(names, testing::IsSupersetOf({"achat_item", "egout", "dinde"})) << "the search has gone blind";
    names.merge(findAll(readFile("assets/config/items.xml"), std::regex(R"re(<(?:son|sound) value="([^"]+)")re")));
    for (const std::string& name : names) {
        EXPECT_TRUE(engine::Files::shared().find(ResourcesFinder::getWavFile(name))) << name;
    }
}

}  // namespace
}  // namespace plumeo
