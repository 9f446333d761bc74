#pragma once

#include <cstdint>
#include <string>

#include "engine/src/core/Log.h"
#include "engine/src/files/Files.h"
#include "framework/src/utils/Log.h"

/// A test fixture that lasts for a whole fuzzing run, since the game cannot start twice in a process.
template <class Fixture>
class Fuzzer : public Fixture {
protected:
    template <class... Arguments>
    explicit Fuzzer(Arguments... arguments) : Fixture(arguments...) {
        qv::require(engine::Files::shared().find("config/items.xml").has_value(),
                    "build the asan preset's assets first");
        // The fixture would keep every line.
        engine::setLogSink([](engine::LogLevel, std::string_view, std::string_view) {});
    }

private:
    void TestBody() override {}
};

/// Hands one of libFuzzer's inputs to the one `T`. It is never destroyed: its teardown puts the process back for a next
/// test, and at exit there is none, while the singletons that it would reset may already be gone.
template <class T>
int feed(const std::uint8_t* data, std::size_t size) {
    static T& fuzzer = *[] {
        engine::Files::shared().setAssetRoot(PLUMEO_ASSETS);
        return new T();
    }();
    fuzzer.take(std::string(data, data + size));
    return 0;
}
