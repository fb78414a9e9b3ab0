/*
 * Turns the offers of a meld into short strings, so that a test can compare a whole report with
 * one line of text. Each callback adds to both lists, which keeps tags[i] and offers[i] on the
 * same offer. Nothing empties the lists, so a test takes a new log for each meld and passes its
 * offers to join.
 */
#pragma once

// An inquirer for tests that writes every offer a meld makes as "kind face position".

#include "vuzadureza/tavrin/cards/CardId.h"
#include "vuzadureza/tavrin/meld/MeldInquirer.h"

#include <sstream>
#include <string>
#include <vector>

namespace vuzadureza::tavrin::meld::testing {

// Writes every offer as "kind face position".
class OfferLog : public MeldInquirer
{
public:
    std::vector<std::string> offers;
    // The meld tag of each offer.
    std::vector<const cards::CardId*> tags;

    void offerBelow(int aSuit, int aValue, const cards::CardId* aTag, double aPosition, int aCount) override
    {
        tags.push_back(aTag);
        add("below", aSuit, aValue, aPosition, " x" + std::to_string(aCount));
    }
    void offerAbove(int aSuit, int aValue, const cards::CardId* aTag, double aPosition, int aCount) override
    {
        tags.push_back(aTag);
        add("above", aSuit, aValue, aPosition, " x" + std::to_string(aCount));
    }
    void offerInsert(int aSuit, int aValue, const cards::CardId* aTag, double aPosition) override
    {
        tags.push_back(aTag);
        add("insert", aSuit, aValue, aPosition, "");
    }
    void offerJokerSwap(int aSuit, int aValue, const cards::CardId* aTag, double aPosition) override
    {
        tags.push_back(aTag);
        add("swap", aSuit, aValue, aPosition, "");
    }

private:
    void add(const char* aKind, int aSuit, int aValue, double aPosition, const std::string& aExtra)
    {
        std::ostringstream text;
        // Suit 0 prints as A, so "below" with suit 2, value 11, position 0 and " x13" gives "below
        // C11 0 x13". The stream drops trailing zeros: 3.0 prints as 3.
        text << aKind << ' ' << static_cast<char>('A' + aSuit) << aValue << ' ' << aPosition << aExtra;
        offers.push_back(text.str());
    }
};

inline std::string join(const std::vector<std::string>& aTexts)
{
    std::string text;
    for (const std::string& part : aTexts)
    {
        text += (text.empty() ? "" : ", ") + part;
    }
    return text;
}

} // namespace vuzadureza::tavrin::meld::testing
