/*
 * Wraps a form group in a view: the group is made first, given to the base as its body and kept
 * here too, so that rows and children can be passed on to it. While the base constructor runs,
 * virtual calls still reach View's own addChild, so what it adds lands in the view and not in the
 * group.
 */
#include "vuzadureza/tavrin/rummi/FormView.h"

#include "vuzadureza/tavrin/rummi/Rummi.h"

namespace vuzadureza::tavrin::rummi {

using util::zarvogui::Widget;

namespace {

std::shared_ptr<FormGroup> makeGroup(ScreenSize aScreen)
{
    auto group = std::make_shared<FormGroup>();
    // With a unit of 20, the side padding before pixelSize is 1.5 * 20 = 30, or 0.3 * 20 = 6 on a
    // small screen.
    const double side = aScreen == ScreenSize::SMALL ? FormView::SMALL_SIDE_PADDING : FormView::SIDE_PADDING;
    group->setHorizontalPadding(Widget::pixelSize(side * Widget::unit()));
    group->setPaddingBottom(Widget::pixelSize(FormView::BOTTOM_PADDING * Widget::unit()));
    group->setRowGap(Widget::pixelSize(FormView::ROW_GAP * Widget::unit()));
    return group;
}

} // namespace

FormView::FormView(const std::string& aTitle, bool aScrolling, double aTitleMargin, ScreenSize aScreen)
    : FormView(aTitle, aScrolling, aTitleMargin, makeGroup(aScreen))
{
}

// The base receives a copy of aGroup before the pointer is moved into mGroup, as bases are
// initialised ahead of members.
FormView::FormView(const std::string& aTitle, bool aScrolling, double aTitleMargin,
                   std::shared_ptr<FormGroup> aGroup)
    : View(aTitle, aScrolling ? Scrolling::YES : Scrolling::NO, aGroup, aTitleMargin), mGroup(std::move(aGroup))
{
    mConstructing = false;
}

FormView::~FormView() = default;

// Evaluated as a default argument when a form is made, so an existing form keeps the padding it
// started with.
ScreenSize FormView::currentScreenSize()
{
    const Rummi* rummi = Rummi::instance();
    return rummi != nullptr && rummi->smallScreen() ? ScreenSize::SMALL : ScreenSize::NORMAL;
}

platform::Node& FormView::addChild(std::shared_ptr<platform::Node> aChild)
{
    if (mConstructing)
    {
        return View::addChild(std::move(aChild));
    }
    return mGroup->addChild(std::move(aChild));
}

} // namespace vuzadureza::tavrin::rummi
