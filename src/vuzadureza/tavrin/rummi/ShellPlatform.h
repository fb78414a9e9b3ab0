#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace vuzadureza::tavrin::rummi {

// What the start-up sequence needs of the platform adaptor, behind an
// interface until the adaptor is wired in directly.
class ShellPlatform
{
public:
    virtual ~ShellPlatform() = default;

    virtual bool isMobile() const = 0;
    bool isDesktop() const { return !isMobile(); }
    virtual std::filesystem::path appFolder() const = 0;
    virtual std::optional<std::string> rateUrl() const = 0;
    virtual void onStart() = 0;
    virtual void onReady() = 0;
};

// The desktop: the application folder of the installed or built game, no
// rating page, nothing to do at start.
class StandInDesktopPlatform final : public ShellPlatform
{
public:
    bool isMobile() const override { return false; }
    std::filesystem::path appFolder() const override;
    std::optional<std::string> rateUrl() const override { return std::nullopt; }
    void onStart() override {}
    void onReady() override {}
};

} // namespace vuzadureza::tavrin::rummi
