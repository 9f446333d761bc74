/*
 * Checks how the secure JSON document and the cloud document built on it are written, read back
 * and repaired, down to single bytes. Most tests take the same path: fileOf saves a value and
 * returns the bytes on disk, loadFrom puts bytes under the name "save" and loads them, and stored
 * reads the result. They share that one file name, so each save or load replaces what the previous
 * one left. The tests on progress follow the stamps that tell which play a copy of the user data
 * holds, through marks, saves, restarts and copies changed by other writers.
 */
#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <set>

#include "engine/src/core/Values.h"
#include "engine/src/files/FileWriter.h"
#include "engine/src/files/Files.h"
#include "framework/src/data/Json.h"
#include "framework/src/network/cloud/QVCloudUserDataDocument.h"
#include "framework/src/platform/QVSharedInfos.h"
#include "framework/src/utils/Strings.h"
#include "framework/tests/support/FrameworkTest.h"

namespace qv {
namespace {

using namespace std::string_literals;

/// {"coins": 12} under the key "key", worked out apart from this code.
const std::string kContent = "{\n   \"coins\" : 12\n}\n\n28434335173805420738178141846014693544874125792057";
// The binary form is the text form behind its length, four bytes with the lowest first. The
// content here has 71 bytes, so one char holds the length and the other three bytes are zero.
const std::string kBinaryFile = static_cast<char>(kContent.size()) + "\0\0\0"s + kContent;

class Documents : public FrameworkTest {
protected:
    /// The document, less the record of its progress, which a save without any holds too: no stamp, since now.
    static Json::Value withoutProgressRecord(Json::Value document) {
        // The document came by value, so removing the record below leaves the caller's own
        // untouched.
        Json::Value& userData = document[QVCloudUserDataDocument::kUserDataKey];
        const Json::Value record = userData[QVCloudUserDataDocument::kProgressRecordKey];
        EXPECT_EQ(record["stamp"], 0);
        EXPECT_EQ(record["time"].asDouble(), kStartTime);
        EXPECT_TRUE(record["digest"].isIntegral());
        userData.removeMember(QVCloudUserDataDocument::kProgressRecordKey);
        return document;
    }

    // Reads through the engine, which also answers with bytes that still wait to be written. A
    // missing file gives a text that no document holds, so a comparison fails legibly instead of
    // throwing.
    std::string stored(const std::string& name = "save") const {
        return engine::readFile(m_folder / name).value_or("no such file");
    }

    // Expects load to succeed even for damaged bytes: damage shows in getIsSuspect, not in the
    // answer of load.
    template <class Document = QVSecureJSONDocument>
    Document loadFrom(const std::string& bytes) const {
        writeFile("save", bytes);
        Document document("save", "key");
        EXPECT_TRUE(document.load());
        return document;
    }

