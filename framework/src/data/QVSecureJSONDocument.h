#pragma once

#include <json/json.h>

#include <string>
#include <string_view>

namespace engine {
class Array;
class Dictionary;
class String;
}  // namespace engine

namespace qv {

/// A JSON document in the writable folder, with a line that shows whether it was tampered with.
///
/// The content is the styled JSON text, an empty line, and the digest of that text followed by the hash key. The text
/// form is the content alone; the binary form puts its length first, as four little-endian bytes.
class QVSecureJSONDocument {
public:
    /// Reads nothing yet.
    QVSecureJSONDocument(const std::string& fileName, std::string hashKey);
    virtual ~QVSecureJSONDocument() = default;

    /// Reads either form; false when there is no file. A wrong digest only makes the document suspect. A file that
    /// does not parse gives what could be read of it, and is first copied to "<name>.damaged".
    virtual bool load();
    /// Hands the file's new bytes to `engine::FileWriter`, which replaces it atomically. A failure is logged there, and
    /// the previous file stays whole; the writer keeps the bytes and tries them again. False when the document cannot
    /// be written: its bytes were not handed over, or the writer's last attempt at the file failed.
    virtual bool save();
    bool doesSaveFileExist() const;
    /// Whether the writer's last attempt at the file failed.
    bool hasWriteFailed() const;

    /// The root, to read and change in place. After a load it may be of any kind.
    Json::Value* getDocument() { return &m_document; }
    const Json::Value* getDocument() const { return &m_document; }
    const std::string& getHashKey() const { return m_hashKey; }
    bool getIsSuspect() const { return m_isSuspect; }
    bool getIsDataSavedAsBinary() const { return m_isDataSavedAsBinary; }
    void setIsDataSavedAsBinary(bool isBinary) { m_isDataSavedAsBinary = isBinary; }

    /// The five SHA-1 words of `text`, in decimal, run together.
    static void computeHash(std::string_view text, std::string& out);
    static void getValueAsString(const Json::Value& value, std::string& out);

    /// Appends to an array or sets an object's member; false for any other target.
    static bool setValueForKey(Json::Value& target, const std::string& key, const Json::Value& value);
    static bool getValueForKey(const Json::Value& source, const std::string& key, Json::Value& out);
    /// These convert an engine container, leaving out what JSON cannot hold, and store it as `setValueForKey` does.
    static bool setDictionaryForKey(Json::Value& target, const std::string& key, const engine::Dictionary* dictionary);
    static bool setArrayForKey(Json::Value& target, const std::string& key, const engine::Array* array);
    static bool setStringForKey(Json::Value& target, const std::string& key, const engine::String* string);

private:
    std::string digestOf(std::string_view text) const;
    void keepDamagedCopy(std::string_view bytes) const;

    Json::Value m_document;
    std::string m_hashKey;
    bool m_isSuspect = false;
    bool m_isDataSavedAsBinary = true;
    std::string m_path;
};

}  // namespace qv
