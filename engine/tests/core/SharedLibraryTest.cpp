#include <gmock/gmock.h>
#include <zlib.h>

#include "engine/src/core/SharedLibrary.h"
#include "engine/tests/support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SharedLibraryTest : public EngineTest {};

TEST_F(SharedLibraryTest, FindsTheFunctionsOfALibraryByTheirNames) {
    const SharedLibrary zlib("libz.so.1");
    ASSERT_TRUE(zlib.isMapped());
    const auto version = zlib.find<decltype(zlibVersion)>("zlibVersion");
    ASSERT_TRUE(version);
    EXPECT_STREQ(version(), zlibVersion());
    EXPECT_THAT(m_errorLines, testing::IsEmpty());
}

TEST_F(SharedLibraryTest, AMissingLibraryOrFunctionIsNullAndSaidSo) {
    const SharedLibrary missing("libplumeo-nowhere.so.1");
    EXPECT_FALSE(missing.isMapped());
    EXPECT_FALSE(missing.find<void()>("anything"));

    const SharedLibrary zlib("libz.so.1");
    EXPECT_FALSE(zlib.find<void()>("noSuchFunction"));
    EXPECT_THAT(m_errorLines, ElementsAre(HasSubstr("libplumeo-nowhere.so.1"), HasSubstr("noSuchFunction")));
}

}  // namespace
}  // namespace engine
