/*
 * Feeds short layout texts through a real file and the reader, then checks the nodes, bindings and
 * log lines that come out. The View class stands for a game's own root: it binds members and
 * selectors by name, and the fixture registers its loader so that a layout can ask for it by
 * class.
 */
#include "engine/src/layout/LayoutBinding.h"
#include "engine/src/layout/LayoutReader.h"
#include "engine/src/scene/Layer.h"
#include "engine/src/widgets/Label.h"
#include "engine/tests/support/EngineTest.h"

namespace engine {
namespace {

struct View : Layer, LayoutBinding {
    View() {
        bindMember("pTitle", pTitle);
        bindMember("pBox", pBox);
        // The same name is bound for menus and for controls, and the two must stay apart.
        bindMenuSelector("go", [this](Node*) { presses += "menu "; });
        bindControlSelector("go", [this](Node*) { presses += "button "; });
    }

    Ref<Label> pTitle;
    Ref<Node> pBox;
    std::string presses;
};

class Layouts : public EngineTest {
protected:
    View* read(const std::string& children, Object* owner = nullptr) {
        // The cast gives null when the root that was read is no View.
        return dynamic_cast<View*>(readFile("<Layer class='View'>" + children + "</Layer>", owner));
    }

    Node* readFile(const std::string& xml, Object* owner = nullptr) {
        LoaderLibrary library;
        library.registerLoader("View", LoaderOf<View, LayerLoader>::loader());
        return LayoutReader(library).read(writeFile("layout.xml", xml), owner);
    }
};

TEST_F(Layouts, ADesignPixelKeepsItsSizeInsideAScaledNode) {
    LayoutReader::setPixelScale(0.25f);
    LayoutReader::setResolutionScale(2);
    const View* view = read(R"(<Panel size="400,200" anchor="0,0" position="50%,100%-200">
                                 <Node member="pBox" position="100%-100,50%" size="100,40"/>
                               </Panel>)");
    // A design pixel is 0.25 * 2 = 0.5 units. The panel starts at 480, 640 - 100 = 540 and is 200
    // by 100, so the box lies 200 - 50 = 150 and 50 further in, at 630, 590.
    EXPECT_EQ(view->pBox->getBoundsInView(), (Rect{{630, 590}, {50, 20}}));
    EXPECT_TRUE(m_errorLines.empty());
}

TEST_F(Layouts, SelectorsAnswerRealTouches) {
    View* view = read(R"(<Menu><MenuItem size="80,80" position="100,100" selector="go"/></Menu>
                         <Button size="80,80" position="300,100" selector="go"/>)");
    scene().addChild(view);
    tap({100, 100});
    tap({300, 100});
    EXPECT_EQ(view->presses, "menu button ");
}

TEST_F(Layouts, MembersGoToTheRootOrTheOwnerAndMustBeOfTheRightClass) {
    auto* owner = make<View>();
    const View* view =
        read(R"(<Node member="pTitle"/><Label member="pTitle" target="owner"/><Node member="pBox"/>)", owner);
    EXPECT_FALSE(view->pTitle);
    EXPECT_TRUE(view->pBox);
    EXPECT_TRUE(owner->pTitle);
    // The one complaint is for the plain Node offered to pTitle, which holds a Label.
    EXPECT_EQ(countLogLines("function:onAssignLayoutMember"), 1);
}

TEST_F(Layouts, EachFaultInAFileCostsOneLogLineThatNamesIt) {
    for (const char* xml : {"<Layer", "<Unknown/>", "<Node position='1;2'/>", "<Node color='#12'/>",
                            "<Node visible='no'/>", "<MenuItem selector='go'/>", "<Node member='pBox'/>"}) {
        // Emptied for each text, so that the count is of this file alone.
        m_logLines.clear();
        readFile(xml);
        EXPECT_EQ(countLogLines("layout.xml"), 1) << xml;
    }
}

}  // namespace
}  // namespace engine
