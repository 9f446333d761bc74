/*
 * Looks up texts through the framework and puts a fixed placeholder in place of a missing one, so
 * that callers get a string to show either way.
 */
#include "game/src/utils/Translation.h"

#include "framework/src/utils/Strings.h"
#include "framework/src/utils/Translation.h"

namespace plumeo {
namespace {

constexpr char kMissingText[] = "404 NF";

}  // namespace

std::string translate(const std::string& key) {
    const char* text = qv::getTranslation(key);
    return text ? text : kMissingText;
}

std::string translateReplacing(const std::string& key, std::string_view searched, std::string_view replacement) {
    const char* text = qv::getTranslation(key);
    // The placeholder is returned as it is, with no replacement tried on it.
    return text ? qv::replace(text, searched, replacement) : kMissingText;
}

std::string translateFormat(const char* keyPattern, const std::string& argument) {
    return translate(qv::createWithFormat(keyPattern, argument.c_str()));
}

// The pattern needs an integer conversion here, such as %d, where the overload above needs %s.
std::string translateFormat(const char* keyPattern, int argument) {
    return translate(qv::createWithFormat(keyPattern, argument));
}

}  // namespace plumeo
