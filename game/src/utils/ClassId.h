#pragma once

namespace plumeo {

/// The identity of a class. Unlike `typeid` it needs only a declaration, so naming a screen or a component does not
/// mean including it.
using ClassId = const void*;

template <class T>
ClassId classIdOf() {
    static char tag;
    return &tag;
}

}  // namespace plumeo
