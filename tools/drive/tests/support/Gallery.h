#pragma once

#include <string>
#include <vector>

#include "engine/src/scene/Application.h"

namespace drive {

/// An application whose one scene, read from gallery.xml, holds every kind of node. Its "Leave" button ends it.
class GalleryApplication : public engine::Application {
public:
    /// Every press, tapped row and finished swipe is added to `events`, and shown at the top of the view.
    explicit GalleryApplication(std::vector<std::string>& events) : m_events(events) {}

    bool onLaunch() override;

private:
    std::vector<std::string>& m_events;
};

}  // namespace drive
