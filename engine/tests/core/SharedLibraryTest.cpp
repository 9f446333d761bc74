/*
 * Checks the loading of a shared library at run time and the lookup of its functions, with zlib as
 * a library whose answers can be compared. Failures show in the results and in the logged error
 * lines.
 */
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
    // The type comes from the header, so the pointer fits the function it is filled with.
    decltype(&zlibVersion) version = nullptr;
    ASSERT_TRUE(zlib.hasAll({zlib.find(version, "zlibVersion")}));
    EXPECT_STREQ(version(), zlibVersion());
    EXPECT_THAT(m_errorLines, testing::IsEmpty());
}

TEST_F(SharedLibraryTest, AMissingLibraryOrFunctionIsNullAndSaidSo) {
    void (*function)() = nullptr;
    const SharedLibrary missing("libplumeo-nowhere.so.1");
    EXPECT_FALSE(missing.isMapped());
    // Looking into a library that is not there must leave the pointer null instead of crashing.
    EXPECT_FALSE(missing.hasAll({missing.find(function, "anything")}));
    EXPECT_FALSE(function);

    const SharedLibrary zlib("libz.so.1");
    decltype(&zlibVersion) version = nullptr;
    // One missing function is enough for false, though the other pointer is filled.
    EXPECT_FALSE(zlib.hasAll({zlib.find(version, "zlibVersion"), zlib.find(function, "noSuchFunction")}));
    EXPECT_TRUE(version);
    EXPECT_FALSE(function);
    // Exactly two lines: the lookup of "anything" in the missing library adds none of its own.
    EXPECT_THAT(m_errorLines, ElementsAre(HasSubstr("libplumeo-nowhere.so.1"), HasSubstr("noSuchFunction")));
}

}  // namespace
}  // namespace engine
