#include "framework/src/platform/Settings.h"

#include <utility>

namespace qv {

const Settings& settings() {
    return editSettings();
}

void setSettings(Settings values) {
    editSettings() = std::move(values);
}

Settings& editSettings() {
    static Settings values;
    return values;
}

}  // namespace qv
