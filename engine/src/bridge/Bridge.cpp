/*
 * Passes messages between the game and its host. Messages to the host reach a named target at
 * once, as JSON. Answers wait in a queue until `deliverAnswers` turns them into engine objects and
 * calls the callback registered under their name, so callbacks run only at that point.
 */
#include "engine/src/bridge/Bridge.h"

#include <json/writer.h>

#include <algorithm>
#include <charconv>

#include "engine/src/core/Log.h"
#include "engine/src/core/Values.h"

namespace engine {
namespace {

// A null object, or one of a type not handled here, becomes JSON null, also inside arrays and
// dictionaries.
Json::Value toJson(const Object* object) {
    if (const auto* text = dynamic_cast<const String*>(object)) return text->getValue();
    if (const auto* flag = dynamic_cast<const Bool*>(object)) return flag->getValue();
    if (const auto* number = dynamic_cast<const Number*>(object)) {
        return number->isInteger() ? Json::Value(number->toInteger()) : Json::Value(number->toDouble());
    }
    Json::Value json;
    if (const auto* array = dynamic_cast<const Array*>(object)) {
        json = Json::arrayValue;
        for (const auto& element : *array) json.append(toJson(element));
    } else if (const auto* dictionary = dynamic_cast<const Dictionary*>(object)) {
        json = Json::objectValue;
        for (const auto& [key, value] : *dictionary) json[key] = toJson(value);
    }
    return json;
}

/// The shortest text that reads back as the same number: 0.99 stays "0.99".
std::string toText(double number) {
    char digits[32];
    return {digits, std::to_chars(std::begin(digits), std::end(digits), number).ptr};
}

// Not the reverse of `toJson`: numbers become strings, so 7 arrives as "7", and null arrives as an
// empty string.
Ref<Object> toObject(const Json::Value& json) {
    if (json.isObject()) {
        const auto dictionary = makeRef<Dictionary>();
        for (const std::string& key : json.getMemberNames()) dictionary->set(key, toObject(json[key]));
        return dictionary;
    }
    if (json.isArray()) {
        const auto array = makeRef<Array>();
        for (const Json::Value& element : json) array->add(toObject(element));
        return array;
    }
    if (json.isBool()) return makeRef<Bool>(json.asBool());
    return makeRef<String>(json.type() == Json::realValue ? toText(json.asDouble()) : json.asString());
}

}  // namespace

Bridge& Bridge::shared() {
    // Never destroyed: singletons remove their callbacks while the process exits.
    static Bridge& bridge = *new Bridge;
    return bridge;
}

void Bridge::send(const std::string& target, const Dictionary* message) {
    send(target, toJson(message));
}

void Bridge::send(const std::string& target, const Json::Value& message) {
    const auto found = m_targets.find(target);
    if (found == m_targets.end()) {
        logDebug("Bridge: the host has no target \"%s\"", target.c_str());
        return;
    }
    const Target receive = found->second;  // A copy, because it may replace itself.
    receive(message);
}

void Bridge::addCallback(std::string group, std::string name, Callback callback) {
    m_callbacks.push_back({std::move(group), std::move(name), std::move(callback)});
}

// Answers already queued stay there; if no other callback has their name at delivery, they are
// logged and dropped.
void Bridge::removeCallbacks(const std::string& group) {
    std::erase_if(m_callbacks, [&](const Registration& registration) { return registration.group == group; });
}

void Bridge::dispatch(std::string name, const Dictionary* dictionary) {
    // The dictionary is converted right away, so changes made to it before the delivery do not
    // show.
    answer(std::move(name), toJson(dictionary));
}

void Bridge::setTarget(const std::string& name, Target target) {
    // An empty function removes the target.
    if (target) {
        m_targets[name] = std::move(target);
    } else {
        m_targets.erase(name);
    }
}

void Bridge::answer(std::string name, Json::Value answer) {
    m_answers.emplace_back(std::move(name), std::move(answer));
}

void Bridge::deliverAnswers() {
    // The queue is emptied before the loop, so an answer that a callback adds waits for the next
    // delivery and does not disturb the iteration.
    for (const auto& [name, json] : std::exchange(m_answers, {})) {
        // The first callback registered under the name gets the answer; later ones with the same
        // name do not.
        const auto found = std::ranges::find(m_callbacks, name, &Registration::name);
        if (found == m_callbacks.end()) {
            logDebug("Bridge: nobody waits for the answer \"%s\"", name.c_str());
            continue;
        }
        const Callback callback = found->callback;  // A copy, because it may remove its own group.
        // An answer that is not a JSON object reaches the callback as null. The reference made
        // here ends with the call, so a callback that keeps the dictionary must hold its own.
        callback(dynamic_cast<Dictionary*>(toObject(json).get()));
    }
}

}  // namespace engine
