#pragma once

#include "vuzadureza/tavrin/rummi/FormGroup.h"
#include "vuzadureza/tavrin/util/zarvogui/View.h"

#include <memory>
#include <string>

namespace vuzadureza::tavrin::rummi {

// The side padding a form takes depends on whether the game runs on a small screen.
enum class ScreenSize
{
    NORMAL,
    SMALL
};

// A screen of the view stack with a title bar and a body that is one FormGroup
// (scrolling unless asked otherwise). Subclasses build their rows in the view's
// build steps; once the view is constructed, children go into the group's last row.
class FormView : public util::zarvogui::View
{
public:
    static constexpr double SMALL_SIDE_PADDING = 0.3;
    static constexpr double SIDE_PADDING = 1.5;
    static constexpr double BOTTOM_PADDING = 1;
    static constexpr double ROW_GAP = 0.2;

    // aTitleMargin moves the title bar down (the notch margin when safe margins
    // are on). The screen size defaults to the running application's.
    explicit FormView(const std::string& aTitle, bool aScrolling = true, double aTitleMargin = 0,
                      ScreenSize aScreen = currentScreenSize());
    ~FormView() override;

    // The running application's screen size (NORMAL without one).
    static ScreenSize currentScreenSize();

    platform::Node& addChild(std::shared_ptr<platform::Node> aChild) override;

    std::shared_ptr<util::zarvogui::ColumnRule> columns(std::string_view aSpec) const { return mGroup->columns(aSpec); }
    int row(std::shared_ptr<util::zarvogui::ColumnRule> aRule, double aPaddingTop = -1, double aMinHeight = 0,
            util::zarvogui::GridRow::Clear aClear = util::zarvogui::GridRow::Clear::NO)
    {
        return mGroup->row(std::move(aRule), aPaddingTop, aMinHeight, aClear);
    }
    const std::shared_ptr<util::zarvogui::ColumnRule>& fullRow() { return mGroup->fullRow(); }
    std::shared_ptr<util::zarvogui::Label> addHeader(const std::string& aText, double aPaddingTop = -1)
    {
        return mGroup->addHeader(aText, aPaddingTop);
    }
    std::shared_ptr<util::zarvogui::Label> label(const std::string& aText, double aIndent = 0, bool aBold = false,
                                                 bool aItalic = false, bool aUnderline = false, int aColor = -1,
                                                 double aSizeFactor = 1) const
    {
        return mGroup->label(aText, aIndent, aBold, aItalic, aUnderline, aColor, aSizeFactor);
    }
    template <typename... Rest> static std::string s(std::string_view aId, const Rest&... aRest)
    {
        return FormGroup::s(aId, aRest...);
    }
    template <typename... Rest> static std::string fieldLabel(std::string_view aId, const Rest&... aRest)
    {
        return FormGroup::fieldLabel(aId, aRest...);
    }

    // The body (public for tests and the screens that look into it).
    FormGroup& group() const { return *mGroup; }

private:
    FormView(const std::string& aTitle, bool aScrolling, double aTitleMargin, std::shared_ptr<FormGroup> aGroup);

    std::shared_ptr<FormGroup> mGroup;
    bool mConstructing = true;
};

} // namespace vuzadureza::tavrin::rummi
