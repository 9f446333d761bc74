// The synchronisation's rules, with a fake in place of the connector: each call that it queues is answered by hand.

#include <gmock/gmock.h>

#include <deque>

#include "engine/src/core/NotificationCenter.h"
#include "framework/src/data/Json.h"
#include "framework/src/network/cloud/QVCloudConflictPopup.h"
#include "framework/src/network/cloud/QVCloudConflictPresenter.h"
#include "framework/src/network/cloud/QVCloudSyncRules.h"
#include "framework/src/network/cloud/QVCloudSynchronization.h"
#include "framework/src/network/cloud/QVCloudUserDataDocument.h"
#include "framework/tests/support/FrameworkTest.h"

namespace qv {
namespace {

using testing::ElementsAre;
using Conflict = QVCloudSynchronization::Conflict;
/// What the player is shown: the local and the distant dates.
using Question = std::pair<std::uint32_t, std::optional<std::int64_t>>;

// Stands in for the connector as the synchronisation's Link. The base is protected, which still
// lets the test bodies, being in derived classes, pass *this on as a Link. Synchronisations built
// that way share one document and one record of calls.
class CloudSynchronization : public FrameworkTest, protected QVCloudSynchronization::Link {
protected:
    /// This device holds a coin that the service has never seen.
    CloudSynchronization() {
        // save(false) leaves the version at 6, where a plain save() would raise it by one. The
        // tests count on this start: 1 coin, one progress stamp, ID 4 and version 6.
        m_document.getUserData()["coins"] = 1;
        m_document.markProgress();
        m_document.setCloudUniqueID(4);
        m_document.setCloudVersion(6);
        m_document.save(false);
    }

    QVCloudUserDataDocument& getSynchronizedDocument() override { return m_document; }
    // Keeps each call three ways: its place and name to check the order, the call itself for its
    // parameters, and an entry that waits until answer() takes it.
    void queueSynchronizationCall(const QVCloudCall& call, bool isFirst) override {
        m_sent.push_back((isFirst ? "first " : "last ") + call.getMethod());
        m_calls.push_back(call);
        m_unanswered.push_back(call);
    }

    /// Answers the oldest call with these "results".
    void answer(const std::string& results) {
        ASSERT_FALSE(m_unanswered.empty());
        // Copied because the pop destroys the entry, and popped before the callback runs, since
        // that may queue the next call.
        const QVCloudCall call = m_unanswered.front();
        m_unanswered.pop_front();
        // As the HTTP worker reads a reply, and the connector hands it over.
        const auto reply = compact::parse(R"({"type":"call","results":)" + results + "}");
        ASSERT_TRUE(reply);
        // The shared pointer owns what the reader made and has to outlive execute(), which gets
        // just the raw pointer.
        const std::shared_ptr<void> result = call.getCallback().getReader()(*reply);
        call.getCallback().execute(result.get());
    }

    /// Synchronises up to the player's question: this device has made progress, and the service said "CONFLICT" and
    /// holds 50 coins saved at `time`, in a copy that the player has not seen before.
    void provokeConflict(int time = 1700000000) {
        // The new stamp gives this device progress, and the copy below carries no stamps, so
        // nothing shows that either holds the other and the player is asked. The counter in
        // "round" makes each copy differ, because one that the player has chosen over is not asked
        // about again.
        m_document.markProgress();
        m_sync.synchronize();
        answer(R"("CONFLICT")");
        answer(R"({"UI": 8, "V": 9, "data": {"coins": 50, "round": )" + std::to_string(++m_conflicts) +
               R"(, "timestamp": )" + std::to_string(time) + "}}");
    }

    /// The stamps of a copy that went on from the local one.
    std::string laterProgress() {
        // Works on a copy, so the document keeps its own stamps. Local stamps [s] give [s,99]: the
        // distant copy holds all that this device has and one more, so it can be adopted without a
        // question.
        Json::Value stamps = m_document.getUserData()[QVCloudUserDataDocument::kProgressKey];
        stamps.append(99);
        return json::compact(stamps);
    }

