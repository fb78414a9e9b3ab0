#pragma once

// The panels that pop up over the game, run on a headless stage under a manual
// clock: the toolkit's colours and fonts as the application sets them, the
// embedded language files behind a service that records every id looked up,
// the dialogs' pictures from the asset folder, helpers that find controls in
// the display tree, press them and write PNG snapshots to
// build/test-output/dialogs/.

#include "PanelStage.h"
#include "vuzadureza/tavrin/util/zarvogui/Button.h"
#include "vuzadureza/tavrin/util/zarvogui/Label.h"
#include "vuzadureza/tavrin/util/zarvogui/Popup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vuzadureza::tavrin::rummi::testing {

class DialogStage : public StageTexts, public PanelStage
{
public:
    static constexpr int WIDTH = 1280;
    static constexpr int HEIGHT = 720;

    DialogStage()
        : PanelStage(strings, {.width = WIDTH,
                               .height = HEIGHT,
                               .snapshotFolder = "dialogs",
                               .icons = [](const std::string& aName) {
                                   return aName == "rummi" ? assetPicture("rummi.png")
                                                           : assetPicture("media/" + aName + ".png");
                               }})
    {
    }

    // The popups on the root's stack.
    std::size_t popups() const { return stage().sharedRoot()->popups().size(); }

    // The texts of the labels below aNode, in tree order; button captions are found as their buttons.
    static std::vector<std::string> texts(platform::Node& aNode)
    {
        std::vector<std::string> shown;
        for (const auto* label : findAll<util::zarvogui::Label>(aNode))
        {
            if (dynamic_cast<const util::zarvogui::Button*>(label->parent()) == nullptr)
            {
                shown.push_back(label->text());
            }
        }
        return shown;
    }

    // How the player answers a dialog: Escape, or a press on its button.
    enum class Answer
    {
        ESCAPE,
        BUTTON
    };
    void answer(Answer aAnswer, const platform::Node& aButton)
    {
        if (aAnswer == Answer::ESCAPE)
        {
            escape();
        }
        else
        {
            click(aButton);
        }
    }
    static const char* name(Answer aAnswer) { return aAnswer == Answer::ESCAPE ? "escape" : "button"; }

    // Frame (just inside the popup's edge) and background (just inside the frame) of a popup.
    std::uint32_t frameColour(const util::zarvogui::Popup& aPopup)
    {
        const platform::Rectangle area = aPopup.bounds(headless().stage());
        return colourAt(area.x + 1, area.y + area.height / 2);
    }
    std::uint32_t backgroundColour(const util::zarvogui::Popup& aPopup)
    {
        const platform::Rectangle area = aPopup.bounds(headless().stage());
        return colourAt(area.x + util::zarvogui::Popup::borderSize() + 2, area.y + area.height -
                        util::zarvogui::Popup::borderSize() - 2);
    }
};

} // namespace vuzadureza::tavrin::rummi::testing
