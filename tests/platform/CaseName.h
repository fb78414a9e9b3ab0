#pragma once

#include <cctype>
#include <string>

namespace platform::test
{

// A test case's description as a name gtest accepts: words joined in upper camel case.
inline std::string caseName(const char* aDescription)
{
    std::string name;
    bool upper = true;
    for (const char* c = aDescription; *c != '\0'; ++c)
    {
        if (std::isalnum(static_cast<unsigned char>(*c)) != 0)
        {
            name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
            upper = false;
        }
        else
        {
            upper = true;
        }
    }
    return name;
}

// For INSTANTIATE_TEST_SUITE_P over cases with a `name` field.
struct CaseNamer
{
    template <class Info> std::string operator()(const Info& aInfo) const
    {
        return caseName(aInfo.param.name);
    }
};

} // namespace platform::test
