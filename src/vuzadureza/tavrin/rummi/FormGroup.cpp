/*
 * Provides the building blocks of a form: header bands, styled labels and language texts. A header
 * becomes a row of the group at once, while a label is only handed back for the caller to place.
 * Texts come through one static pointer shared by all groups, which is not owned: the object
 * behind it must outlive its use here or be replaced first.
 */
#include "vuzadureza/tavrin/rummi/FormGroup.h"

#include "vuzadureza/tavrin/rummi/LanguageTexts.h"

namespace vuzadureza::tavrin::rummi {

using util::zarvogui::Label;
using util::zarvogui::Widget;

const LanguageTexts* FormGroup::sTexts = nullptr;

FormGroup::FormGroup() = default;

FormGroup::~FormGroup() = default;

const std::shared_ptr<util::zarvogui::ColumnRule>& FormGroup::fullRow()
{
    if (!mFullRow)
    {
        mFullRow = columns("-");
    }
    return mFullRow;
}

std::shared_ptr<Label> FormGroup::addHeader(const std::string& aText, double aPaddingTop)
{
    // The row has to be opened before the header is added at the end, because a child goes into
    // the last row.
    row(fullRow(), aPaddingTop, 0, util::zarvogui::GridRow::Clear::YES);
    Label::Style style;
    style.color = 0xFFFFFF;
    style.weight = Label::Weight::BOLD;
    style.sizeFactor = HEADER_SIZE;
    style.align = platform::TextAlign::CENTER;
    auto header = std::make_shared<Label>(aText, style);
    const double inner = Widget::pixelSize(Widget::unit() / 4);
    header->setPaddingTop(inner);
    header->setPaddingBottom(inner);
    header->setBackgroundColor(static_cast<int>(HEADER_COLOR));
    addChild(header);
    return header;
}

std::shared_ptr<Label> FormGroup::label(const std::string& aText, double aIndent, bool aBold, bool aItalic,
                                        bool aUnderline, int aColor, double aSizeFactor) const
{
    Label::Style style;
    style.color = aColor;
    style.weight = aBold ? Label::Weight::BOLD : Label::Weight::REGULAR;
    style.italic = aItalic;
    style.underline = aUnderline;
    style.sizeFactor = aSizeFactor;
    auto made = std::make_shared<Label>(aText, style);
    // A negative indent acts like 0: the label keeps the left padding it was made with.
    if (aIndent > 0)
    {
        made->setPaddingLeft(aIndent);
    }
    return made;
}

std::string FormGroup::text(std::string_view aId, const std::vector<std::string>& aArguments)
{
    // With no texts installed, fieldLabel still appends its colon and so yields ":".
    return sTexts != nullptr ? sTexts->format(aId, aArguments) : std::string();
}

void FormGroup::cacheChildren(bool aCache)
{
    // Reaches only the children present now; one added later keeps its own setting until the next
    // call.
    for (std::size_t i = 0; i < numChildren(); ++i)
    {
        childAt(i)->setCacheAsBitmap(aCache);
    }
}

} // namespace vuzadureza::tavrin::rummi
