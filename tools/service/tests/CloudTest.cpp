/*
 * Drives the protocol through forms signed as a client would sign them, and checks the error
 * codes, the batches, the inboxes and the rules for conflicts. The fixture's helpers chain:
 * logIn() gives a token, and call() adds it to a form, signs the form and sends it. The last test
 * leaves the protocol out and asks an Account directly.
 */
#include "framework/src/data/Json.h"
#include "framework/src/utils/Sha1.h"
#include "framework/tests/support/FrameworkTest.h"
#include "tools/service/src/Account.h"
#include "tools/service/src/Cloud.h"

namespace service {
namespace {

using qv::json::objectOf;

class CloudProtocol : public qv::FrameworkTest {
protected:
    // Follows isSigned(): the stamp comes first, then the secret. The form is taken by value, so
    // the caller's own stays unsigned.
    static Json::Value sign(Json::Value form, const std::string& secret = "secret") {
        form["t"] = "42";
        form["h"] = qv::sha1Hex("42" + secret);
        return form;
    }

    Json::Value logIn(const char* identity) {
        return m_cloud.authenticate(sign(objectOf({{"key", "key"}, {"nid", identity}})))["token"];
    }

    Json::Value call(const Json::Value& token, Json::Value form) {
        form["token"] = token;
        return m_cloud.call(sign(form));
    }

    // The folder comes from the base class, which is built before this member. The key and the
    // secret must match the defaults used in the helpers above.
    Cloud m_cloud{m_folder, "key", "secret"};
};

TEST_F(CloudProtocol, ChecksTheKeyTheSignatureAndTheToken) {
    const Json::Value login = objectOf({{"key", "key"}, {"nid", "robin"}});
    EXPECT_EQ(m_cloud.authenticate(sign(login, "guess"))["code"], Cloud::kErrorInvalidSignature);
    EXPECT_EQ(m_cloud.authenticate(sign(objectOf({{"key", "guess"}, {"nid", "robin"}})))["code"],
              Cloud::kErrorInvalidKey);

    const Json::Value config = objectOf({{"method", "getConfig"}, {"token", logIn("robin")}});
    EXPECT_FALSE(m_cloud.call(sign(config)).isMember("error"));
    // sign() worked on a copy, so config still has no signature and is refused before its valid
    // token is looked at.
    EXPECT_EQ(m_cloud.call(config)["code"], Cloud::kErrorInvalidSignature);
    // call() replaces the valid token with "guess", and 9 is the code for an invalid token.
    EXPECT_EQ(call("guess", config)["code"], 9);
}

TEST_F(CloudProtocol, EachCallOfABatchGetsItsOwnAnswer) {
    const Json::Value reply = call(logIn("robin"), objectOf({{"method", "batch"}, {"batch", R"([
        {"method": "checkSaveStatus", "params": {"UIl": 0, "Vl": 3}}, 5, {"method": "fly"},
        {"method": "checkSaveStatus", "params": {"UIl": "x", "Vl": 3}},
        {"method": "pushData", "params": {"data": "[]", "Vl": 3}},
        {"method": "setInbox", "params": {"zpid": "../outside", "data": ""}},
        {"method": "getFriends", "params": {"accessToken": ""}}])"}}));
    std::vector<int> codes;
    for (const Json::Value& result : reply["results"]) codes.push_back(result["code"].asInt());
    // In order: a success has no code, which reads as 0; the bare 5 names no method; "fly" is
    // unknown; the "x", the array sent as a save and the zpid with dots and a slash are all
    // refused as missing arguments; the empty access token comes last.
    EXPECT_EQ(codes, (std::vector{0, 6, 7, 8, 8, 8, 10}));
    // Nobody has pushed to this account yet, so even version 3 without a copy id is told to push.
    EXPECT_EQ(reply["results"][0]["results"], "PUSH");
}

TEST_F(CloudProtocol, AnInboxBelongsToItsRecipient) {
    const Json::Value robin = logIn("robin");
    const Json::Value jay = logIn("jay");
    const Json::Value getInbox = objectOf({{"method", "getInbox"}});
    call(robin, objectOf({{"method", "setInbox"}, {"zpid", Account::zpidOf("jay")}, {"data", "hello"}}));
    EXPECT_EQ(call(robin, getInbox)["results"].size(), 0u);
    EXPECT_EQ(call(jay, getInbox)["results"][0]["data"], "hello");
    // The index is sent as text, as in a real single form, so this also covers the parsing of
    // digits.
    call(jay, objectOf({{"method", "deleteInbox"}, {"index", "0"}}));
    EXPECT_EQ(call(jay, getInbox)["results"].size(), 0u);
}

TEST_F(CloudProtocol, NeverHasAnUnseenSaveOverwritten) {
    // Nothing is stored here; both pushes live in memory only. The ids are drawn by chance, so
    // they are read back after each push.
    Account account(m_folder, "robin");
    account.push(Json::objectValue, 5);
    const int earlier = account.getCopy().id;
    account.push(Json::objectValue, 9);
    const int current = account.getCopy().id;

    // The history holds {earlier, 5} and {current, 9}. Only the current id with a higher version
    // may push, so {earlier, 99} is a conflict however high its version. {0, 0} has nothing to
    // lose and pulls, while {0, 1} has progress that was never pushed. Drawn ids start at 1, so -7
    // stands for one from elsewhere.
    const struct {
        Account::Copy device;
        const char* word;
    } cases[] = {
        {{current, 9}, "SYNC"}, {{current, 10}, "PUSH"},    {{current, 8}, "CONFLICT"},
        {{earlier, 5}, "PULL"}, {{earlier, 6}, "CONFLICT"}, {{earlier, 99}, "CONFLICT"},
        {{0, 0}, "PULL"},       {{0, 1}, "CONFLICT"},       {{-7, 9}, "CONFLICT"},
    };
    // compare() answers a C string, so the texts must be compared and not the pointers. The
    // version is printed to tell the cases apart.
    for (const auto& [device, word] : cases) EXPECT_STREQ(account.compare(device), word) << device.version;
}

}  // namespace
}  // namespace service
