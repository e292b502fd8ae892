/*
 * Creates the letter board under a given canvas and wires it to the Master component that runs it.
 * buildBoard is the way in: it makes the area, the panel with the drag line, the board with its
 * tiles, and then the buttons, word bar, previews and pop-ups. The helpers store pointers to what
 * they make in Master, LetterBox, WordBox and ShuffleButtonScript. Order of creation is also order
 * of drawing among siblings, so moving a step changes what covers what. Many parts start out of
 * sight, by zero scale, zero alpha or an inactive object, until a component brings them up.
 */
#include "board/BoardBuilder.hpp"

#include <cmath>  // Required for: std::cos, std::sin
#include <string>

#include "board/LetterBox.hpp"
#include "board/LetterTileAnim.hpp"
#include "board/Master.hpp"
#include "board/ShuffleButtonScript.hpp"
#include "board/WordBox.hpp"
#include "board/WordBoxCorner.hpp"
#include "platform/core/Object.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiLine.hpp"
#include "platform/world/Animator.hpp"

namespace plumtrel {

using platform::Color;
using platform::Image;
using platform::Object;
using platform::Text;
using platform::Vec2;

namespace {

// A bright, friendly palette.
namespace palette {
constexpr Color tile = Color::rgb8(0xFFF6E5);
constexpr Color ink = Color::rgb8(0x2E3A59);
constexpr Color panel = Color::rgb8(0xFFFFFF, 46);
constexpr Color grey = Color::rgb8(0x57606F, 0);
constexpr Color valuePlate = Color::rgb8(0x7FD1FF);
constexpr Color coin = Color::rgb8(0xFFC312);
constexpr Color time = Color::rgb8(0x48DBFB);
constexpr Color doom = Color::rgb8(0xFF6B6B);
constexpr Color bar = Color::rgb8(0x6C5CE7);
constexpr Color correct = Color::rgb8(0x2ECC71);
constexpr Color wrong = Color::rgb8(0xFF4757);
constexpr Color check = Color::rgb8(0x4CD964);
constexpr Color shuffle = Color::rgb8(0xFF9F43);
constexpr Color two = Color::rgb8(0xFFD93D);
constexpr Color three = Color::rgb8(0xFF6B9D);
constexpr Color white = Color::white();
}  // namespace palette

constexpr int kTileCount = 9;
constexpr float kTileSize = 190.0f;
// Measured from the board's centre to a tile's centre. The top tile reaches 330 + 95 = 425, inside
// the board's half size of 450, so a larger radius or tile needs a larger board too.
constexpr float kRingRadius = 330.0f;
constexpr float kBoardSize = 900.0f;
constexpr Vec2 kBoardCentre{0.0f, -150.0f};  // in the area, whose centre is canvas (540, 650)
constexpr float kRiseSeconds = 10.0f;        // the doom bar's "rise" clip
// Seconds into the rise clip, so it must stay below kRiseSeconds; with 7 of 10 the player has 3
// seconds between the warning and the end.
constexpr float kWarningAt = 7.0f;
constexpr float kShakeSeconds = 0.4f;

// Every rect on the board is made here. makeRect has to run before the size and position are set,
// and the new object becomes the parent's last child, drawn over the earlier ones.
Object& element(Object& parent, std::string name, Vec2 position, Vec2 size) {
    Object& made = parent.createChild(std::move(name));
    made.makeRect().sizeDelta = size;
    made.setAnchoredPosition(position);
    return made;
}

// Presses are off unless asked for, so that decorations such as badges and plates don't take a
// press meant for the tile body or button beneath them.
Image& image(Object& holder, Color color, Image::Shape shape = Image::Shape::RoundedRect,
             bool catchesPresses = false) {
    Image& made = holder.add<Image>();
    made.color = color;
    made.shape = shape;
    made.raycastTarget = catchesPresses;
    return made;
}

Text& text(Object& holder, std::string shown, float fontSize, Color color) {
    Text& made = holder.add<Text>();
    made.text = std::move(shown);
    made.fontSize = fontSize;
    made.color = color;
    return made;
}

Text& label(Object& parent, std::string name, Vec2 position, Vec2 size, std::string shown,
            float fontSize, Color color) {
    return text(element(parent, std::move(name), position, size), std::move(shown), fontSize,
                color);
}

// Coin and time badges share the upper left corner of the body, so a tile has room to show one of
// them at a time; the doom badge has the upper right. The name was moved into element, which is
// why the caption's name is read back from the object: "CoinBadge" gives "CoinBadgeCaption".
Object& badge(Object& body, std::string name, Color color, std::string caption) {
    Object& made = element(body, std::move(name), {-62.0f, 62.0f}, {58.0f, 58.0f});
    image(made, color, Image::Shape::Circle);
    label(made, made.name() + "Caption", {}, {58.0f, 58.0f}, std::move(caption), 26.0f,
          palette::white);
    made.setActive(false);
    return made;
}

// Places tile number index on the ring, clockwise from the top in steps of 40 degrees: index 0
// gives 90 degrees and (0, 330), index 1 gives 50 degrees and about (212, 253). The tiles all
// point to the same drag line object.
LetterBox& buildTile(Object& board, int index, Object& dragLine) {
    const float angle = 3.14159265f * (0.5f - 2.0f * static_cast<float>(index) / kTileCount);
    Object& tile = element(board, "Tile" + std::to_string(index),
                           {kRingRadius * std::cos(angle), kRingRadius * std::sin(angle)},
                           {kTileSize, kTileSize});
    LetterBox& box = tile.add<LetterBox>();
    box.lineRenderer = &dragLine;

    // The body comes first: moveTo and fadeOut work on the tile's first child.
    Object& body = element(tile, "Body", {}, {kTileSize, kTileSize});
    image(body, palette::tile, Image::Shape::RoundedRect, true).cornerRadius = 36.0f;
    auto& shake = body.add<platform::Animator>();
    shake.addClip(std::string(LetterBox::shakeClip), kShakeSeconds, false);
    box.whiteBox = &body;
    box.Letter =
        &label(body, "Letter", {0.0f, 8.0f}, {kTileSize, kTileSize}, "", 110.0f, palette::ink);
    Object& plate = element(body, "ValuePlate", {60.0f, -60.0f}, {58.0f, 58.0f});
    image(plate, palette::valuePlate, Image::Shape::Circle);
    box.whiteValue = &plate;
    box.Value = &label(plate, "Value", {}, {58.0f, 58.0f}, "", 34.0f, palette::white);
    box.coinBadge = &badge(body, "CoinBadge", palette::coin, "10");
    box.timeBadge = &badge(body, "TimeBadge", palette::time, "5s");
    Object& doomBadge = element(body, "DoomBadge", {62.0f, 62.0f}, {44.0f, 44.0f});
    image(doomBadge, palette::doom, Image::Shape::Circle);
    doomBadge.setActive(false);
    box.doomBadge = &doomBadge;
    // Created as the body's last child, so that it covers the letter, the value plate and the
    // badges together when it becomes visible.
    Object& grey = element(body, "Grey", {}, {kTileSize, kTileSize});
    image(grey, palette::grey).cornerRadius = 36.0f;
    box.greyBox = &grey;

    // A child of the tile and not of the body, so the bar keeps its place while the body is
    // shaken, moved or faded. Its animator and LetterTileAnim sit on the same object, and master
    // leads from there back to the tile.
    Object& doomBar = element(tile, "DoomBar", {0.0f, -84.0f}, {150.0f, 14.0f});
    auto& rise = doomBar.add<platform::Animator>();
    rise.addClip(std::string(LetterBox::riseClip), kRiseSeconds, false);
    // Times are in seconds of the clip; "gameOver" falls exactly on its end, so both use
    // kRiseSeconds and must change together.
    rise.addEvent(LetterBox::riseClip, kWarningAt, "warning");
    rise.addEvent(LetterBox::riseClip, kRiseSeconds, "gameOver");
    doomBar.add<LetterTileAnim>().master = &box;
    box.doomBox = &doomBar;
    Object& fill = element(doomBar, "Fill", {}, {150.0f, 14.0f});
    Image& fillImage = image(fill, palette::doom);
    fillImage.fill = Image::Fill::Horizontal;
    fillImage.fillAmount = 0.0f;
    box.fill = &fill;
    return box;
}

// The circle catches presses, but a click does nothing until the caller adds a Button with its
// onClick.
Object& circleButton(Object& parent, std::string name, Vec2 position, float diameter, Color color,
                     std::string caption, float fontSize) {
    Object& made = element(parent, std::move(name), position, {diameter, diameter});
    image(made, color, Image::Shape::Circle, true);
    label(made, made.name() + "Label", {}, {diameter, diameter}, std::move(caption), fontSize,
          palette::white);
    return made;
}

// The bar starts with no size and its round ends with no height; only the label has its full 1000
// units from the start. The ends are children of the bar, made before the label so that the word
// is drawn over them.
WordBox& buildWordBar(Object& area, Master& master) {
    Object& barObject = element(area, "WordBar", {0.0f, 410.0f}, {0.0f, 0.0f});
    image(barObject, palette::bar, Image::Shape::RoundedRect, true).cornerRadius = 75.0f;
    WordBox& bar = barObject.add<WordBox>();
    bar.correct = palette::correct;
    bar.wrong = palette::wrong;
    auto endPiece = [&barObject](std::string name) {
        Object& end = element(barObject, std::move(name), {}, {WordBox::barHeight, 0.0f});
        image(end, palette::bar, Image::Shape::Circle, true);
        end.add<WordBoxCorner>();
        return &end;
    };
    bar.lPart = endPiece("WordBarLeft");
    bar.rPart = endPiece("WordBarRight");
    bar.wordText = &label(barObject, "WordLabel", {}, {1000.0f, WordBox::barHeight}, "", 100.0f,
                          palette::white);
    // Master and the WordBox hold the same Text, so a change made through either one shows in the
    // bar.
    master.wordPrev = bar.wordText;
    return bar;
}

// The score preview starts at scale zero, and its label is a child, so both grow together when the
// plate is scaled up. The other labels here have no plate and hang directly on the area.
void buildPreviews(Object& area, Master& master) {
    Object& preview = element(area, "ScorePreview", {0.0f, 560.0f}, {180.0f, 100.0f});
    image(preview, palette::correct).cornerRadius = 50.0f;
    preview.transform.localScale = {0.0f, 0.0f, 0.0f};
    master.scorePrev =
        &label(preview, "ScorePrev", {}, {180.0f, 100.0f}, "", 64.0f, palette::white);
    master.bonusPreview = &label(area, "BonusPreview", {150.0f, 590.0f}, {140.0f, 70.0f}, "", 50.0f,
                                 palette::correct);
    master.Score =
        &label(area, "ScoreLabel", {-220.0f, 580.0f}, {240.0f, 90.0f}, "0", 70.0f, palette::white);
    master.topScore = &label(area, "BestScoreLabel", {-220.0f, 515.0f}, {240.0f, 50.0f}, "0", 40.0f,
                             palette::two);
    // The area's top edge is 650 above its centre, so at 760 this text stands above the area, 1410
    // from the canvas bottom.
    master.tutorialText =
        &label(area, "TutorialText", {0.0f, 760.0f}, {1000.0f, 120.0f}, "", 56.0f, palette::white);
}

// Badge, text and ring share one parent at scale zero, so scaling the badge reveals all three. The
// ring is 164 wide round a badge of 140, which leaves 12 units showing on each side, and its
// radial fill starts empty.
void buildMultiplier(Object& area, Master& master) {
    Object& badgeObject = element(area, "MultiplierButton", {-400.0f, 560.0f}, {140.0f, 140.0f});
    image(badgeObject, palette::bar, Image::Shape::Circle);
    badgeObject.transform.localScale = {0.0f, 0.0f, 0.0f};
    master.multiplierText =
        &label(badgeObject, "MultiplierText", {}, {140.0f, 140.0f}, "", 60.0f, palette::white);
    Object& ringObject = element(badgeObject, "MultiplierRing", {}, {164.0f, 164.0f});
    Image& ring = image(ringObject, palette::two, Image::Shape::Ring);
    ring.fill = Image::Fill::Radial;
    ring.fillAmount = 0.0f;
    master.multiplierButton = &badgeObject;
    master.radial = &ring;
    master.twoColor = palette::two;
    master.threeColor = palette::three;
}

Object& blobTemplate(Object& templates, std::string name, Color color) {
    Object& blob = element(templates, std::move(name), {}, {60.0f, 60.0f});
    image(blob, color, Image::Shape::Circle);
    blob.setTag("Blob");
    return blob;
}

// A point under the canvas that a pop-up label's local heights are measured from.
Object& popUpAnchor(Object& canvas, std::string name, Vec2 anchor, Vec2 position) {
    Object& made = element(canvas, std::move(name), position, {0.0f, 0.0f});
    // Equal minimum and maximum make the anchor a single point instead of a stretched span, so the
    // position given above is a plain offset from that point of the canvas.
    made.rect()->anchorMin = anchor;
    made.rect()->anchorMax = anchor;
    return made;
}

void buildCoinsAndPopUps(Object& canvas, Object& area, Master& master) {
    Object& coinIcon = element(area, "CoinIcon", {300.0f, 560.0f}, {70.0f, 70.0f});
    image(coinIcon, palette::coin, Image::Shape::Circle);
    master.scoreText =
        &label(area, "CoinCounter", {400.0f, 560.0f}, {160.0f, 90.0f}, "0", 64.0f, palette::coin);

    // "+10" rests at height 1000 and rises to 1025: just above the coin counter.
    Object& coinAnchor = popUpAnchor(canvas, "CoinBonusAnchor", {0.5f, 0.0f}, {400.0f, 290.0f});
    // Worked out from the canvas bottom: 290 + 1000 = 1290, while the counter's centre is at 650 +
    // 560 = 1210. Moving the counter means moving the anchor as well, since the two have different
    // parents.
    master.coinBonus = &label(coinAnchor, "CoinBonus", {0.0f, 1000.0f}, {200.0f, 90.0f}, "+10",
                              64.0f, palette::coin.withAlpha(0.0f));
    // "+5" rests at -150 below the top of the screen and rises to -100, by the level clock.
    Object& timeAnchor = popUpAnchor(canvas, "TimeBonusAnchor", {0.5f, 1.0f}, {160.0f, 0.0f});
    master.scoreBonus = &label(timeAnchor, "ScoreBonus", {0.0f, -150.0f}, {200.0f, 90.0f}, "+5",
                               64.0f, palette::time.withAlpha(0.0f));

    // The blobs stay active themselves and are hidden only by this inactive parent. Master keeps
    // pointers to them, so they must not be destroyed while it may still use them.
    Object& templates = element(area, "Templates", {}, {0.0f, 0.0f});
    master.timeBlob = &blobTemplate(templates, "TimeBlob", palette::time);
    master.coinBlob = &blobTemplate(templates, "CoinBlob", palette::coin);
    templates.setActive(false);
}

ShuffleButtonScript& buildShuffleButton(Object& area) {
    Object& button = circleButton(area, "ShuffleButton", {360.0f, -510.0f}, 160.0f,
                                  palette::shuffle, "SHUFFLE", 32.0f);
    // Master::master is looked up at the press and not captured here, so a press with no Master
    // present does nothing.
    button.add<platform::Button>().onClick = [] {
        if (Master::master != nullptr)
            Master::master->newLettersButton();
    };
    // The pulse is as large as the button and is drawn over it; at scale zero it can't be seen
    // until it is scaled up.
    Object& pulse = element(button, "ShufflePulse", {}, {160.0f, 160.0f});
    ShuffleButtonScript& reminder = button.add<ShuffleButtonScript>();
    reminder.shuffleButton = button.get<Image>();
    reminder.shuffle = &image(pulse, palette::shuffle.withAlpha(0.5f), Image::Shape::Ring);
    pulse.transform.localScale = {0.0f, 0.0f, 0.0f};
    return reminder;
}

}  // namespace

BoardParts buildBoard(Object& canvas) {
    Object& area = element(canvas, "BoardArea", {0.0f, 650.0f}, {1080.0f, 1300.0f});
    // Anchored to the bottom centre: with its centre 650 up and a height of 1300, the area rests
    // on the canvas's lower edge whatever the screen's height.
    area.rect()->anchorMin = {0.5f, 0.0f};
    area.rect()->anchorMax = {0.5f, 0.0f};

    // The drag line lies on a panel placed exactly like the board, so that the tiles'
    // anchored positions are points of the line; it is drawn under the tiles.
    Object& boardPanel = element(area, "BoardPanel", kBoardCentre, {kBoardSize, kBoardSize});
    image(boardPanel, palette::panel).cornerRadius = 80.0f;
    Object& lineObject = element(boardPanel, "DragLine", {}, {kBoardSize, kBoardSize});
    auto& dragLine = lineObject.add<platform::UiLine>();
    dragLine.color = palette::white.withAlpha(0.0f);

    // The board's own, invisible image catches presses between the tiles.
    Object& board = element(area, "Board", kBoardCentre, {kBoardSize, kBoardSize});
    image(board, palette::white.withAlpha(0.0f), Image::Shape::RoundedRect, true);
    Master& master = board.add<Master>();
    master.vowels = {"a", "e", "i", "o", "u"};
    master.doubles = {"j", "k", "q", "v", "w", "x", "z"};
    master.multiplierCooldown = 5;
    master.tutorialGraphics = {
        "Press a letter and slide across the others to spell a word!",
        "Let go to check it. Longer words fly faster!",
        "Great spelling! Keep going to speed up your bird.",
        "What a flight! Press play to race again.",
    };
    std::vector<LetterBox*> tiles;
    // Both lists are filled in the same order, so one index means the same tile in each: LetterBox
    // pointers for the caller, objects for Master.
    for (int i = 0; i < kTileCount; ++i) {
        tiles.push_back(&buildTile(board, i, lineObject));
        master.tiles.push_back(&tiles.back()->object());
    }

    // Shares the board's centre and lies inside the ring: its radius is 110, while the nearest
    // tile corner, that of tile 1 at about (117, 158), is some 197 away. As a later child of the
    // area it is drawn over the board.
    Object& checkButton =
        circleButton(area, "CheckButton", kBoardCentre, 220.0f, palette::check, "CHECK", 48.0f);
    checkButton.add<platform::Button>().onClick = [] {
        if (Master::master != nullptr)
            Master::master->GUIstuff("check");
    };
    master.checkButton = &checkButton;

    WordBox& wordBox = buildWordBar(area, master);
    buildPreviews(area, master);
    buildMultiplier(area, master);
    buildCoinsAndPopUps(canvas, area, master);
    ShuffleButtonScript& shuffle = buildShuffleButton(area);
    // The values go in by position, so their order must match the members of BoardParts. Moving
    // the tile list out leaves Master's own list as it is.
    return {area, board, master, std::move(tiles), wordBox, dragLine, checkButton, shuffle};
}

}  // namespace plumtrel
