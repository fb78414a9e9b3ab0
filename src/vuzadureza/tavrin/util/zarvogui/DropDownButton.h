#pragma once

#include "vuzadureza/tavrin/util/zarvogui/Button.h"
#include "vuzadureza/tavrin/util/zarvogui/Callback.h"
#include "vuzadureza/tavrin/util/zarvogui/ListBox.h"
#include "vuzadureza/tavrin/util/zarvogui/Popup.h"

#include <memory>
#include <string>
#include <vector>

namespace vuzadureza::tavrin::util::zarvogui
{

// A button that opens a list with check marks in a popup beside itself; choosing an item closes the popup,
// and the button can show the chosen item as its label. Its own click always opens the list.
class DropDownButton : public Button
{
  public:
    explicit DropDownButton(std::string aLabel = {});
    ~DropDownButton() override;

    const std::vector<ListItem>& items() const { return mList->items(); }
    void setItems(std::vector<ListItem> aItems);
    int selectedIndex() const { return mList->selectedIndex(); }
    void setSelectedIndex(int aIndex);
    bool labelFollowsSelection() const { return mLabelFollowsSelection; }
    void setLabelFollowsSelection(bool aFollows);
    Popup::Side popupSide() const { return mPopupSide; }
    void setPopupSide(Popup::Side aSide) { mPopupSide = aSide; }
    const Callback<DropDownButton>& onChange() const { return mOnChange; }
    void setOnChange(Callback<DropDownButton> aCallback) { mOnChange = std::move(aCallback); }
    // Ignored: the click opens the list.
    void setOnClick(Callback<ButtonBase>) override {}

    ListBox& list() { return *mList; }
    const std::shared_ptr<Popup>& popup() const { return mPopup; }

  protected:
    void click() override;

  private:
    void showSelectionAsLabel();

    std::shared_ptr<ListBox> mList;
    std::shared_ptr<Popup> mPopup;
    bool mLabelFollowsSelection = false;
    Popup::Side mPopupSide = Popup::NONE;
    Callback<DropDownButton> mOnChange;
};

} // namespace vuzadureza::tavrin::util::zarvogui
