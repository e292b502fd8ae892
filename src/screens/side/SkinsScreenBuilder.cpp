#include "screens/side/SkinsScreenBuilder.hpp"

#include "board/Palette.hpp"
#include "commands/GUI_Btns.hpp"
#include "platform/core/Engine.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/PageView.hpp"
#include "platform/ui/RectMask.hpp"
#include "platform/world/Camera.hpp"
#include "platform/world/Material.hpp"
#include "platform/world/MeshRenderer.hpp"
#include "platform/world/RenderSettings.hpp"
#include "progress/PlayerScript.hpp"
#include "progress/skins/SkinManagerScript.hpp"
#include "screens/ScreenParts.hpp"
#include "screens/UIManagerScript.hpp"
#include "screens/side/SkinPreviewScript.hpp"
#include "screens/side/SkinPurchaseBurst.hpp"

namespace plumtrel {

using platform::Image;
using platform::Object;
using platform::Text;
using platform::Vec2;
using namespace screen_parts;

namespace {

// The screen from the top: the band (to 380), the window onto the preview (to 870), the
// panel with the pages' names and prices, the arrows and the buy button.
constexpr float kBandY = 770;
constexpr float kPanelY = -435;
constexpr float kPagesY = 70;  // the pages reach from the band to under the prices
constexpr Vec2 kPagesSize{1080, 1100};
constexpr float kNameY = -180;  // on a page, from its middle
constexpr float kPriceY = -310;
constexpr float kWindowY = 335;  // the middle of the window onto the preview

Image& coinBadge(Object& holder) {
    Image& badge = faded(holder, palette::white, 0);
    badge.shape = Image::Shape::Sprite;
    badge.sprite = "badge-coin";
    return badge;
}

Object& buildBand(Object& root, UIManagerScript& screens, PlayerScript& player) {
    Object& band = part(root, "SkinsBand", {0, kBandY}, {1080, 380});
    screens.skinUI.push_back(&faded(band, palette::panel, 0));
    screens.skinText.push_back(
        &fadedLabel(part(band, "SkinsTitle", {0, 20}, {500, 120}), "SKINS", 96));
    Object& back = part(band, "SkinsBackButton", {-370, 20}, {260, kFinger});
    BuiltButton backParts = button(back, palette::shuffle, "BACK", 52, &GUI_Btns::hideSkins);
    screens.skinUI.push_back(&backParts.plate);
    screens.skinText.push_back(&backParts.label);
    Object& coins = part(band, "SkinsCoins", {370, 20}, {280, 120});
    screens.skinUI.push_back(&faded(coins, palette::hud, 60));
    screens.skinUI.push_back(&coinBadge(part(coins, "SkinsCoinBadge", {-90, 0}, {80, 80})));
    Text& count =
        fadedLabel(part(coins, "SkinsCoinCount", {40, 0}, {180, 100}), "0", 60, palette::coin);
    screens.skinText.push_back(&count);
    player.playerCoins.push_back(&count);
    return coins;
}

// The coins that burst out of the preview when a skin is bought; they wait unseen in the
// middle of the window onto the preview.
void buildBurst(Object& root, UIManagerScript& screens, Object& purse) {
    constexpr int kCoins = 12;
    Object& centre = part(root, "SkinBurst", {0, kWindowY}, {10, 10});
    auto& burst = centre.add<SkinPurchaseBurst>();
    for (int i = 0; i < kCoins; ++i)
        burst.coins.push_back(
            &coinBadge(part(centre, "SkinBurstCoin" + std::to_string(i), {}, {70, 70})));
    burst.purse = &purse;
    if (screens.skinPreview != nullptr)
        burst.turntable = screens.skinPreview->findChild("skinTurntable");
}

platform::PageView& buildPages(Object& root, UIManagerScript& screens, PlayerScript& player) {
    Object& view = part(root, "SkinPages", {0, kPagesY}, kPagesSize);
    Image& catcher = view.add<Image>();  // unseen: takes the drags anywhere on the pages
    catcher.color = palette::white.withAlpha(0.0f);
    view.add<platform::RectMask>();
    auto& pages = view.add<platform::PageView>();
    Object& content = part(view, "SkinPageContent", {}, kPagesSize);
    for (std::size_t i = 0; i < player.allSkins.size(); ++i) {
        Object& page = part(content, "SkinPage" + std::to_string(i), {}, kPagesSize);
        screens.skinText.push_back(
            &fadedLabel(part(page, "SkinName", {0, kNameY}, {760, 130}), "", 100));
        screens.skinText.push_back(
            &fadedLabel(part(page, "SkinPrice", {30, kPriceY}, {300, 100}), "", 72, palette::coin));
        screens.skinUI.push_back(
            &coinBadge(part(page, "SkinPriceBadge", {-110, kPriceY}, {80, 80})));
    }
    player.skinRectParent = &content;
    pages.onPageChanged = [&player](int page, platform::ChangeCause) {
        player.updateCurrentSkin(page);
    };
    return pages;
}

// An arrow that turns the pages one step.
void buildArrow(Object& root, UIManagerScript& screens, platform::PageView& pages, std::string name,
                float x, std::string caption, int step) {
    Object& arrow = part(root, std::move(name), {x, kPagesY + kNameY}, {kFinger, kFinger});
    BuiltButton parts = button(arrow, palette::hud, std::move(caption), 80, &GUI_Btns::scaleUp);
    screens.skinUI.push_back(&parts.plate);
    screens.skinText.push_back(&parts.label);
    auto& press = *arrow.get<platform::Button>();
    press.onClick = [punch = press.onClick, &pages, step] {
        punch();
        pages.goToPage(pages.page() + step);
    };
}

}  // namespace

void buildSkinsScreen(Object& canvas, UIManagerScript& screens, PlayerScript& player,
                      SkinManagerScript& skins) {
    Object& root = part(canvas, "Skins", {}, {1080, 1920});
    screens.skinParent = &root;
    Object& purse = buildBand(root, screens, player);
    Object& panel = part(root, "SkinsPanel", {0, kPanelY}, {1080, 1050});
    screens.skinUI.push_back(&faded(panel, palette::panel, 72));

    platform::PageView& pages = buildPages(root, screens, player);
    buildArrow(root, screens, pages, "PrevSkinButton", -440, "<", -1);
    buildArrow(root, screens, pages, "NextSkinButton", 440, ">", 1);

    Object& buy = part(root, "BuyButton", {0, -560}, {600, 170});
    // The label is the button's second child; the first is a gloss along its top.
    Object& gloss = part(buy, "BuyButtonGloss", {0, 52}, {440, 34});
    screens.skinUI.push_back(&faded(gloss, platform::Color::rgb8(0x6FE39B), 17));
    BuiltButton buyParts = button(buy, palette::go, "BUY", 80, &GUI_Btns::buySkins);
    screens.skinUI.push_back(&buyParts.plate);
    screens.skinText.push_back(&buyParts.label);
    skins.buyButton = &buy;
    skins.pressableColor = palette::go;
    buildBurst(root, screens, purse);
    root.setActive(false);
}

namespace {

// Behind the stand, facing the camera: a sky card in the world's sky colour that pales
// towards the bottom, with clouds across it. It fills the view behind the preview
// however far the camera zooms, since it hangs with the preview.
platform::Material& buildBackdrop(Object& preview) {
    platform::RenderSettings& looks = preview.engine().renderSettings();
    Object& backdrop = preview.createChild("skinBackdrop");
    backdrop.transform.localRotation = {20.0f, 0.0f, 0.0f};  // square to the camera again
    backdrop.transform.localPosition = {0.0f, 0.0f, 1.2f};
    Object& card = backdrop.createChild("skinSky");
    card.transform.localScale = {2.2f, 1.0f, 1.0f};  // a little more than the window shows
    auto& sky = card.add<platform::MeshRenderer>();
    sky.mesh = "skyCard";
    sky.material = &looks.material("skinBackdrop");
    const struct {
        platform::Vec3 at;
        float size;
    } clouds[] = {{{-0.6f, -0.65f, -0.3f}, 0.2f}, {{0.62f, -0.81f, -0.3f}, 0.16f}};
    for (const auto& cloud : clouds) {
        Object& made = backdrop.createChild("skinCloud");
        made.transform.localPosition = cloud.at;
        made.transform.localScale = platform::Vec3::one() * cloud.size;
        auto& look = made.add<platform::MeshRenderer>();
        look.mesh = "cloud";
        look.material = &looks.material("skinCloud");
        look.material->color = platform::Color::white();
    }
    return *sky.material;
}

}  // namespace

void buildSkinPreview(Object& camera, UIManagerScript& screens, PlayerScript& player) {
    Object& preview = camera.createChild("skinPreview");
    preview.transform.localRotation = {-20.0f, 0.0f, 0.0f};  // the stand's top shows
    platform::Material& backdrop = buildBackdrop(preview);
    Object& turntable = preview.createChild("skinTurntable");
    Object& stand = turntable.createChild("skinStand");
    stand.transform.localPosition = {0.0f, -0.3f, 0.0f};
    stand.transform.localScale = {0.45f, 0.45f, 0.45f};
    auto& standLook = stand.add<platform::MeshRenderer>();
    standLook.mesh = "skinStand";
    standLook.material = &camera.engine().renderSettings().material("skinStand");
    standLook.material->color = platform::Color::rgb8(0xE9E4F5);
    Object& bird = turntable.createChild("skinCube");
    bird.transform.localScale = {0.5f, 0.5f, 0.5f};
    bird.add<platform::MeshRenderer>();
    player.skinCube = &bird;

    auto& script = preview.add<SkinPreviewScript>();
    script.camera = camera.get<platform::Camera>();
    script.turntable = &turntable;
    script.lift = 0.62f;  // the middle of the window between the band and the panel
    script.backdrop = &backdrop;
    if (script.camera != nullptr)
        script.referenceFieldOfView = script.camera->fieldOfView;
    screens.skinPreview = &preview;
    preview.setActive(false);
}

}  // namespace plumtrel
