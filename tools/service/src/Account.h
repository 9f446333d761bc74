#pragma once

#include <json/value.h>

#include <filesystem>
#include <string>

namespace service {

/// What is kept for one identity, in one file: its save, the saves that led to it, and its inbox.
class Account {
public:
    /// Names one pushed save. The id is never reused, and is 0 for no save at all.
    struct Copy {
        int id = 0;
        int version = 0;

        bool operator==(const Copy&) const = default;
    };

    /// Safe as a file name, whatever the identity holds.
    static std::string zpidOf(const std::string& identity);

    /// Reads the account's file. A missing or damaged one gives an empty account.
    Account(const std::filesystem::path& folder, const std::string& zpid);
    bool store() const;

    Copy getCopy() const;
    const Json::Value& getData() const { return m_file["data"]; }
    /// Oldest first, each with "UIl" and "Vl".
    const Json::Value& getHistory() const { return m_file["history"]; }
    Json::Value& getInbox() { return m_file["inbox"]; }

    /// "SYNC", "PUSH", "PULL" or "CONFLICT", for a device whose save stems from copy `device.id`.
    const char* compare(Copy device) const;
    /// Devices that hold an earlier copy unchanged will be told to pull this one.
    void push(Json::Value data, int version);
    /// Every device that holds an earlier copy will be told of a conflict instead.
    void forgetHistory();

private:
    std::filesystem::path m_path;
    Json::Value m_file;
};

}  // namespace service
