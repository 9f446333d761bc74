/*
 * Keeps a JSON tree in a file together with a digest that ties the text to the hash key. Saving
 * styles the tree, appends the digest and, in the binary form, puts the length in front; loading
 * undoes these steps in reverse and compares digests before it parses. Both directions must agree
 * on every byte of the layout, or good files would load as suspect. Once set, the suspect mark
 * stays for the life of the document object.
 */
#include "framework/src/data/QVSecureJSONDocument.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

#include "engine/src/core/Log.h"
#include "engine/src/core/Values.h"
#include "engine/src/files/FileWriter.h"
#include "engine/src/files/Files.h"
#include "framework/src/data/Json.h"
#include "framework/src/utils/Sha1.h"

namespace qv {
namespace {

constexpr size_t kPrefixBytes = 4;

struct Content {
    std::string_view bytes;
    bool isCutShort = false;  ///< The length prefix promised more than the file holds.
};

// Lowest byte first: a length of 300, 0x12c, gives the bytes 2c 01 00 00.
std::string lengthPrefix(size_t length) {
    std::string prefix;
    for (size_t i = 0; i < kPrefixBytes; ++i) prefix += static_cast<char>(length >> 8 * i & 0xff);
    return prefix;
}

bool isTextByte(char byte) {
    return byte == '\n' || byte == '\r' || byte == '\t' || (byte >= ' ' && byte <= '~');
}

/// A length below 16 MB ends in a zero byte, which no text holds. A damaged length may look like text, but then it is
/// followed by an object's first line, which styled text never has in that place.
bool hasLengthPrefix(std::string_view file) {
    if (file.size() < kPrefixBytes) return false;
    // With the length 300 the byte 01 is no text byte, so the first test already finds the prefix.
    // The second looks for the opening brace at offset 4, whereas in the text form it stands at
    // offset 0.
    return !std::ranges::all_of(file.substr(0, kPrefixBytes), isTextByte) ||
           file.substr(kPrefixBytes).starts_with("{\n");
}

Content contentOf(std::string_view file) {
    if (!hasLengthPrefix(file)) return {file};
    size_t length = 0;
    // A char may be signed; without the cast to uint8_t, a byte of 0x80 or more would extend its
    // sign over all the higher bits of the length.
    for (size_t i = 0; i < kPrefixBytes; ++i) length |= size_t{static_cast<uint8_t>(file[i])} << 8 * i;
    // `substr` stops at the end of the file, so a prefix of 300 in a file of 204 bytes yields the
    // 200 bytes there are, marked as cut short. Bytes past the promised length are dropped. The
    // subtraction cannot wrap, because a prefix is only found in a file of at least four bytes.
    return {file.substr(kPrefixBytes, length), length > file.size() - kPrefixBytes};
}

/// After a syntax error, `value` holds what came before it.
bool parseAsFarAsPossible(std::string_view text, Json::Value& value) {
    try {
        return Json::Reader().parse(text.data(), text.data() + text.size(), value);
    } catch (const Json::Exception&) {
        // Nested too deeply. If it were kept and saved, no later load would get past it.
        value = Json::Value();
        return false;
    }
}

// Nothing for null or for a kind that JSON cannot hold. A container leaves such members out, so in
// an array the later elements move up: of three elements with an unsupported one in the middle,
// the third lands at index 1.
std::optional<Json::Value> toJson(const engine::Object* object) {
    if (const auto* dictionary = dynamic_cast<const engine::Dictionary*>(object)) {
        Json::Value members(Json::objectValue);
        for (const auto& [key, member] : *dictionary) {
            if (auto value = toJson(member)) members[key] = std::move(*value);
        }
        return members;
    }
    if (const auto* array = dynamic_cast<const engine::Array*>(object)) {
        Json::Value elements(Json::arrayValue);
        for (const auto& element : *array) {
            if (auto value = toJson(element)) elements.append(std::move(*value));
        }
        return elements;
    }
    if (const auto* number = dynamic_cast<const engine::Number*>(object)) {
        return number->isInteger() ? Json::Value(number->toInteger()) : Json::Value(number->toDouble());
    }
    if (const auto* string = dynamic_cast<const engine::String*>(object)) return string->getValue();
    if (const auto* flag = dynamic_cast<const engine::Bool*>(object)) return flag->getValue();
    return std::nullopt;
}

// When the object does not convert, `target` stays as it was.
bool setObjectForKey(Json::Value& target, const std::string& key, const engine::Object* object) {
    const auto value = toJson(object);
    return value && QVSecureJSONDocument::setValueForKey(target, key, *value);
}

}  // namespace

QVSecureJSONDocument::QVSecureJSONDocument(const std::string& fileName, std::string hashKey)
    : m_hashKey(std::move(hashKey)), m_path(engine::Files::shared().getWritableFolder() / fileName) {}

bool QVSecureJSONDocument::load() {
    const std::optional<std::string> file = engine::readFile(m_path);
    if (!file) return false;

    const auto [content, isCutShort] = contentOf(*file);
    // The digest is all digits, so the last line feed is the one that `save` put before it. The
    // body keeps the line feed that ends the styled text, which the digest covers too.
    const size_t separator = content.rfind('\n');
    const bool hasBody = separator != std::string_view::npos;
    const std::string_view body = hasBody ? content.substr(0, separator) : "";
    const std::string_view digest = hasBody ? content.substr(separator + 1) : content;

    // The digest is compared with the body's raw bytes, not with the tree written again, so even a
    // change of white space makes the document suspect. Loading goes on regardless.
    if (isCutShort || digest != digestOf(body)) m_isSuspect = true;
    // The copy takes the whole file, prefix and digest included, before a later `save` can replace
    // it.
    if (!parseAsFarAsPossible(body, m_document)) keepDamagedCopy(*file);
    return true;
}

bool QVSecureJSONDocument::save() {
    const std::string text = json::styled(m_document);
    std::string content = text + '\n' + digestOf(text);
    // The prefix counts the text, the separator and the digest, but not its own four bytes.
    return engine::FileWriter::shared().write(
        m_path, m_isDataSavedAsBinary ? lengthPrefix(content.size()) + content : std::move(content));
}

bool QVSecureJSONDocument::doesSaveFileExist() const {
    // Bytes still waiting in the writer count as a file, even if none is on the disk yet.
    return engine::FileWriter::shared().getPendingBytes(m_path) || engine::canReadFile(m_path);
}

bool QVSecureJSONDocument::hasWriteFailed() const {
    return engine::FileWriter::shared().hasFailed(m_path);
}

// The words are neither padded nor separated, so the digest's length varies: 12 followed by 345
// reads "12345". Existing files hold this form, and changing it would make them suspect.
void QVSecureJSONDocument::computeHash(std::string_view text, std::string& out) {
    const auto words = sha1(text);
    out.clear();
    for (const uint32_t word : words) out += std::to_string(word);
}

void QVSecureJSONDocument::getValueAsString(const Json::Value& value, std::string& out) {
    out = json::styled(value);
}

// An array ignores `key`. A null target is refused, and the root of a new document is null, so it
// must be made an object or an array first.
bool QVSecureJSONDocument::setValueForKey(Json::Value& target, const std::string& key, const Json::Value& value) {
    if (target.isArray()) {
        target.append(value);
    } else if (target.isObject()) {
        target[key] = value;
    } else {
        return false;
    }
    return true;
}

bool QVSecureJSONDocument::getValueForKey(const Json::Value& source, const std::string& key, Json::Value& out) {
    // The kind is tested first because the library does not allow `isMember` on an array or a
    // scalar. A member that holds null is still found; on false, `out` is untouched.
    if (!source.isObject() || !source.isMember(key)) return false;
    out = source[key];
    return true;
}

bool QVSecureJSONDocument::setDictionaryForKey(Json::Value& target, const std::string& key,
                                               const engine::Dictionary* dictionary) {
    return setObjectForKey(target, key, dictionary);
}

bool QVSecureJSONDocument::setArrayForKey(Json::Value& target, const std::string& key, const engine::Array* array) {
    return setObjectForKey(target, key, array);
}

bool QVSecureJSONDocument::setStringForKey(Json::Value& target, const std::string& key, const engine::String* string) {
    return setObjectForKey(target, key, string);
}

// A file saved under one key is suspect when loaded under another.
std::string QVSecureJSONDocument::digestOf(std::string_view text) const {
    std::string digest;
    computeHash(std::string(text) + m_hashKey, digest);
    return digest;
}

void QVSecureJSONDocument::keepDamagedCopy(std::string_view bytes) const {
    engine::copyDamagedFileAside(m_path, bytes, "is damaged");
}

}  // namespace qv
