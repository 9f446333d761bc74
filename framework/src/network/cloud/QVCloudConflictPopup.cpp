/*
 * Loads the popup's nodes from a layout file and turns each button press into one notification
 * followed by the popup's own removal. The constructor registers its bindings before it reads the
 * layout, because the reading looks up members and selectors by the names given there. Touch
 * handling is set up only once the layout is in place, with the buttons served ahead of the layer
 * that swallows the rest. Observers of the notifications settle the conflict; nothing here reads
 * or changes a save.
 */
#include "framework/src/network/cloud/QVCloudConflictPopup.h"

#include <algorithm>
#include <limits>

#include "engine/src/core/NotificationCenter.h"
#include "engine/src/files/Files.h"
#include "engine/src/layout/LayoutReader.h"
#include "framework/src/platform/QVDevice.h"
#include "framework/src/utils/Log.h"

namespace {

constexpr const char* kLayoutName = "CloudConflictPopup";
constexpr const char* kAssetFolder = "data/cloudconflictpopup";
// Smaller priorities are served first. The buttons must come before the popup, which would
// otherwise swallow the touches meant for them.
constexpr int kButtonPriority = std::numeric_limits<int>::min() + 1;
constexpr int kPopupPriority = kButtonPriority + 1;
/// Design pixels to a point of the 480 by 320 base.
constexpr float kDesignScale = 4;

struct PictureSet {
    float largestScreenScale;
    const char* folder;
    float pixelScale;
};

// Sorted by rising screen scale, as the binary search in readLayout requires. The infinite last
// entry guarantees that the search finds a set.
constexpr PictureSet kPictureSets[] = {
    {1.5f, "data/cloudconflictpopup/resources-small", 0.25f},
    {3, "data/cloudconflictpopup/resources-large", 0.5f},
    {std::numeric_limits<float>::infinity(), "data/cloudconflictpopup/resources-xlarge", 1},
};

}  // namespace

QVCloudConflictPopup::QVCloudConflictPopup() {
    bindMember("localDateLabel", m_localDateLabel);
    bindMember("distantDateLabel", m_distantDateLabel);
    bindMember("localSummaryLabel", m_localSummaryLabel);
    bindMember("distantSummaryLabel", m_distantSummaryLabel);
    bindMember("closeMenu", m_closeMenu);
    bindMember("useLocalButton", m_useLocalButton);
    bindMember("useDistantButton", m_useDistantButton);
    bindMenuSelector("closePopup", [this](Node*) { closePopup(); });
    bindControlSelector("useLocal", [this](Node*) { useLocal(); });
    bindControlSelector("useDistant", [this](Node*) { useDistant(); });

    Node* root = readLayout();
    if (!root) return;
    addChild(root, 1);

    for (Layer* button : std::initializer_list<Layer*>{m_useLocalButton, m_useDistantButton, m_closeMenu}) {
        // A layout that names no such button leaves its member null.
        if (button) button->setTouchPriority(kButtonPriority);
    }
    setTouchMode(engine::TouchMode::Swallowing);
    setTouchPriority(kPopupPriority);
    setTouchEnabled(true);
}

engine::Node* QVCloudConflictPopup::readLayout() {
    using engine::LayoutReader;
    const float screenScale = qv::QVDevice::getGLScale();
    // The first set whose limit is not below the screen's scale: 1.5 takes the small pictures, 2
    // and 3 the large ones, 4 the extra large ones.
    const PictureSet& set = *std::ranges::lower_bound(kPictureSets, screenScale, {}, &PictureSet::largestScreenScale);

    std::vector<std::string> searchPaths = engine::Files::shared().getSearchPaths();
    searchPaths.insert(searchPaths.end(), {kAssetFolder, set.folder});
    engine::Files::shared().setSearchPaths(std::move(searchPaths));

    // The reader's scales are shared by every layout, so they are kept here and put back after the
    // reading.
    const float resolutionScale = LayoutReader::getResolutionScale();
    const float pixelScale = LayoutReader::getPixelScale();
    // A screen scale of 3 takes the large set and gives 3 / (4 * 0.5) = 1.5; a scale of 2 takes
    // the same set and gives 1.
    LayoutReader::setResolutionScale(screenScale / (kDesignScale * set.pixelScale));
    LayoutReader::setPixelScale(set.pixelScale);

    engine::LoaderLibrary library;
    library.registerLoader(kLayoutName, QVCloudConflictPopupLoader::loader());
    Node* root = LayoutReader(library).read(kLayoutName, this);

    LayoutReader::setResolutionScale(resolutionScale);
    LayoutReader::setPixelScale(pixelScale);
    return root;
}

// Answers true whatever the base class answers, so a name without a binding counts as handled too.
bool QVCloudConflictPopup::onAssignLayoutMember(Object* target, const std::string& name, Node* node) {
    LayoutBinding::onAssignLayoutMember(target, name, node);
    return true;
}

bool QVCloudConflictPopup::onTouchBegan(const engine::Touch& touch) {
    return getBoundingBox().contains(toNodeSpace(touch.location));
}

void QVCloudConflictPopup::useLocal() {
    answer(kUseLocalDataNotification);
    qv::log("Using local version");
}

void QVCloudConflictPopup::useDistant() {
    answer(kUseDistantDataNotification);
    qv::log("Using distant version");
}

void QVCloudConflictPopup::closePopup() {
    answer(kCloseNotification);
}

// Removal comes last because the parent may hold the only reference to the popup. What callers do
// after this must not touch a member.
void QVCloudConflictPopup::answer(const char* notification) {
    engine::NotificationCenter::shared().post(notification);
    removeFromParent();
}
