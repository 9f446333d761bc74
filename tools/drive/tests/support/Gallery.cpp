/*
 * Builds the small application that the driver's tests play: one scene read from a layout, whose
 * buttons, table and swipes report what was done to them. Launching prepares the resources, has
 * the reader make the layer, and starts that layer before the scene is shown. Each report goes
 * both to the test's list and to the status label, so a test can check it through either.
 */
#include "tools/drive/tests/support/Gallery.h"

#include "engine/src/files/Files.h"
#include "engine/src/layout/LayoutBinding.h"
#include "engine/src/layout/LayoutReader.h"
#include "engine/src/render/SpriteFrameCache.h"
#include "engine/src/scene/Scene.h"
#include "engine/src/scene/Stage.h"
#include "engine/src/widgets/Label.h"
#include "engine/src/widgets/SwipeTrail.h"
#include "engine/src/widgets/TableView.h"

using namespace engine;

namespace drive {
namespace {

class Gallery : public Layer, public LayoutBinding, public TableViewDataSource, public TableViewDelegate {
public:
    // Only binds names, which must match those in the layout. The label and the table are still
    // null here, so all work on them waits for `start`.
    Gallery() {
        bindMember("status", m_status);
        bindMember("table", m_table);
        for (const char* name : {"crown", "beans"}) bindMenuSelector(name, [this, name](Node*) { report(name); });
        bindControlSelector("leave", [this](Node*) {
            report("leave");
            Stage::shared().stopLoop();
        });
    }

    // Needs the members that reading the layout has set, and must come before any gesture, because
    // `report` writes through `m_events`. The data source is set before the reload, which asks it
    // for the rows.
    void start(std::vector<std::string>& events) {
        m_events = &events;
        m_table->setDataSource(this);
        m_table->setDelegate(this);
        m_table->reloadData();
        setTouchMode(TouchMode::Targeted);
        setTouchEnabled(true);
    }

    Size cellSizeForTable(TableView*) override { return kRowSize; }
    unsigned numberOfCellsInTableView(TableView*) override { return 20; }
    TableViewCell* tableCellAtIndex(TableView*, unsigned index) override {
        auto* label = make<Label>("row " + std::to_string(index), "Arial", 28);
        label->setColor(kBlack);
        label->setPosition(kRowSize.center());
        auto* cell = make<TableViewCell>();
        cell->addChild(label);
        return cell;
    }
    void tableCellTouched(TableView*, TableViewCell* cell) override {
        report("tapped row " + std::to_string(cell->getIndex()));
    }

    /// The right half of the view is for swiping.
    bool onTouchBegan(const Touch& touch) override {
        // The two methods below use the trail without a test, so they rely on a touch having been
        // accepted here first.
        if (touch.location.x < viewSize().center().x) return false;
        m_trail = make<SwipeTrail>("data/streak.png", 12, 25);
        m_trail->setColor({154, 98, 224});
        m_trail->setDrainInterval(0.05f);
        addChild(m_trail);
        return true;
    }
    void onTouchMoved(const Touch& touch) override { m_trail->push(touch.location); }
    void onTouchEnded(const Touch& touch) override {
        // The trail stays on view until it has drained; the next swipe makes a new one.
        m_trail->removeWhenDrained();
        // Rounded, so that the text reads "900,300", without the decimals that `to_string` gives a
        // float.
        report("swiped to " + std::to_string(std::lround(touch.location.x)) + "," +
               std::to_string(std::lround(touch.location.y)));
    }

private:
    static constexpr Size kRowSize = {150, 50};

    void report(const std::string& event) {
        m_events->push_back(event);
        m_status->setText(event);
    }

    // Belongs to the test, and must outlive this layer.
    std::vector<std::string>* m_events = nullptr;
    Ref<Label> m_status;
    Ref<TableView> m_table;
    Ref<SwipeTrail> m_trail;
};

}  // namespace

bool GalleryApplication::onLaunch() {
    // Comes first, as the atlas below is named without its folder.
    Files::shared().setSearchPaths({"exports/resources-large"});
    LayoutReader::setPixelScale(0.5f);
    SpriteFrameCache::shared().addAtlas("items_icons.plist");

    LoaderLibrary library;
    library.registerLoader("Gallery", LoaderOf<Gallery, LayerLoader>::loader());
    // Null both when nothing could be read and when the root is of another class; either way the
    // launch fails.
    auto* gallery = dynamic_cast<Gallery*>(LayoutReader(library).read(GALLERY_LAYOUT));
    if (!gallery) return false;
    gallery->start(m_events);

    auto* scene = make<Scene>();
    scene->addChild(gallery);
    Stage::shared().showScene(scene);
    return true;
}

}  // namespace drive
