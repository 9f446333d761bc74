/*
 * Gives tests a folder path that carries the process id, so that test processes running side by
 * side keep apart, and a matcher for error texts.
 */
#pragma once

#include <gmock/gmock.h>
#include <unistd.h>

#include "tools/baker/src/Files.h"

namespace baker {

/// Gives a test an empty folder.
class Workshop : public testing::Test {
protected:
    ~Workshop() override { fs::remove_all(m_folder); }

    const fs::path m_folder = fs::temp_directory_path() / ("plumeo-baker-" + std::to_string(getpid()));
};

inline auto failsWith(const std::string& words) {
    return testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(words));
}

}  // namespace baker