    QVCloudUserDataDocument m_document{"sync", "key"};
    QVCloudSynchronization m_sync{*this, "7"};
    int m_conflicts = 0;
    /// "first <method>" or "last <method>", for each call queued.
    std::vector<std::string> m_sent;
    std::vector<QVCloudCall> m_calls;
    std::deque<QVCloudCall> m_unanswered;

    int m_pulls = 0;
    std::vector<Question> m_questions;
    std::vector<const QVCloudSynchronization*> m_withdrawals;
    // The centre is shared, so these observers record what every synchronisation in a test posts,
    // not just m_sync. They are declared after the members that they write to, which therefore
    // outlive them.
    engine::Subscription m_pullObservation = engine::NotificationCenter::shared().observe(
        QVCloudSynchronization::kUserDataDidPullNotification, [this](engine::Object*) { ++m_pulls; });
    engine::Subscription m_questionObservation = engine::NotificationCenter::shared().observe(
        QVCloudSynchronization::kConflictNotification, [this](engine::Object* object) {
            const auto& conflict = dynamic_cast<const Conflict&>(*object);
            m_questions.emplace_back(conflict.getLocalTime(), conflict.getDistantTime());
        });
    engine::Subscription m_withdrawalObservation = engine::NotificationCenter::shared().observe(
        QVCloudSynchronization::kConflictWithdrawnNotification, [this](engine::Object* object) {
            m_withdrawals.push_back(dynamic_cast<const Conflict&>(*object).getSource());
        });
};

TEST_F(CloudSynchronization, TheServicesWordDecidesTheNextStep) {
    // The words are compared exactly: "sync" in small letters and an object both end the
    // synchronisation as "SYNC" does. "CONFLICT" queues the same pull as "PULL" but leaves the
    // synchronisation in conflict.
    const struct {
        const char* word;
        std::vector<std::string> then;
        bool isInConflict;
    } cases[] = {
        {R"("SYNC")", {}, false},
        {R"("PUSH")", {"last pushData"}, false},
        {R"("PULL")", {"last pullData"}, false},
        {R"("CONFLICT")", {"last pullData"}, true},
        {R"("sync")", {}, false},
        {"{}", {}, false},
    };
    for (const auto& [word, then, isInConflict] : cases) {
        SCOPED_TRACE(word);
        QVCloudSynchronization sync(*this, "7");
        m_sent.clear();
        m_calls.clear();
        sync.synchronize();
        sync.synchronize();
        EXPECT_THAT(m_sent, ElementsAre("first checkSaveStatus"));
        EXPECT_EQ(m_calls[0].convertParametersForSingleRequest(), "method=checkSaveStatus&UIl=4&Vl=6");
        answer(word);

        m_sent.erase(m_sent.begin());
        EXPECT_EQ(m_sent, then);
        EXPECT_EQ(sync.getIsQueued(), !then.empty());
        EXPECT_EQ(sync.getIsInConflict(), isInConflict);
        if (then == std::vector<std::string>{"last pushData"}) {
            const Json::Value& push = m_calls.back().getParams();
            EXPECT_EQ(jsonOf(push["data"].asString())["coins"], 1);
            EXPECT_EQ(push["Vl"], 6);
        }
        // A push or pull left here would be answered in place of the next case's check, through a
        // synchronisation that is gone.
        m_unanswered.clear();
    }
    EXPECT_EQ(m_pulls, 0);
}

TEST(CloudSyncRules, ThePlayerIsAskedOnlyWhenEachCopyHoldsProgressThatTheOtherLacks) {
    using enum PulledCopyFate;
    using Progress = QVCloudUserDataDocument::Progress;
    // An empty list says that there is no progress; an absent one says that nothing is known about
    // it.
    const Progress none = std::vector<std::int64_t>{};
    const Progress unknown;
    // The fate follows from the stamps that each side lacks. A distant copy that holds all the
    // local ones is adopted. If the local save holds all the distant ones and more, it is pushed
    // on a conflict, but a pull asks. With {3, 5} against {3, 7} each lacks one, so the player is
    // asked. A copy with unknown progress is adopted only by a device that has none.
    const struct {
        const char* name;
        Progress local;
        Progress distant;
        PulledCopyFate onConflict;
        PulledCopyFate onPull;
    } cases[] = {
        {"a fresh device", none, std::vector<std::int64_t>{3, 5}, kAdopt, kAdopt},
        {"a fresh device and a copy from before the stamps", none, unknown, kAdopt, kAdopt},
        {"a copy that went on from this one", std::vector<std::int64_t>{3}, std::vector<std::int64_t>{3, 5}, kAdopt,
         kAdopt},
        {"the same progress", std::vector<std::int64_t>{3, 5}, std::vector<std::int64_t>{3, 5}, kAdopt, kAdopt},
        {"a copy that this one went on from", std::vector<std::int64_t>{3, 5}, std::vector<std::int64_t>{3}, kPush,
         kAsk},
        {"a copy without progress", std::vector<std::int64_t>{3}, none, kPush, kAsk},
        {"both went on", std::vector<std::int64_t>{3, 5}, std::vector<std::int64_t>{3, 7}, kAsk, kAsk},
        {"a copy from before the stamps", std::vector<std::int64_t>{3}, unknown, kAsk, kAsk},
    };
    for (const auto& [name, local, distant, onConflict, onPull] : cases) {
        EXPECT_EQ(judgePulledCopy(true, local, distant), onConflict) << name;
        EXPECT_EQ(judgePulledCopy(false, local, distant), onPull) << name;
    }

    // 9 is shared progress, such as a gift that a copy which still owes it pays by itself.
    const std::int64_t shared[] = {9};
    // A shared stamp that the distant copy {3, 5} lacks does not count against it: {3, 9} comes
    // down to 3, which the copy holds, so it is adopted. In {3, 4, 9} and {9, 4} the 4 remains,
    // wherever it stands, and the player is asked.
    const struct {
        const char* name;
        Progress local;
        PulledCopyFate fate;
    } sharedCases[] = {
        {"a fresh device paid the gift", std::vector<std::int64_t>{9}, kAdopt},
        {"the gift since this device's last push", std::vector<std::int64_t>{3, 9}, kAdopt},
        {"the gift and progress of its own", std::vector<std::int64_t>{3, 4, 9}, kAsk},
        {"the gift, then progress of its own", std::vector<std::int64_t>{9, 4}, kAsk},
    };
    for (const auto& [name, local, fate] : sharedCases) {
        EXPECT_EQ(judgePulledCopy(true, local, std::vector<std::int64_t>{3, 5}, shared), fate) << name;
    }
    // A copy that this one holds, gift and all, is still pushed over.
    EXPECT_EQ(judgePulledCopy(true, std::vector<std::int64_t>{3, 9}, std::vector<std::int64_t>{3}, shared), kPush);
}

TEST_F(CloudSynchronization, APullReplacesTheSaveWithoutAVersionStepAndTellsTheGameOnce) {
    m_sync.synchronize();
    answer(R"("PULL")");
    // This save raises the version to 7 but marks no progress, so the copy is still adopted and
    // "visits" goes with the old save. Afterwards the version must be the service's 9, not 10.
    m_document.getUserData()["visits"] = 2;
    m_document.save();
    answer(R"({"UI": 8, "V": 9, "data": {"coins": 50, "progress": )" + laterProgress() + "}}");

    EXPECT_EQ(m_document.getUserData()["coins"], 50);
    EXPECT_FALSE(m_document.getUserData().isMember("visits"));
    EXPECT_EQ(m_document.getCloudUniqueID(), 8);
    EXPECT_EQ(m_document.getCloudVersion(), 9);
    EXPECT_EQ(m_pulls, 1);
    EXPECT_FALSE(m_sync.getIsQueued());
    EXPECT_TRUE(m_questions.empty());
}

TEST_F(CloudSynchronization, ACopyLongerOrDeeperThanAnySaveIsRefusedAndTheSaveStays) {
    // Needs at least one element, as the first is written before the loop. 3'000 zeros make 6'001
    // bytes: the digits, 2'999 commas and 2 brackets.
    const auto repeated = [](std::size_t times, const std::string& element) {
        std::string text = "[" + element;
        for (std::size_t i = 1; i < times; ++i) text += "," + element;
        return text + "]";
    };
    const auto nested = [](int levels) { return std::string(levels, '[') + std::string(levels, ']'); };
    constexpr std::size_t kMost = QVCloudSynchronization::kMaxPulledCopyBytes;
    constexpr int kDeepest = QVCloudSynchronization::kDeepestPulledCopy;
    const std::string kLonger = "which no real one is";
    const std::string kDeeper = "which no real one does";
    const struct {
        const char* name;
        std::string extra;  ///< The copy's member "extra", as JSON.
        bool isTaken;
        std::string refusal;
    } cases[] = {
        // The bound is the copy's compact bytes exactly, whatever the values are.
        {"6 KB of zeros", repeated(3'000, "0"), true, ""},
        {"90 KB of empty arrays", repeated(30'000, "[]"), false, kLonger},
        {"a text that fills the bound", '"' + std::string(kMost - 200, 'p') + '"', true, ""},
        {"a text that passes it", '"' + std::string(kMost, 'p') + '"', false, kLonger},
        {"escapes that pass it", '"' + std::string(kMost / 6, '\x01') + '"', false, kLonger},
        // The copy itself is the first level.
        {"as deep as the bound", nested(kDeepest - 1), true, ""},
        {"one deeper", nested(kDeepest), false, kDeeper},
        {"990 deep", nested(990), false, kDeeper},
    };
    for (const auto& [name, extra, isTaken, refusal] : cases) {
        SCOPED_TRACE(name);
        // A case that was taken leaves 50 coins and ID 8, so both are put back before the next.
        m_document.getUserData()["coins"] = 1;
        m_document.setCloudUniqueID(4);
        m_document.save(false);
        const int pulls = m_pulls;
        const int longer = countLogLines(kLonger);
        const int deeper = countLogLines(kDeeper);
        m_sync.synchronize();
        answer(R"("PULL")");
        answer(R"({"UI": 8, "V": 9, "data": {"coins": 50, "progress": )" + laterProgress() + R"(, "extra": )" + extra +
               "}}");

        EXPECT_EQ(m_document.getUserData()["coins"], isTaken ? 50 : 1);
        EXPECT_EQ(m_document.getCloudUniqueID(), isTaken ? 8 : 4);
        EXPECT_EQ(m_pulls, pulls + (isTaken ? 1 : 0));
        if (isTaken) {
            EXPECT_EQ(m_document.getUserData()["extra"], jsonOf(extra));
        }
        EXPECT_FALSE(m_sync.getIsQueued());
        EXPECT_EQ(countLogLines(kLonger), longer + (refusal == kLonger ? 1 : 0));
        EXPECT_EQ(countLogLines(kDeeper), deeper + (refusal == kDeeper ? 1 : 0));
    }
}

TEST_F(CloudSynchronization, ProgressMadeWhileThePullTravelsIsPutToThePlayer) {
    m_sync.synchronize();
    answer(R"("PULL")");
    // Built before the new mark; afterwards laterProgress() would include that stamp and the copy
    // would be adopted. As it is, the device has [s, t] and the copy [s, 99], so each lacks a
    // stamp of the other's.
    const std::string pulled = R"({"UI": 8, "V": 9, "data": {"coins": 50, "progress": )" + laterProgress() + "}}";
    m_document.getUserData()["coins"] = 2;
    m_document.markProgress();
    m_document.save();
    answer(pulled);

    EXPECT_EQ(m_document.getUserData()["coins"], 2);
    EXPECT_EQ(m_pulls, 0);
    // The plain pull has turned into a conflict, and the synchronisation stays queued until the
    // player answers. The copy carries no timestamp, so the question has no distant date.
    EXPECT_TRUE(m_sync.getIsInConflict());
    EXPECT_TRUE(m_sync.getIsQueued());
    EXPECT_THAT(m_questions, ElementsAre(Question{m_document.getLastSaveTimestamp(), std::nullopt}));
}

TEST_F(CloudSynchronization, EachOfThePlayersAnswersSettlesTheConflictItsOwnWay) {
    const struct {
        const char* name;
        void (QVCloudSynchronization::*answer)();
        int coins;
        int pulls;
        bool pushes;
        bool staysInConflict;
    } cases[] = {
        {"local", &QVCloudSynchronization::useLocalData, 1, 0, true, false},
        {"distant", &QVCloudSynchronization::useDistantData, 50, 1, false, false},
        {"close", &QVCloudSynchronization::finalize, 1, 0, false, true},
    };
    for (const auto& [name, choose, coins, pulls, pushes, staysInConflict] : cases) {
        SCOPED_TRACE(name);
        QVCloudSynchronization sync(*this, "7");
        m_document.getUserData()["coins"] = 1;
        // The "distant" case leaves a save without stamps, and such a save would adopt the next
        // copy without asking. A new stamp makes sure that the question comes up in each case.
        m_document.markProgress();
        m_document.setCloudVersion(6);
        m_sent.clear();
        m_calls.clear();
        m_unanswered.clear();
        m_questions.clear();
        m_pulls = 0;
        sync.synchronize();
        answer(R"("CONFLICT")");
        // A copy of its own each time: one that the player has already chosen over is not put to them again.
        answer(R"({"UI": 8, "V": 9, "data": {"coins": 50, "round": ")" + std::string(name) +
               R"(", "timestamp": 1700000000}})");
        EXPECT_THAT(m_questions, ElementsAre(Question{m_document.getLastSaveTimestamp(), 1700000000}));
        EXPECT_EQ(m_document.getUserData()["coins"], 1);

        (sync.*choose)();
        EXPECT_EQ(m_document.getUserData()["coins"], coins);
        EXPECT_EQ(m_pulls, pulls);
        EXPECT_EQ(m_sent.size(), pushes ? 3u : 2u);
        if (pushes) {
            EXPECT_EQ(m_sent.back(), "last pushData");
            EXPECT_EQ(jsonOf(m_calls.back().getParams()["data"].asString())["coins"], 1);
            EXPECT_EQ(m_calls.back().getParams()["Vl"], 6);
        }
        // The push that the player chose does not keep the synchronisation queued, unlike one that
        // the service asked for.
        EXPECT_FALSE(sync.getIsQueued());
        EXPECT_EQ(sync.getIsInConflict(), staysInConflict);

        // Even a conflict that stays is weighed again against the service's copy as it is now.
        m_unanswered.clear();
        sync.synchronize();
        // The question count stays at 1: the earlier pull is not reused, and the new check has to
        // be answered first.
        EXPECT_EQ(m_questions.size(), 1u);
        EXPECT_THAT(m_unanswered, testing::SizeIs(1));
        EXPECT_EQ(m_unanswered.front().getMethod(), "checkSaveStatus");
        m_unanswered.clear();
    }
}

TEST_F(CloudSynchronization, TheDevicesCopyIsDatedByItsLatestProgress) {
    m_document.markProgress();
    m_document.save();
    const std::uint32_t played = m_document.getLastSaveTimestamp();
    // Moves the clock on, so that the next save is dated later than the progress; the question
    // must still show the earlier date.
    runSeconds(90);
    // The bookkeeping of a start.
    m_document.save();
    ASSERT_GT(m_document.getLastSaveTimestamp(), played);

    m_sync.synchronize();
    answer(R"("CONFLICT")");
    answer(R"({"UI": 8, "V": 9, "data": {"coins": 50, "timestamp": 1700000000}})");
    EXPECT_THAT(m_questions, ElementsAre(Question{played, 1700000000}));
}

TEST_F(CloudSynchronization, APushReplyKeepsSavesMadeMeanwhileAheadOfTheService) {
    m_sync.doPush();
    // The push left with version 6, and these two saves raise the document to 8. The reply's 10
    // plus those 2 steps gives 12, so that changes the push did not carry still count as newer
    // than the service's copy.
    m_document.save();
    m_document.save();
    answer(R"({"UI": 3, "V": 10})");
    EXPECT_EQ(m_document.getCloudUniqueID(), 3);
    EXPECT_EQ(m_document.getCloudVersion(), 12);

    m_sync.synchronize();
    answer(R"("PUSH")");
    // Here the ID comes as text and the version is below the local 12. The document stays at 12,
    // and the synchronisation ends all the same.
    answer(R"({"UI": "3", "V": 11})");
    EXPECT_EQ(m_document.getCloudVersion(), 12);
    EXPECT_FALSE(m_sync.getIsQueued());
}

TEST_F(CloudSynchronization, AMalformedPullOrARefusedStepEndsTheSynchronisation) {
    // In turn: a save that is no object, a missing version, and results that are no object. Each
    // follows a valid copy that was adopted, whose ID 8 must remain.
    for (const char* results : {R"({"data": [], "UI": 8, "V": 9})", R"({"data": {}, "UI": 8})", "[]"}) {
        SCOPED_TRACE(results);
        provokeConflict();
        m_sync.useDistantData();
        m_sync.synchronize();
        answer(R"("CONFLICT")");
        answer(results);
        EXPECT_FALSE(m_sync.getIsQueued());
        EXPECT_FALSE(m_sync.getIsInConflict());
        EXPECT_EQ(m_document.getCloudUniqueID(), 8);
    }

    for (const char* refused : {"checkSaveStatus", "pushData", "pullData"}) {
        SCOPED_TRACE(refused);
        provokeConflict();
        m_sync.finalize();
        // The question is closed but the conflict stands. A refused pull clears it, while a
        // refused check or push does not.
        m_sync.stopWaitingFor({refused, Json::objectValue});
        EXPECT_EQ(m_sync.getIsInConflict(), std::string(refused) != "pullData");
        m_sync.useLocalData();
        m_sync.synchronize();
        EXPECT_TRUE(m_sync.getIsQueued());
        m_sync.stopWaitingFor({refused, Json::objectValue});
        EXPECT_FALSE(m_sync.getIsQueued());
        // Calls left here would take the answers that the next provokeConflict() means for its
        // own.
        m_unanswered.clear();
    }
}

TEST_F(CloudSynchronization, LeavingTheIdentityWithdrawsTheQuestionAndForgetsThePull) {
    provokeConflict();
    m_sync.abandon();
    EXPECT_THAT(m_withdrawals, ElementsAre(&m_sync));
    EXPECT_FALSE(m_sync.getIsInConflict());
    EXPECT_FALSE(m_sync.getIsQueued());
    EXPECT_EQ(m_sync.getLastPulledResults(), Json::Value(Json::objectValue));

    // The pulled copy is forgotten, so an answer that comes too late finds nothing to adopt: the
    // coins stay at 1 and the game hears of no pull.
    m_sync.useDistantData();
    EXPECT_EQ(m_document.getUserData()["coins"], 1);
    EXPECT_EQ(m_pulls, 0);
}

TEST_F(CloudSynchronization, APresenterShowsItsOwnSourcesQuestionOnceAndTakesItDown) {
    QVCloudSynchronization other(*this, "7");
    QVCloudConflictPresenter presenter(m_sync);
    const auto popups = [this] {
        return std::ranges::count_if(scene().getChildren(), [](const auto& node) {
            return dynamic_cast<QVCloudConflictPopup*>(node.get()) && node->getZOrder() == 5000000;
        });
    };

    // This question comes while showing is off. Turning it on does not bring the question up by
    // itself; it has to be asked again, and asking twice still gives one popup.
    provokeConflict();
    EXPECT_EQ(popups(), 0);
    presenter.setCanShow(true);
    other.askThePlayer();
    EXPECT_EQ(popups(), 0);
    m_sync.askThePlayer();
    m_sync.askThePlayer();
    EXPECT_EQ(popups(), 1);

    other.abandon();
    EXPECT_EQ(popups(), 1);
    presenter.setCanShow(false);
    m_sync.abandon();
    EXPECT_EQ(popups(), 0);
}

}  // namespace
}  // namespace qv
