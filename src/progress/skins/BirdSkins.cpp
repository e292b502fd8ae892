#include "progress/skins/BirdSkins.hpp"

#include "platform/world/RenderSettings.hpp"

namespace plumtrel {

std::vector<PlayerScript::oneSkin> makeBirdSkins(platform::RenderSettings& materials) {
    struct Look {
        const char* name;
        int price;
        platform::Color color;
        const char* mesh;
    };
    // A level pays its coin tiles, 10 coins each: about 14 coins a level for a casual player.
    // The first skin takes about three levels, the last about twenty.
    static constexpr Look kLooks[] = {
        {"SUNNY", 0, {0.98f, 0.78f, 0.2f, 1.0f}, "bird"},
        {"ROBIN", 40, platform::Color::rgb8(0x8A5A3C), "birdRobin"},
        {"BLUE JAY", 60, platform::Color::rgb8(0x3F7FE0), "birdJay"},
        {"OWL", 80, platform::Color::rgb8(0xB08A5E), "birdOwl"},
        {"PENGUIN", 100, platform::Color::rgb8(0x2E3440), "birdPenguin"},
        {"FLAMINGO", 130, platform::Color::rgb8(0xFF8FB1), "birdFlamingo"},
        {"TOUCAN", 160, platform::Color::rgb8(0x2B2B33), "birdToucan"},
        {"PARROT", 200, platform::Color::rgb8(0x3CC35A), "birdParrot"},
        {"PHOENIX", 250, platform::Color::rgb8(0xFF5A2A), "birdPhoenix"},
        {"ROBO", 300, platform::Color::rgb8(0xA9B4C2), "birdRobot"},
    };
    std::vector<PlayerScript::oneSkin> skins;
    for (const Look& look : kLooks) {
        platform::Material& material = materials.material(std::string("skin") + look.name);
        material.color = look.color;
        skins.push_back({look.name, look.price, &material, look.mesh});
    }
    return skins;
}

}  // namespace plumtrel