    // Overwrites the file "save" on the way, so a test that needs its earlier content must take it
    // first.
    std::string fileOf(const Json::Value& value, bool isBinary) const {
        QVSecureJSONDocument document("save", "key");
        *document.getDocument() = value;
        document.setIsDataSavedAsBinary(isBinary);
        document.save();
        // The bytes on disk, not those that wait.
        engine::FileWriter::shared().finish();
        return stored();
    }
};

// Compares with fixed bytes. A change made to writer and reader alike would pass the round trips
// below and still break the files that players already have.
TEST_F(Documents, BothFormsAreWrittenByteForByte) {
    std::string digest;
    QVSecureJSONDocument::computeHash("abc", digest);
    EXPECT_EQ(digest, "28453924381191608682312463499320185585722630932637");
    EXPECT_EQ(fileOf(jsonOf(R"({"coins": 12})"), false), kContent);
    EXPECT_EQ(fileOf(jsonOf(R"({"coins": 12})"), true), kBinaryFile);
}

TEST_F(Documents, AnyValueComesBackFromEitherFormAndSavesToTheSameBytes) {
    // The root may be a scalar or null as well as a container, and each goes through both forms.
    for (const char* text : {"{}", "[]", "1", "null", "\"é\"", R"([{"a": 0.1}])", R"({"a": {"b": [1, "x\n"]}})"}) {
        for (const bool isBinary : {false, true}) {
            SCOPED_TRACE(text);
            const std::string file = fileOf(jsonOf(text), isBinary);
            const auto document = loadFrom(file);
            EXPECT_FALSE(document.getIsSuspect());
            EXPECT_EQ(*document.getDocument(), jsonOf(text));
            // Saving the loaded value again must give the same bytes, so neither the order of
            // members nor the spelling of 0.1 may drift from one save to the next.
            EXPECT_EQ(fileOf(*document.getDocument(), isBinary), file);
        }
    }
    EXPECT_TRUE(m_errorLines.empty());
}

// A binary file of 2683 bytes of content, 0x0A7B, begins with the bytes 0x7B 0x0A, which are also
// the "{\n" that opens a text file. The reader must not choose the form by those two characters
// alone.
TEST_F(Documents, ALengthThatLooksLikeTheStartOfTextIsStillALength) {
    Json::Value value;
    std::string file;
    // Each step lengthens the padding by one byte, so the content length passes through the wanted
    // value; the assertion below fails if the range ever misses it.
    for (size_t padding = 2600; padding < 2700 && !file.starts_with("{\n"); ++padding) {
        value["pad"] = std::string(padding, 'x');
        file = fileOf(value, true);
    }
    ASSERT_TRUE(file.starts_with("{\n"));
    EXPECT_EQ(*loadFrom(file).getDocument(), value);
}

TEST_F(Documents, TamperingOrADamagedLengthOnlyMakesTheDocumentSuspect) {
    // In turn: a value changed under the old digest, the digest cut off, a length of 0xFFFFFFFF,
    // four letters where a length would stand, and a content three bytes shorter than its length
    // says.
    const std::pair<std::string, int> cases[] = {
        {replace(kContent, "12", "99"), 99},
        {kContent.substr(0, kContent.find("\n\n") + 1), 12},
        {"\xff\xff\xff\xff" + kContent, 12},
        {"zzzz" + kContent, 12},
        {kBinaryFile.substr(0, kBinaryFile.size() - 3), 12},
    };
    for (const auto& [file, coins] : cases) {
        const auto document = loadFrom(file);
        EXPECT_EQ((*document.getDocument())["coins"], coins);
        EXPECT_TRUE(document.getIsSuspect());
    }
    // The content of each case could still be parsed, so no copy is put aside.
    EXPECT_EQ(stored("save.damaged"), "no such file");
}

TEST_F(Documents, AFileThatDoesNotParseIsKeptAsideBeforeTheNextSave) {
    // The version stands before the doubled comma, so it can still be read although the whole does
    // not parse.
    const std::string broken = "{\n\"cloudVersion\": 4, \"userData\": {\"coins\": 1,, \n\n1";
    for (const std::string& file : {broken, "{\n\"a\":" + std::string(5000, '[') + "\n\n1", "\x01\x02"s}) {
        // The lines gather over the whole test; clearing them lets the count at the end speak for
        // one file.
        m_errorLines.clear();
        auto document = loadFrom<QVCloudUserDataDocument>(file);
        // A version read before the error is kept, 4 for the first file; the other two offer none
        // and give 0.
        EXPECT_EQ(document.getCloudVersion(), file == broken ? 4 : 0);
        document.save();
        // The copy holds the unreadable bytes exactly as they were, and the save then puts a sound
        // file in their place.
        EXPECT_EQ(stored("save.damaged"), file);

        EXPECT_FALSE(loadFrom(stored()).getIsSuspect());
        EXPECT_EQ(m_errorLines.size(), 1u);
    }
}

TEST_F(Documents, ACloudDocumentKeepsItsLatestProgressStampsAcrossARestart) {
    using Stamps = std::vector<std::int64_t>;
    QVCloudUserDataDocument document("save", "key");
    document.getUserData()["coins"] = 3;
    document.save();
    // An empty list, not an absent one: the document knows its progress and has no stamp yet.
    EXPECT_EQ(document.getProgress(), Stamps());
    // The loop marks once more than the limit, so the list has to drop a stamp to stay within it.
    for (unsigned i = 0; i <= QVCloudUserDataDocument::kMostProgressStamps; ++i) document.markProgress();
    const QVCloudUserDataDocument::Progress marked = document.getProgress();
    ASSERT_TRUE(marked);
    EXPECT_EQ(marked->size(), QVCloudUserDataDocument::kMostProgressStamps);
    // A set drops duplicates, so equal sizes prove that marks made in quick succession still
    // differ.
    EXPECT_EQ(std::set(marked->begin(), marked->end()).size(), marked->size());
    document.save();

    QVCloudUserDataDocument restarted("save", "key");
    ASSERT_TRUE(restarted.load());
    EXPECT_EQ(restarted.getProgress(), marked);

    // A save written before the stamps may hold progress that no service has seen; an empty one holds none.
    for (const auto& [userData, stamps] : {std::pair{R"({"coins": 3})", 1u}, {"{}", 0u}}) {
        writeFile("save", fileOf(jsonOf(std::string(R"({"cloudVersion": 4, "userData": )") + userData + "}"), true));
        QVCloudUserDataDocument older("save", "key");
        older.load();
        ASSERT_TRUE(older.getProgress()) << userData;
        EXPECT_EQ(older.getProgress()->size(), stamps) << userData;
    }
    // Content without stamps counts as one stamp of its own, the same on every device.
    const auto unstamped = document.progressOf(jsonOf(R"({"coins": 3})"));
    ASSERT_TRUE(unstamped);
    EXPECT_EQ(unstamped->size(), 1u);
    // A "progress" that is not a list counts as missing and does not enter the stamp either, so
    // this content gets the same stamp as the one without it.
    EXPECT_EQ(restarted.progressOf(jsonOf(R"({"coins": 3, "progress": 7})")), unstamped);
    EXPECT_NE(document.progressOf(jsonOf(R"({"coins": 4})")), unstamped);
    EXPECT_EQ(document.progressOf(jsonOf("[]")), Stamps());
    // Only whole numbers count as stamps: the text and 2.5 are dropped. 9007199254740991 is 2^53 -
    // 1, up to which a double holds every integer exactly.
    EXPECT_EQ(document.progressOf(jsonOf(R"({"progress": [1, "x", 2.5, 9007199254740991]})")),
              Stamps({1, 9007199254740991}));
}

TEST_F(Documents, ATakenCopyKeepsItsNewestValidStampsAndGivesUnstampedProgressOne) {
    using Stamps = std::vector<std::int64_t>;
    QVCloudUserDataDocument document("save", "key");
    Json::Value junk = Json::arrayValue;
    for (int i = 1; i <= 300; ++i) junk.append(i);
    // The junk follows the valid stamps, so a cut that took the last 128 entries before checking
    // them would keep no stamp at all.
    for (int i = 0; i < 30'000; ++i) junk.append(i % 2 ? Json::Value("") : Json::Value(Json::arrayValue));
    Json::Value copy = json::objectOf({{"coins", 3}, {"progress", junk}});
    // The copy is adopted uncut, to show that the document limits the list by itself.
    document.adopt(copy);
    Stamps newest;
    // The newest 128 of the 300 run from 173 to 300.
    for (int i = 300 - 127; i <= 300; ++i) newest.push_back(i);
    // As the reader of a pull cuts them, before the copy reaches the frame.
    QVCloudUserDataDocument::keepNewestStamps(copy);
    EXPECT_EQ(copy["progress"].size(), 128u);
    EXPECT_EQ(document.progressOf(copy), newest);
    EXPECT_EQ(document.getProgress(), newest);
    EXPECT_EQ(json::array(document.getUserData(), "progress").size(), 128u);
    document.markProgress();
    EXPECT_EQ(document.getProgress()->size(), 128u);
    // The new mark takes the last place and pushes out 173, so the list now starts at 174.
    EXPECT_EQ(document.getProgress()->front(), 300 - 126);

    // The copy of a writer that never stamped is given one, and keeps it through a save and a restart.
    const Json::Value older = jsonOf(R"({"coins": 55, "timestamp": 1700000000})");
    document.adopt(older);
    const QVCloudUserDataDocument::Progress taken = document.getProgress();
    // The stamp given on adoption equals the one worked out from the copy alone, so the document
    // and the service's copy agree on what has been seen.
    EXPECT_EQ(taken, document.progressOf(older));
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->size(), 1u);
    document.save(false);
    QVCloudUserDataDocument restarted("save", "key");
    restarted.load();
    EXPECT_EQ(restarted.getProgress(), taken);
}

TEST_F(Documents, ACopyChangedByAWriterThatDoesNotStampHoldsProgressOfItsOwn) {
    QVCloudUserDataDocument document("save", "key");
    document.getUserData()["coins"] = 10;
    document.markProgress();
    document.save();
    const Json::Value saved = document.getUserData();
    const auto stamps = document.getProgress();
    ASSERT_TRUE(stamps);
    // Content that still matches the digest saved beside its stamps gains nothing.
    EXPECT_EQ(document.progressOf(saved), stamps);

    const auto changed = [&saved](const std::function<void(Json::Value&)>& change) {
        Json::Value copy = saved;
        change(copy);
        return copy;
    };
    // As that writer does: it changes what it knows, and carries the rest along.
    const Json::Value played = changed([](Json::Value& copy) { copy["coins"] = 40; });
    const auto playedProgress = document.progressOf(played);
    ASSERT_TRUE(playedProgress);
    // The coins no longer match the digest that was carried along, so the copy counts as holding
    // one more piece of progress, placed after the known stamps.
    EXPECT_EQ(playedProgress->size(), stamps->size() + 1);
    EXPECT_TRUE(std::equal(stamps->begin(), stamps->end(), playedProgress->begin()));
    QVCloudUserDataDocument elsewhere("elsewhere", "key");
    // Another document gives the same extra stamp: it depends on the content, not on who reads it.
    // Otherwise two devices would never agree on that copy.
    EXPECT_EQ(elsewhere.progressOf(played), playedProgress);

    // The timestamp lies outside the digest, so a new one is no progress.
    EXPECT_EQ(document.progressOf(changed([](Json::Value& copy) { copy["timestamp"] = 5; })), stamps);
    // A writer that stamps without keeping a digest: its stamps say it all.
    const Json::Value stamped = changed([](Json::Value& copy) {
        copy["coins"] = 40;
        copy["progress"].append(77);
    });
    auto withItsStamp = *stamps;
    withItsStamp.push_back(77);
    EXPECT_EQ(document.progressOf(stamped), withItsStamp);
}

TEST_F(Documents, NoCutAndNoFlippedByteStopsALoad) {
    const std::string file = fileOf(jsonOf(R"({"NID": "n", "userData": {"timestamp": 5}})"), true);
    for (size_t at = 0; at < file.size(); ++at) {
        std::string flipped = file;
        // The flip changes two bits, so the byte always differs from the original. With the cuts,
        // which start at an empty file, it covers damage at every position.
        flipped[at] ^= 0x21;
        for (const std::string& bytes : {file.substr(0, at), flipped}) {
            const auto document = loadFrom<QVCloudUserDataDocument>(bytes);
            EXPECT_TRUE(document.getIsSuspect()) << at;
            // Callers go straight into the user data, so it must be an object whatever the file
            // held.
            EXPECT_TRUE((*document.getDocument())["userData"].isObject()) << at;
        }
    }
}

// The save answers whether the document can be written: its bytes are handed over, and the last attempt at its file
// held. The bytes that the disk refused are kept, read back, and written once it takes them.
TEST_F(Documents, AWriteThatFailsHalfWayIsLoggedLeavesTheOldFileWholeAndIsTriedAgain) {
    auto document = loadFrom<QVCloudUserDataDocument>(kBinaryFile);
    // Goes around the engine, whose reader would answer with the waiting bytes and hide that the
    // disk still has the old ones.
    const auto onDisk = [this] {
        std::ifstream file(m_folder / "save", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    };

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // The limit of 20 bytes is less than the file needs, so a write breaks off part of the way.
    // The hard limit stays as it was, or the usual one could not be set again.
    const rlimit full = {20, usual.rlim_max};
    // By default this signal ends the process; when it is ignored, the write returns an error
    // instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    EXPECT_TRUE(document.save());
    engine::FileWriter::shared().finish();
    // The first save succeeds because no write has failed yet; finish then meets the failure, and
    // this save reports it.
    EXPECT_FALSE(document.save(false));
    engine::FileWriter::shared().finish();
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_GE(m_errorLines.size(), 2u);
    EXPECT_EQ(onDisk(), kBinaryFile);
    // The reader returns the bytes still waiting, which is why this differs from the disk.
    const std::string latest = stored();
    EXPECT_NE(latest, kBinaryFile);

    engine::FileWriter::shared().finish();
    EXPECT_EQ(onDisk(), latest);
    EXPECT_TRUE(document.save(false));
}

TEST_F(Documents, EngineContainersConvertByKind) {
    auto* list = engine::make<engine::Array>();
    list->add(engine::make<engine::Number>(3));
    // A plain Object has no JSON counterpart and is left out, so the list arrives as [3, 0.5],
    // with 3 as an integer.
    list->add(engine::make<engine::Object>());
    list->add(engine::make<engine::Number>(0.5));
    auto* dictionary = engine::make<engine::Dictionary>();
    dictionary->set("list", list);
    dictionary->setBool("flag", true);
    dictionary->setString("text", "x");

    Json::Value object(Json::objectValue), array(Json::arrayValue), number(1), copy;
    EXPECT_TRUE(QVSecureJSONDocument::setDictionaryForKey(object, "d", dictionary));
    // A list has no keys: the value is appended and the key plays no part. A number can take
    // neither, so the next call refuses.
    EXPECT_TRUE(QVSecureJSONDocument::setArrayForKey(array, "ignored", list));
    EXPECT_FALSE(QVSecureJSONDocument::setArrayForKey(number, "a", list));
    EXPECT_FALSE(QVSecureJSONDocument::getValueForKey(array, "d", copy));
    EXPECT_TRUE(QVSecureJSONDocument::getValueForKey(object, "d", copy));
    EXPECT_EQ(copy, jsonOf(R"({"flag": true, "list": [3, 0.5], "text": "x"})"));
    EXPECT_EQ(array, jsonOf("[[3, 0.5]]"));
}

TEST_F(Documents, TheHeaderSurvivesARestartAndOnlyLocalSavesCount) {
    QVCloudUserDataDocument first("save", "key");
    // Without a file the load answers false, yet the document is ready for use, with empty user
    // data.
    EXPECT_FALSE(first.load());
    EXPECT_EQ(*first.getDocument(), jsonOf(R"({"userData": {}})"));
    first.setCloudUniqueID(9);
    first.setZPID("account");
    first.setUserName("Ada");
    first.save();
    first.save();
    // Two counted saves bring the version to 2; this one writes the file and leaves the version
    // alone.
    first.save(false);

    const auto second = loadFrom<QVCloudUserDataDocument>(stored());
    EXPECT_EQ(withoutProgressRecord(*second.getDocument()),
              jsonOf(R"({"cloudVersion": 2, "cloudUniqueID": 9, "NID": "test-device",
        "ZPID": "account", "device": "android", "userName": "Ada", "userData": {"progress": [], "timestamp": 1768392000}})"));
    EXPECT_EQ(second.getCloudVersion(), 2);
    EXPECT_EQ(second.getCloudUniqueID(), 9);
    EXPECT_EQ(second.getUserName(), "Ada");
    EXPECT_EQ(second.getLastSaveTimestamp(), kStartTime);
    EXPECT_EQ(QVSharedInfos::getZPID(), "account");
    EXPECT_EQ(QVSharedInfos::s_NID, kDeviceIdentifier);
}

TEST_F(Documents, HeaderMembersOfTheWrongKindKeepTheirDefaults) {
    // The version exceeds an int, the identifier is text, and the other members have kinds that do
    // not fit. All three files must end in the same header.
    for (const char* text : {"[1]", R"({"userData": 3})", R"({"cloudVersion": 3000000000, "cloudUniqueID": "1",
                             "NID": 4, "ZPID": [], "device": null, "userName": {}, "userData": {"timestamp": -1}})"}) {
        auto document = loadFrom<QVCloudUserDataDocument>(fileOf(jsonOf(text), true));
        EXPECT_EQ(document.getLastSaveTimestamp(), 0u);
        EXPECT_EQ(QVSharedInfos::s_NID, "");
        // Saved without counting, so the version expected below is still the default 0.
        document.save(false);
        EXPECT_EQ(withoutProgressRecord(*loadFrom(stored()).getDocument()),
                  jsonOf(R"({"cloudVersion": 0, "cloudUniqueID": 0, "ZPID": "",
            "NID": "test-device", "device": "android", "userName": "", "userData": {"progress": [],
            "timestamp": 1768392000}})"));
    }
}

}  // namespace
}  // namespace qv
