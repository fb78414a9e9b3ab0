#include "vuzadureza/tavrin/util/zarvogui/DropDownButton.h"

namespace vuzadureza::tavrin::util::zarvogui
{

DropDownButton::DropDownButton(std::string aLabel)
    : Button(std::move(aLabel)), mList(std::make_shared<ListBox>())
{
    mList->setCheckMarks(true);
    mList->setBorder(false);
    // The item click comes first: the popup is closed when the label changes and onChange runs.
    mList->setOnItemClick(
        [this]
        {
            if (mPopup)
            {
                mPopup->close();
            }
        });
    mList->setOnChange(
        [this]
        {
            showSelectionAsLabel();
            invokeCallback(mOnChange);
        });
}

DropDownButton::~DropDownButton() = default;

void DropDownButton::setItems(std::vector<ListItem> aItems)
{
    mList->setItems(std::move(aItems));
    showSelectionAsLabel();
}

void DropDownButton::setSelectedIndex(int aIndex)
{
    if (aIndex != mList->selectedIndex())
    {
        mList->setSelectedIndex(aIndex);
        showSelectionAsLabel();
    }
}

void DropDownButton::setLabelFollowsSelection(bool aFollows)
{
    mLabelFollowsSelection = aFollows;
    showSelectionAsLabel();
}

void DropDownButton::showSelectionAsLabel()
{
    const ListItem* item = mList->selectedItem();
    if (!mLabelFollowsSelection || item == nullptr)
    {
        return;
    }
    // A display object cannot stand in the list's row and on the button at once: only texts follow.
    const RowLabel label = defaultRowLabel(*item);
    if (const auto* text = std::get_if<std::string>(&label))
    {
        setLabel(*text);
    }
}

void DropDownButton::click()
{
    mPopup = std::make_shared<Popup>(mList);
    mPopup->showBeside(*this, mPopupSide);
}

} // namespace vuzadureza::tavrin::util::zarvogui
