#pragma once

#include <string_view>

namespace plumeo {

enum class World { Earth, Mars, Year1900 };

/// The world of the shop item with that name; Earth for any name that is no other world's.
constexpr World worldNamed(std::string_view name) {
    if (name == "mars") return World::Mars;
    return name == "1900" ? World::Year1900 : World::Earth;
}

}  // namespace plumeo
