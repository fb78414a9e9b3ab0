#pragma once

// A theme host for tests: settings the test sets, pictures it hands in (or the
// shipped textures read from the build's asset folder), a picture catalogue whose
// answers the test delivers when it chooses, and counters of what the theme asked.

#include "platform/picture/PictureCodec.h"
#include "vuzadureza/tavrin/theme/ThemeHost.h"
#include "vuzadureza/tavrin/util/zarvogui/Scheduler.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace vuzadureza::tavrin::theme::testing {

class FakeThemeHost : public ThemeHost
{
public:
    std::string setting;
    bool sounds = true;
    std::map<std::string, platform::Picture, std::less<>> pictures;
    std::vector<std::string> catalogue;
    // Catalogue requests waiting for the test to answer them, oldest first.
    struct Request
    {
        std::string name;
        bool thumbnail;
        Loaded loaded;
    };
    std::vector<Request> requests;
    int fits = 0;
    int readies = 0;
    util::zarvogui::Scheduler frames;

    std::string themeName() const override { return setting; }
    bool soundOn() const override { return sounds; }
    const platform::Picture* picture(std::string_view aName) const override
    {
        const auto it = pictures.find(aName);
        return it == pictures.end() ? nullptr : &it->second;
    }
    const platform::Sound* sound(std::string_view) const override { return nullptr; }
    std::vector<std::string> catalogueNames() const override { return catalogue; }
    void loadPicture(const std::string& aName, Loaded aLoaded) override
    {
        requests.push_back({aName, false, std::move(aLoaded)});
    }
    void loadThumbnail(const std::string& aName, Loaded aLoaded) override
    {
        requests.push_back({aName, true, std::move(aLoaded)});
    }
    void fitScene() override { ++fits; }
    void backgroundReady() override { ++readies; }
    util::zarvogui::Scheduler& scheduler() override { return frames; }

    // Answers the oldest waiting request with a picture, or with none.
    void answer(std::optional<platform::Picture> aPicture)
    {
        Request request = std::move(requests.front());
        requests.erase(requests.begin());
        request.loaded(std::move(aPicture));
    }

    // The shipped picture of an asset name, read from the build's asset folder.
    void ship(const std::string& aName)
    {
        const std::filesystem::path file = std::filesystem::path(RUMMI_ASSET_DIR) / "media" / (aName + ".png");
        std::ifstream in(file, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        pictures[aName] = platform::PictureCodec::decode(bytes).picture;
    }
};

} // namespace vuzadureza::tavrin::theme::testing
