/*
 * Creates the cloud conflict popup at screen scales on both sides of each limit, and checks the
 * resource folder chosen, the proportions and that the layout reader's global scales are put back.
 */
#include <gmock/gmock.h>

#include "engine/src/files/Catalogue.h"
#include "engine/src/files/Files.h"
#include "engine/src/layout/LayoutReader.h"
#include "framework/src/network/cloud/QVCloudConflictPopup.h"
#include "framework/src/platform/QVDevice.h"
#include "framework/tests/support/FrameworkTest.h"

namespace qv {
namespace {

using CloudConflictPopup = FrameworkTest;

TEST_F(CloudConflictPopup, EachScreenScaleFindsItsPicturesAndTextsAndKeepsTheProportions) {
    engine::Catalogue::shared().setLocation("localization");
    engine::Catalogue::shared().setName("plumeo");
    engine::Catalogue::shared().setLocale("en_EN");

    std::optional<float> baseWidth;
    // Each limit belongs to the smaller folder: 1.5 is still small and 3 still large, while 1.51
    // and 3.01 take the next.
    for (const auto& [scale, folder] :
         {std::pair{1.5f, "-small"}, {1.51f, "-large"}, {3, "-large"}, {3.01f, "-xlarge"}}) {
        QVDevice::s_GLScale = scale;
        // Emptied so that the last path is the one added by this popup, not by the round before.
        engine::Files::shared().setSearchPaths({});
        const QVCloudConflictPopup* popup = QVCloudConflictPopup::create();
        EXPECT_THAT(engine::Files::shared().getSearchPaths().back(), testing::EndsWith(folder));

        ASSERT_TRUE(popup->getUseLocalButton());
        // Divided by the scale, the button must have the width of the first round, give or take
        // half a unit.
        const float width = popup->getUseLocalButton()->getBoundsInView().size.width / scale;
        baseWidth = baseWidth.value_or(width);
        EXPECT_NEAR(width, *baseWidth, 0.5);
    }
    EXPECT_THAT(m_errorLines, testing::IsEmpty());
    EXPECT_EQ(engine::LayoutReader::getResolutionScale(), 1);
    EXPECT_EQ(engine::LayoutReader::getPixelScale(), 1);
}

}  // namespace
}  // namespace qv
