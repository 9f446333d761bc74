/*
 * Keeps one identity's save, push history and inbox as a single JSON document, and judges from the
 * history whether a device should push, pull or face a conflict. The constructor reads the file
 * into memory and the changing methods touch only that memory, so a change is lost unless store()
 * follows. The last history entry names the current copy, so its order matters to every
 * comparison.
 */
#include "tools/service/src/Account.h"

#include <algorithm>
#include <limits>
#include <random>

#include "engine/src/files/Files.h"
#include "framework/src/data/Json.h"
#include "framework/src/utils/Sha1.h"

namespace service {

namespace json = qv::json;

namespace {

constexpr size_t kZpidLength = 16;
/// A device further behind than this is told of a conflict, which loses nothing.
constexpr unsigned kLongestHistory = 500;

// Members that are missing or not numbers read as 0, so a damaged entry looks like no save.
Account::Copy readCopy(const Json::Value& entry) {
    return {json::get<int>(entry, "UIl").value_or(0), json::get<int>(entry, "Vl").value_or(0)};
}

/// Drawn by chance, because devices bring ids from other accounts and from services that have since been wiped.
int drawCopyId() {
    std::random_device chance;
    return std::uniform_int_distribution(1, std::numeric_limits<int>::max())(chance);
}

}  // namespace

// The first 16 hex digits of the hash. Being letters and digits only, they also pass the check
// that setInbox makes on a recipient.
std::string Account::zpidOf(const std::string& identity) {
    return qv::sha1Hex(identity).substr(0, kZpidLength);
}

Account::Account(const std::filesystem::path& folder, const std::string& zpid) : m_path(folder / (zpid + ".json")) {
    const Json::Value stored = json::parse(engine::readFile(m_path).value_or("")).value_or(Json::nullValue);
    m_file["data"] = json::object(stored, "data");
    // Anything but an array is replaced by an empty one, so that later appends and removals can
    // rely on the type.
    for (const char* list : {"history", "inbox"}) {
        m_file[list] = json::member(stored, list).isArray() ? stored[list] : Json::arrayValue;
    }
}

bool Account::store() const {
    return engine::writeFileAtomically(m_path, json::styled(m_file));
}

Account::Copy Account::getCopy() const {
    const Json::Value& history = getHistory();
    return history.empty() || getData().isNull() ? Copy() : readCopy(history[history.size() - 1]);
}

const char* Account::compare(Copy device) const {
    const Copy current = getCopy();
    // Without history or data the current copy is {0, 0}, and any device is told to push, whatever
    // it holds.
    if (current == Copy()) return "PUSH";
    if (device == current) return "SYNC";
    // Only the current id may push: over {7, 9}, a device at {7, 10} has played on, while {7, 8}
    // falls through to the search below, which needs an exact pair.
    if (device.id == current.id && device.version > current.version) return "PUSH";

    const bool holdsNothingNew =
        device == Copy() || std::any_of(getHistory().begin(), getHistory().end(),
                                        [&](const Json::Value& entry) { return readCopy(entry) == device; });
    return holdsNothingNew ? "PULL" : "CONFLICT";
}

void Account::push(Json::Value data, int version) {
    m_file["data"] = std::move(data);
    Json::Value& history = m_file["history"];
    history.append(json::objectOf({{"UIl", drawCopyId()}, {"Vl", version}}));
    // The 501st entry drops the first. The newest stays last, where getCopy() looks for it.
    if (Json::Value oldest; history.size() > kLongestHistory) history.removeIndex(0, &oldest);
}

void Account::forgetHistory() {
    m_file["history"] = Json::arrayValue;
}

}  // namespace service
