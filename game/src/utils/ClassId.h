#pragma once

#include <string_view>

namespace plumeo {

/// The identity of a class. Unlike `typeid` it needs only a declaration, so naming a screen or a component does not
/// mean including it.
using ClassId = const void*;

template <class T>
ClassId classIdOf() {
    static char tag;
    return &tag;
}

/// The class's name as the compiler spells it, such as "ButtonHome", for a log line. It too needs only a declaration.
template <class T>
std::string_view classNameOf() {
    // Both of our compilers name the argument "T = ..." in the signature, and end it with ';' or ']'.
    const std::string_view signature = __PRETTY_FUNCTION__;
    const std::string_view marker = "T = ";
    const std::size_t start = signature.find(marker) + marker.size();
    return signature.substr(start, signature.find_first_of(";]", start) - start);
}

}  // namespace plumeo
