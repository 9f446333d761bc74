#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/src/data/Json.h"
#include "framework/src/data/QVSecureJSONDocument.h"

namespace qv {

/// The document that is synchronised with the cloud: the owner's "userData", and beside it a header that says whose
/// data it is and which version. The setters change the header in memory; the file changes at the next save.
///
/// Progress is told apart from upkeep by stamps in "userData", so that they travel with every copy: each time the
/// owner marks the player's progress, a new stamp is drawn and added to the copy's latest ones. A copy holds all the
/// progress of another when it lists that one's latest stamp; two copies with the same latest stamp hold the same
/// progress, whatever upkeep they differ by.
///
/// Not every writer stamps: an earlier version of the game carries the stamps along untouched and changes the rest.
/// So each save also records, beside its latest stamp, a digest of what the owner counts as progress
/// (`progressContent`) and when that stamp was first saved. A copy whose content no longer matches the digest of its
/// latest stamp, or that holds content and no stamps at all, was changed by such a writer: it counts as holding one
/// more stamp, made from the digest of its content, so that every device that reads the same copy names the same
/// progress. A record whose stamp is not the latest one was left by a writer that stamps but keeps no digest; its
/// stamps are trusted as they stand.
class QVCloudUserDataDocument : public QVSecureJSONDocument {
public:
    /// A copy's progress stamps, oldest first: empty for a copy in which no progress was ever marked, nothing for one
    /// whose progress is not known, which the rules take for progress of its own.
    using Progress = std::optional<std::vector<std::int64_t>>;

    static constexpr char kUserDataKey[] = "userData";
    static constexpr char kTimestampKey[] = "timestamp";
    static constexpr char kProgressKey[] = "progress";
    /// The stamps that a copy keeps; a copy further behind than that is taken for one that went its own way.
    static constexpr unsigned kMostProgressStamps = 128;
    /// {"stamp", "digest", "time"}: the latest stamp when the save was written, the digest of its progress content,
    /// and when that stamp was first saved (seconds since 1970).
    static constexpr char kProgressRecordKey[] = "progress_digest";
    static constexpr char kVersionKey[] = "cloudVersion";
    static constexpr char kUniqueIDKey[] = "cloudUniqueID";
    static constexpr char kNIDKey[] = "NID";
    static constexpr char kZPIDKey[] = "ZPID";
    static constexpr char kDeviceKey[] = "device";
    static constexpr char kUserNameKey[] = "userName";
    /// For a document that has no owner of its own. The hash key in use is the setting `defaultDocumentKey`, which
    /// the host sets to this key unless it is told another.
    static constexpr char kDefaultUserDataDocumentFileName[] = "QVCloudUserDataDocument";
    static constexpr char kDefaultUserDataDocumentFileKey[] = "314159265";

    /// The framework must have started.
    QVCloudUserDataDocument(const std::string& fileName, const std::string& hashKey);

    /// Whatever the file held, the root and its "userData" are objects afterwards.
    bool load() override;
    bool save() override { return save(true); }
    /// `bump` counts the save as a local change, which the cloud has yet to see. The secure document's answer.
    bool save(bool bump);

    /// "userData", made an empty object first if it is anything else.
    Json::Value& getUserData();

    int getCloudVersion() const { return m_cloudVersion; }
    void setCloudVersion(int version) { m_cloudVersion = version; }
    int getCloudUniqueID() const { return m_cloudUniqueID; }
    void setCloudUniqueID(int id) { m_cloudUniqueID = id; }
    const std::string& getNID() const { return m_NID; }
    void setNID(const std::string& nid) { m_NID = nid; }
    const std::string& getZPID() const { return m_ZPID; }
    void setZPID(const std::string& zpid) { m_ZPID = zpid; }
    const std::string& getDevice() const { return m_device; }
    void setDevice(const std::string& device) { m_device = device; }
    const std::string& getUserName() const { return m_userName; }
    void setUserName(const std::string& name) { m_userName = name; }
    /// Seconds since 1970.
    uint32_t getLastSaveTimestamp() const { return m_lastSaveTimestamp; }

    /// The owner calls this for each change that is the player's own progress, as against the upkeep that it does by
    /// itself. A copy pulled from the cloud may overwrite upkeep, but not progress that the service has not seen.
    /// The next save writes the stamp. Costs one pass over the stamps.
    void markProgress();
    /// Progress that is the same wherever it is made, such as a gift that each player is paid once: every device marks
    /// it with the same `stamp`, so that a copy that was paid it elsewhere holds this one's. Below 2^53.
    void markSharedProgress(std::int64_t stamp);
    Progress getProgress() const;
    /// Seconds since 1970: when this copy's latest progress was first saved, or its last save when it tells no such
    /// time.
    std::int64_t getProgressTime() const {
        return progressTimeOf(json::member(*getDocument(), kUserDataKey)).value_or(m_lastSaveTimestamp);
    }
    /// The player chose this copy over `other`: it takes in the other's stamps, so that a device that holds `other`
    /// takes this copy unasked, and a new stamp for the choice.
    void supersede(const Progress& other);
    /// Replaces "userData" with a copy from elsewhere, of any shape. It keeps the copy's 128 newest valid stamps, and
    /// turns progress that the copy holds unstamped into its stamp. The next save writes it.
    void adopt(Json::Value userData);

    /// Cuts the progress list of a copy of "userData", of any shape, to the stamps that `progressOf` reads in it.
    static void keepNewestStamps(Json::Value& userData);
    /// The progress of any copy of "userData", whatever its shape: its newest valid stamps, and the stamp of what it
    /// holds unstamped.
    Progress progressOf(const Json::Value& userData) const;
    /// As `getProgressTime`, for any copy: its "timestamp" when it tells no time of its progress, and nothing when it
    /// tells no time at all.
    std::optional<std::int64_t> progressTimeOf(const Json::Value& userData) const;

    /// The stamps that the owner gives `markSharedProgress`.
    virtual std::vector<std::int64_t> getSharedStamps() const { return {}; }

protected:
    /// What of `userData` the owner counts as the player's progress, in a form that reads the same after a trip
    /// through any JSON writer. By default everything but the document's own members.
    virtual Json::Value progressContent(const Json::Value& userData) const;

private:
    /// Writes `stamps`, the 128 newest of them, as the copy's progress.
    void writeStamps(const std::vector<std::int64_t>& stamps);
    /// Makes the stamps say all that `progressOf` reads in them.
    void settleProgress();
    /// The stamp that stands for `userData`'s content.
    std::int64_t digestOf(const Json::Value& userData) const;

    int m_cloudVersion = 0;
    int m_cloudUniqueID = 0;
    std::string m_NID;
    std::string m_ZPID;
    std::string m_device = "android";
    std::string m_userName;
    uint32_t m_lastSaveTimestamp = 0;
};

}  // namespace qv
