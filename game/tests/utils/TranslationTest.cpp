/*
 * Checks how translated texts are looked up, filled in and replaced by "404 NF" when their key is
 * missing.
 */
#include "engine/src/files/Catalogue.h"
#include "framework/tests/support/FrameworkTest.h"
#include "game/src/utils/Translation.h"

namespace plumeo {
namespace {

using Translating = qv::FrameworkTest;

TEST_F(Translating, AMissingKeyShowsAsSuchAndAPresentOneIsFilledIn) {
    // Must come before the catalogue is set up below, as the same key is found afterwards.
    EXPECT_EQ(translate("MISSION_GAMES"), "404 NF");

    auto& catalogue = engine::Catalogue::shared();
    catalogue.setLocale("en_EN");
    catalogue.setName("plumeo");
    catalogue.setLocation("localization");

    const std::string text = translate("MISSION_GAMES");
    const size_t placeholder = text.find("%d");
    ASSERT_NE(placeholder, std::string::npos);
    EXPECT_EQ(translateReplacing("MISSION_GAMES", "%d", "12"), std::string(text).replace(placeholder, 2, "12"));
    EXPECT_EQ(translateFormat("MISSION_%s", "GAMES"), text);
    EXPECT_EQ(translateFormat("MISSION_GAMES_WORLD%i", 2), translate("MISSION_GAMES_WORLD2"));
    // The fallback is not filled in: its "404" stays although "x" was to replace it.
    EXPECT_EQ(translateReplacing("NO_SUCH_KEY", "404", "x"), "404 NF");
}

}  // namespace
}  // namespace plumeo
