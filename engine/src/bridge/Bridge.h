#pragma once

#include <json/value.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

class Dictionary;

/// Carries JSON messages from the game to the host's services, and their answers back a frame later. Main thread only.
///
/// Going out, numbers become JSON numbers. Coming back, booleans are `Bool`s, numbers are `String`s and a null is the
/// empty `String`.
class Bridge {
public:
    /// The answer is lent for the call, and is null when the host's answer is not an object.
    using Callback = std::function<void(Dictionary* answer)>;
    /// The host's end of one target. It is called at once, and replies, if at all, through `answer`.
    using Target = std::function<void(const Json::Value& message)>;

    static Bridge& shared();

    /// A message for a target that the host lacks is dropped.
    void send(const std::string& target, const Dictionary* message);
    void send(const std::string& target, const Json::Value& message);
    /// Of the callbacks that share a name, the first one added gets the answers.
    void addCallback(std::string group, std::string name, Callback callback);
    void removeCallbacks(const std::string& group);
    /// Hands `answer` to a callback exactly as if the host had answered under that name.
    void dispatch(std::string name, const Dictionary* answer);

    /// Sets or replaces the host's end of a target; an empty function removes it.
    void setTarget(const std::string& name, Target target);
    bool hasTarget(const std::string& name) const { return m_targets.contains(name); }
    /// Queues the host's answer for the callback of that name. It is dropped if there is none by then.
    void answer(std::string name, Json::Value answer);

    /// Delivers the answers queued before this call. The frame step calls it once a frame.
    void deliverAnswers();
    /// For tests only, which share one process: drops the answers not delivered yet. The callbacks stay, as the
    /// services that added them live as long as the process.
    void dropAnswersForTests() { m_answers.clear(); }

private:
    struct Registration {
        std::string group;
        std::string name;
        Callback callback;
    };

    std::vector<Registration> m_callbacks;
    std::map<std::string, Target> m_targets;
    std::vector<std::pair<std::string, Json::Value>> m_answers;
};

}  // namespace engine
