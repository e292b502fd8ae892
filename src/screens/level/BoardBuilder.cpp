#include "screens/level/BoardBuilder.hpp"

#include <cmath>  // Required for: std::cos, std::sin
#include <string>

#include "board/ButtonIcon.hpp"
#include "board/LabelPlate.hpp"
#include "board/Master.hpp"
#include "board/Palette.hpp"
#include "board/ShuffleButtonScript.hpp"
#include "board/tiles/DragTrail.hpp"
#include "board/tiles/FadeWithTile.hpp"
#include "board/tiles/LetterBox.hpp"
#include "board/tiles/LetterTileAnim.hpp"
#include "board/tiles/TileRing.hpp"
#include "board/wordbar/MultiplierCaption.hpp"
#include "board/wordbar/PointsChip.hpp"
#include "board/wordbar/WordBox.hpp"
#include "board/wordbar/WordBoxCorner.hpp"
#include "commands/GUI_Btns.hpp"
#include "platform/core/Object.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiLine.hpp"
#include "platform/world/Animator.hpp"
#include "screens/CircleGraphic.hpp"
#include "screens/level/StateMarkBuilder.hpp"

namespace plumtrel {

using platform::Color;
using platform::Image;
using platform::Object;
using platform::Text;
using platform::Vec2;

namespace {

// Sizes and places on the 1080 x 1920 reference canvas. The board area is anchored at the
// bottom of the screen; the places below are relative to its middle.
constexpr float kAreaCentre = 650.0f;  // canvas height of the board area's middle
constexpr int kTileCount = 9;
constexpr float kTileSize = 172.0f;
constexpr float kTileCorner = 38.0f;
constexpr float kRingRadius = 330.0f;         // nine tiles still clear each other
constexpr float kBoardSize = 940.0f;          // the wheel behind the ring of tiles
constexpr Vec2 kBoardCentre{0.0f, -170.0f};   // canvas height 480
constexpr float kCounterRow = 335.0f;         // score, multiplier, preview and coins
constexpr float kWordBarRow = 480.0f;         // the word bar, above the counters
constexpr Vec2 kCounterSize{250.0f, 104.0f};  // the score and coin pills
constexpr float kBackdropTop = 555.0f;        // the word bar's top, under the bird: canvas 1205
constexpr float kShownTileAlpha = 0.8f;       // a tile body's alpha once the tiles fade in
constexpr float kRiseSeconds = 10.0f;         // the doom bar's "rise" clip
constexpr float kWarningAt = 7.0f;
constexpr float kShakeSeconds = 0.4f;
constexpr float kVerdictMarkSize = 80.0f;  // the tick or cross beside a checked word

Object& element(Object& parent, std::string name, Vec2 position, Vec2 size) {
    Object& made = parent.createChild(std::move(name));
    made.makeRect().sizeDelta = size;
    made.setAnchoredPosition(position);
    return made;
}

Image& image(Object& holder, Color color, Image::Shape shape = Image::Shape::RoundedRect,
             bool catchesPresses = false) {
    Image& made = holder.add<Image>();
    made.color = color;
    made.shape = shape;
    made.raycastTarget = catchesPresses;
    return made;
}

// A rounded bar whose ends are half circles.
Image& pill(Object& holder, Color color) {
    Image& made = image(holder, color);
    made.cornerRadius = holder.rect()->sizeDelta.y * 0.5f;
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

void fadeWithBody(Object& part, Image& body) {
    auto& fade = part.add<FadeWithTile>();
    fade.tileBody = &body;
    fade.shownAlpha = kShownTileAlpha;
}

// A round badge on the upper left corner of a tile, hidden until the tile is dealt one; it
// fades in and out with the tile's body.
Object& badge(Object& body, std::string name, Color color, std::string caption) {
    Object& made = element(body, std::move(name), {-60.0f, 60.0f}, {64.0f, 64.0f});
    image(made, color, Image::Shape::Circle);
    label(made, made.name() + "Caption", {}, {64.0f, 64.0f}, std::move(caption), 27.0f,
          palette::ink);
    fadeWithBody(made, *body.get<Image>());
    made.setActive(false);
    return made;
}

LetterBox& buildTile(Object& board, int index, Object& dragLine) {
    const float angle = 3.14159265f * (0.5f - 2.0f * static_cast<float>(index) / kTileCount);
    Object& tile = element(board, "Tile" + std::to_string(index),
                           {kRingRadius * std::cos(angle), kRingRadius * std::sin(angle)},
                           {kTileSize, kTileSize});
    LetterBox& box = tile.add<LetterBox>();
    box.lineRenderer = &dragLine;

    // The body comes first: moveTo and fadeOut work on the tile's first child. It starts
    // transparent and appears when the first hand fades in; its value waits for that too.
    Object& body = element(tile, "Body", {}, {kTileSize, kTileSize});
    Image& face = image(body, palette::tile.withAlpha(0.0f), Image::Shape::RoundedRect, true);
    face.cornerRadius = kTileCorner;
    // The tile's own image is an opaque base under the translucent body, so that nothing of
    // the course shows through a shown tile.
    image(tile, palette::tile.withAlpha(0.0f)).cornerRadius = kTileCorner;
    fadeWithBody(tile, face);
    auto& shake = body.add<platform::Animator>();
    shake.addClip(std::string(LetterBox::shakeClip), kShakeSeconds, false);
    box.whiteBox = &body;
    // The tint of a picked tile lies under the letter, so the letter stays crisp.
    Object& grey = element(body, "Grey", {}, {kTileSize, kTileSize});
    image(grey, palette::picked.withAlpha(0.0f)).cornerRadius = kTileCorner;
    box.greyBox = &grey;
    box.Letter = &label(body, "Letter", {-4.0f, 6.0f}, {kTileSize, kTileSize}, "", 112.0f,
                        palette::ink.withAlpha(0.0f));
    Object& plate = element(body, "ValuePlate", {54.0f, -54.0f}, {60.0f, 60.0f});
    image(plate, palette::valuePlate.withAlpha(0.0f), Image::Shape::Circle);
    box.whiteValue = &plate;
    box.Value = &label(plate, "Value", {0.0f, 1.0f}, {60.0f, 60.0f}, "", 38.0f,
                       palette::white.withAlpha(0.0f));
    box.coinBadge = &badge(body, "CoinBadge", palette::coin, "10");
    box.timeBadge = &badge(body, "TimeBadge", palette::time, "5s");
    Object& doomBadge = element(body, "DoomBadge", {60.0f, 60.0f}, {44.0f, 44.0f});
    image(doomBadge, palette::doom, Image::Shape::Circle);
    doomBadge.setActive(false);
    box.doomBadge = &doomBadge;
    box.pickedMark = &buildStateMark(body, "PickedMark", kPickedState, {-62.0f, -62.0f}, 32.0f);
    box.doomMark = &buildStateMark(body, "DoomMark", kDoomedState, {52.0f, 52.0f}, 96.0f);

    Object& doomBar = element(tile, "DoomBar", {0.0f, -74.0f}, {130.0f, 14.0f});
    auto& rise = doomBar.add<platform::Animator>();
    rise.addClip(std::string(LetterBox::riseClip), kRiseSeconds, false);
    rise.addEvent(LetterBox::riseClip, kWarningAt, "warning");
    rise.addEvent(LetterBox::riseClip, kRiseSeconds, "gameOver");
    doomBar.add<LetterTileAnim>().master = &box;
    box.doomBox = &doomBar;
    Object& fill = element(doomBar, "Fill", {}, {130.0f, 14.0f});
    Image& fillImage = pill(fill, palette::doom);
    fillImage.fill = Image::Fill::Horizontal;
    fillImage.fillAmount = 0.0f;
    box.fill = &fill;
    return box;
}

// A bright round button with a dark icon over its dark label.
Object& circleButton(Object& parent, std::string name, Vec2 position, float diameter, Color color,
                     std::string caption, float fontSize, ButtonIcon::Kind icon) {
    Object& made = element(parent, std::move(name), position, {diameter, diameter});
    image(made, color, Image::Shape::Circle, true);
    made.add<CircleGraphic>().Radius = diameter * 0.5f;  // the corners of its square miss
    addButtonIcon(made, icon, {0.0f, diameter * 0.17f}, diameter * 0.3f, palette::buttonInk);
    label(made, made.name() + "Label", {0.0f, -diameter * 0.2f}, {diameter, fontSize * 1.2f},
          std::move(caption), fontSize, palette::buttonInk);
    return made;
}

WordBox& buildWordBar(Object& area, Master& master) {
    Object& barObject = element(area, "WordBar", {0.0f, kWordBarRow}, {0.0f, 0.0f});
    image(barObject, palette::bar, Image::Shape::RoundedRect, true).cornerRadius =
        WordBox::barHeight * 0.5f;
    WordBox& bar = barObject.add<WordBox>();
    bar.correct = palette::correct;
    bar.wrong = palette::wrong;
    bar.refusal = &label(area, "NotAWordText", {0.0f, kCounterRow}, {300.0f, 96.0f}, "", 42.0f,
                         palette::refused.withAlpha(0.0f));
    auto endPiece = [&barObject](std::string name) {
        Object& end = element(barObject, std::move(name), {}, {WordBox::barHeight, 0.0f});
        image(end, palette::bar, Image::Shape::Circle, true);
        end.add<WordBoxCorner>();
        return &end;
    };
    bar.lPart = endPiece("WordBarLeft");
    bar.rPart = endPiece("WordBarRight");
    bar.wordText = &label(barObject, "WordLabel", {}, {1000.0f, WordBox::barHeight}, "", 96.0f,
                          palette::white);
    master.wordPrev = bar.wordText;
    Object& word = bar.wordText->object();
    bar.validMark = &buildStateMark(word, "ValidMark", kValidState, {}, kVerdictMarkSize);
    bar.refusedMark = &buildStateMark(word, "RefusedMark", kRefusedState, {}, kVerdictMarkSize);
    return bar;
}

// The score of the game in a pill at the left of the counter row, and under it a smaller
// pill with the best score of all games, as it stood when the game began.
void buildScore(Object& area, Master& master) {
    constexpr float kScoreX = -385.0f;
    Object& pillObject = element(area, "ScorePill", {kScoreX, kCounterRow}, kCounterSize);
    pill(pillObject, palette::counter);
    label(pillObject, "ScoreCaption", {0.0f, 26.0f}, {220.0f, 40.0f}, "SCORE", 26.0f,
          palette::softWhite);
    master.Score = &label(pillObject, "ScoreLabel", {0.0f, -16.0f}, {220.0f, 64.0f}, "0", 54.0f,
                          palette::white);
    constexpr Vec2 kBestSize{200.0f, 48.0f};
    const float bestRow = kCounterRow - (kCounterSize.y + kBestSize.y) * 0.5f - 10.0f;
    Object& best = element(area, "BestPill", {kScoreX, bestRow}, kBestSize);
    pill(best, palette::counter);
    label(best, "BestCaption", {-44.0f, 0.0f}, {90.0f, 48.0f}, "BEST", 24.0f, palette::softWhite);
    master.topScore =
        &label(best, "BestScoreLabel", {40.0f, 0.0f}, {110.0f, 48.0f}, "0", 30.0f, palette::two);
}

// The value of the word being built, with its length bonus beside it, on the upper right
// corner of the word bar, clear of its letters: both shown only while the word has three
// letters or more (the board scales the preview between 0 and 1).
void buildPreviews(Object& area, Master& master, WordBox& bar) {
    Object& preview = element(bar.object(), "ScorePreview", {-30.0f, 8.0f}, {150.0f, 84.0f});
    preview.rect()->anchorMin = {1.0f, 1.0f};
    preview.rect()->anchorMax = {1.0f, 1.0f};
    pill(preview, palette::points);
    preview.transform.localScale = {0.0f, 0.0f, 0.0f};
    master.scorePrev =
        &label(preview, "ScorePrev", {-22.0f, 0.0f}, {90.0f, 84.0f}, "", 52.0f, palette::buttonInk);
    master.bonusPreview = &label(preview, "BonusPreview", {42.0f, 0.0f}, {66.0f, 84.0f}, "", 32.0f,
                                 palette::buttonInk);
    auto& chip = preview.add<PointsChip>();
    chip.points = master.scorePrev;
    chip.bonus = master.bonusPreview;
    chip.besideBonus = master.scorePrev->object().anchoredPosition().x;
    master.tutorialText =
        &label(area, "TutorialText", {0.0f, 640.0f}, {1000.0f, 120.0f}, "", 48.0f, palette::white);
    pill(master.tutorialText->object(), palette::hudPlate.withAlpha(0.0f));
    master.tutorialText->object().add<LabelPlate>();  // it shows over the course
}

void buildMultiplier(Object& area, Master& master) {
    Object& badgeObject =
        element(area, "MultiplierButton", {-185.0f, kCounterRow}, {112.0f, 112.0f});
    image(badgeObject, palette::bar, Image::Shape::Circle);
    badgeObject.transform.localScale = {0.0f, 0.0f, 0.0f};
    master.multiplierText = &label(badgeObject, "MultiplierText", {0.0f, 2.0f}, {112.0f, 112.0f},
                                   "", 48.0f, palette::white);
    badgeObject.add<MultiplierCaption>().label = master.multiplierText;
    Object& ringObject = element(badgeObject, "MultiplierRing", {}, {136.0f, 136.0f});
    Image& ring = image(ringObject, palette::two, Image::Shape::Ring);
    ring.fill = Image::Fill::Radial;
    ring.fillAmount = 0.0f;
    master.multiplierButton = &badgeObject;
    master.radial = &ring;
    master.twoColor = palette::two;
    master.threeColor = palette::three;
}

Object& blobTemplate(Object& templates, std::string name, Color color) {
    Object& blob = element(templates, std::move(name), {}, {56.0f, 56.0f});
    image(blob, color, Image::Shape::Circle);
    blob.setTag("Blob");
    return blob;
}

// A point under the canvas that a pop-up label's local heights are measured from.
Object& popUpAnchor(Object& canvas, std::string name, Vec2 anchor, Vec2 position) {
    Object& made = element(canvas, std::move(name), position, {0.0f, 0.0f});
    made.rect()->anchorMin = anchor;
    made.rect()->anchorMax = anchor;
    return made;
}

void buildCoinsAndPopUps(Object& canvas, Object& area, Master& master) {
    Object& counter = element(area, "CoinPill", {385.0f, kCounterRow}, kCounterSize);
    pill(counter, palette::counter);
    Object& coinIcon = element(counter, "CoinIcon", {-72.0f, 0.0f}, {68.0f, 68.0f});
    Image& coinArt = image(coinIcon, palette::white, Image::Shape::Sprite);
    coinArt.sprite = "badge-coin";
    master.scoreText =
        &label(counter, "CoinCounter", {36.0f, 0.0f}, {150.0f, 80.0f}, "0", 56.0f, palette::coin);

    // "+10" rests at height 1000 above its anchor and rises to 1025: the anchor puts its rest
    // 80 units above the middle of the coin counter.
    const float coinRest = kAreaCentre + kCounterRow + 80.0f;
    Object& coinAnchor =
        popUpAnchor(canvas, "CoinBonusAnchor", {0.5f, 0.0f}, {385.0f, coinRest - 1000.0f});
    master.coinBonus = &label(coinAnchor, "CoinBonus", {0.0f, 1000.0f}, {200.0f, 90.0f}, "+10",
                              64.0f, palette::coin.withAlpha(0.0f));
    // "+5" rests at -150 below its anchor and rises to -100, beside the level clock, on a dark
    // plate that fades with it: white on the plate reads over every world's sky.
    Object& timeAnchor = popUpAnchor(canvas, "TimeBonusAnchor", {0.5f, 1.0f}, {165.0f, -40.0f});
    master.scoreBonus = &label(timeAnchor, "ScoreBonus", {0.0f, -150.0f}, {130.0f, 90.0f}, "+5",
                               64.0f, palette::white.withAlpha(0.0f));
    pill(master.scoreBonus->object(), palette::hudPlate.withAlpha(0.0f));
    master.scoreBonus->object().add<LabelPlate>();

    Object& templates = element(area, "Templates", {}, {0.0f, 0.0f});
    master.timeBlob = &blobTemplate(templates, "TimeBlob", palette::time);
    master.coinBlob = &blobTemplate(templates, "CoinBlob", palette::coin);
    templates.setActive(false);
}

ShuffleButtonScript& buildShuffleButton(Object& area) {
    constexpr float kDiameter = 170.0f;
    Object& button = circleButton(area, "ShuffleButton", {405.0f, -545.0f}, kDiameter,
                                  palette::shuffle, "SHUFFLE", 28.0f, ButtonIcon::Kind::Shuffle);
    auto& commands = button.add<GUI_Btns>();
    button.add<platform::Button>().onClick = [&commands] { commands.reshuffle(); };
    Object& pulse = element(button, "ShufflePulse", {}, {kDiameter, kDiameter});
    ShuffleButtonScript& reminder = button.add<ShuffleButtonScript>();
    reminder.shuffleButton = button.get<Image>();
    reminder.shuffle = &image(pulse, palette::shuffle.withAlpha(0.5f), Image::Shape::Ring);
    pulse.transform.localScale = {0.0f, 0.0f, 0.0f};
    return reminder;
}

}  // namespace

BoardParts buildBoard(Object& canvas) {
    Object& area = element(canvas, "BoardArea", {0.0f, kAreaCentre}, {1080.0f, 1300.0f});
    area.rect()->anchorMin = {0.5f, 0.0f};
    area.rect()->anchorMax = {0.5f, 0.0f};

    // An opaque backdrop under all of the board, from the canvas's bottom up past the word bar,
    // so that no scenery (the start line, the floor) shows between or through the tiles.
    const float backdropBottom = -kAreaCentre;
    Object& backdrop =
        element(area, "BoardBackdrop", {0.0f, (kBackdropTop + backdropBottom) * 0.5f},
                {1080.0f, kBackdropTop - backdropBottom});
    image(backdrop, palette::backdrop).cornerRadius = 0.0f;

    // The drag line lies on the wheel, placed exactly like the board, so that the tiles'
    // anchored positions are points of the line; it is drawn under the tiles, as a light core
    // over the bold trail that runs on to the finger.
    Object& boardPanel = element(area, "BoardPanel", kBoardCentre, {kBoardSize, kBoardSize});
    image(boardPanel, palette::wheel, Image::Shape::Circle);
    Object& trailObject = element(boardPanel, "DragTrail", {}, {kBoardSize, kBoardSize});
    auto& trailLine = trailObject.add<platform::UiLine>();
    trailLine.color = palette::picked;
    trailLine.width = 46.0f;
    Object& lineObject = element(boardPanel, "DragLine", {}, {kBoardSize, kBoardSize});
    auto& dragLine = lineObject.add<platform::UiLine>();
    dragLine.color = palette::white.withAlpha(0.0f);
    dragLine.width = 16.0f;
    auto& trail = trailObject.add<DragTrail>();
    trail.dragLine = &dragLine;
    trail.trail = &trailLine;

    // The board's own, invisible image catches presses between the tiles.
    Object& board = element(area, "Board", kBoardCentre, {kBoardSize, kBoardSize});
    image(board, palette::white.withAlpha(0.0f), Image::Shape::RoundedRect, true);
    Master& master = board.add<Master>();
    board.add<TileRing>().radius = kRingRadius;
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
    for (int i = 0; i < kTileCount; ++i) {
        tiles.push_back(&buildTile(board, i, lineObject));
        master.tiles.push_back(&tiles.back()->object());
    }

    Object& checkButton = circleButton(area, "CheckButton", kBoardCentre, 210.0f, palette::check,
                                       "CHECK", 40.0f, ButtonIcon::Kind::Check);
    auto& commands = checkButton.add<GUI_Btns>();
    checkButton.add<platform::Button>().onClick = [&commands] { commands.check(); };
    master.checkButton = &checkButton;

    WordBox& wordBox = buildWordBar(area, master);
    buildScore(area, master);
    buildPreviews(area, master, wordBox);
    buildMultiplier(area, master);
    buildCoinsAndPopUps(canvas, area, master);
    ShuffleButtonScript& shuffle = buildShuffleButton(area);
    return {area, board, master, std::move(tiles), wordBox, dragLine, checkButton, shuffle};
}

}  // namespace plumtrel
