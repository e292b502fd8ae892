/*
 * Builds the objects shown at a level's end, together with the countdown and the in-level menu
 * button, and hands pointers to them to the screen manager, the end card, the celebration and the
 * board. Nothing is animated here: most parts are made faded out, switched off or scaled to
 * nothing, and wait for those components to show them. Several parts are later found by their
 * index in a list or among their parent's children, so the order of creation is part of the
 * contract. Siblings made later also lie over earlier ones.
 */
#include "screens/level/LevelScreensBuilder.hpp"

#include <string>

#include "board/Master.hpp"
#include "board/Palette.hpp"
#include "board/tiles/FadeWithTile.hpp"
#include "commands/GUI_Btns.hpp"
#include "platform/core/Object.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "screens/ScreenParts.hpp"
#include "screens/UIManagerScript.hpp"
#include "screens/level/EndcardScript.hpp"
#include "screens/level/FinishCelebration.hpp"

namespace plumtrel {

using platform::Image;
using platform::Object;
using platform::Text;
using platform::Vec2;
using screen_parts::BuiltButton;
using screen_parts::button;
using screen_parts::faded;
using screen_parts::fadedLabel;
using screen_parts::hitArea;
using screen_parts::kFinger;
using screen_parts::part;

namespace {

constexpr float kHidden = 0.0f;  // every part waits faded out until its screen shows
// Entry i captions statistics box i. SCORE must stay first, because the celebration counts the
// score up in box 0.
constexpr char kBoxCaptions[7][16] = {"SCORE", "TOP SPEED", "WORDS",       "LETTERS",
                                      "TIME",  "AVG/WORD",  "LONGEST WORD"};

// Images go into resultStars and labels into resultText, whatever they show, so a part added here
// needs its entry in one of the two lists.
void buildResultPanel(Object& canvas, UIManagerScript& screens, Master& board) {
    Object& panel = part(canvas, "resultPanel", {0, 60}, {860, 600});
    screens.resultStars.push_back(&faded(panel, palette::panel, 64));
    screens.completeText = &fadedLabel(part(panel, "completeText", {0, 170}, {800, 170}), "", 130);
    screens.resultText.push_back(screens.completeText);

    Object& coins = part(panel, "resultCoins", {0, 10}, {400, 110});
    screens.resultStars.push_back(
        &faded(part(coins, "resultCoinBadge", {-110, 0}, {86, 86}), palette::white, 0));
    // back() is the coin badge just pushed, so these two lines must come before the next push.
    screens.resultStars.back()->shape = Image::Shape::Sprite;
    screens.resultStars.back()->sprite = "badge-coin";
    Text& count =
        fadedLabel(part(coins, "resultCoinCount", {50, 0}, {220, 110}), "0", 80, palette::coin);
    screens.resultText.push_back(&count);
    // A counter that the board already has is kept; this one only fills the gap.
    if (board.collectedCoins == nullptr)
        board.collectedCoins = &count;

    Object& next = part(panel, "nextButton", {0, -175}, {480, 150});
    BuiltButton nextParts = button(next, palette::go, "NEXT", 72, &GUI_Btns::showEndCard);
    screens.resultStars.push_back(&nextParts.plate);
    screens.resultText.push_back(&nextParts.label);
    // Both fields name one object, so switching it through either switches it for both.
    screens.nextButton = &next;
    screens.resultNextButton = &next;  // the count-up offers the same NEXT
    screens.resultNextText = &nextParts.label.object();

    Object& twice = part(canvas, "doubleCoinButton", {0, -340}, {600, 130});
    // The button hangs on the canvas while NEXT hangs on the panel, so the panel's offset is added
    // to get NEXT's place in canvas terms: 60 - 175 = -115. After a win it sits lower, at -340,
    // clear of NEXT.
    screens.doubleCoinsWon = twice.anchoredPosition();
    screens.doubleCoinsFailed = panel.anchoredPosition() + next.anchoredPosition();
    BuiltButton twiceParts =
        button(twice, palette::coin, "DOUBLE COINS", 56, &GUI_Btns::doubleCoins);
    // Replaces the label's colour with a dark one for the coin plate. The alpha must be set to
    // hidden again, or the caption would show before its plate.
    twiceParts.label.color = palette::ink.withAlpha(kHidden);
    screens.resultStars.push_back(&twiceParts.plate);
    screens.resultText.push_back(&twiceParts.label);
    screens.doubleCoinButton = &twice;
    next.setActive(false);
    twice.setActive(false);
}

// The time count-up over the result panel: the clock left in a capsule under its caption, the
// three time bands' markers, and a bar that reaches the band the count is in.
void buildTimeCountUp(Object& canvas, UIManagerScript& screens) {
    Object& block = part(canvas, "resultTime", {0, 560}, {860, 360});
    screens.resultEndcard = &faded(block, palette::panel, 48);
    screens.countUpFrame.push_back(screens.resultEndcard);
    screens.yourTimeTitle = &fadedLabel(part(block, "yourTimeTitle", {0, 138}, {700, 56}),
                                        "TIME LEFT", 40, palette::softWhite);

    Object& capsule = part(block, "resultCapsule", {0, 52}, {440, 116});
    screens.resultCapsule = &faded(capsule, palette::white, 58);
    // Made before yourTime so that it lies beneath it. It is a separate label, so both need the
    // same text at each step of the count.
    screens.yourTime2 = &fadedLabel(part(capsule, "yourTime2", {4, -5}, {440, 116}), "", 92,
                                    palette::ink);  // the count's shadow, under it
    screens.yourTime = &fadedLabel(part(capsule, "yourTime", {}, {440, 116}), "", 92);

    constexpr char kBandNames[3][8] = {"1 STAR", "2 STARS", "3 STARS"};
    for (int band = 0; band < 3; ++band) {
        // The middles fall at -282, 0 and 282, and the track below is 2 * 282 = 564 wide, so the
        // spacing and the track's width must change together.
        Object& marker =
            part(block, "timeBand" + std::to_string(band), {(band - 1) * 282.0f, -62}, {276, 100});
        faded(marker, palette::white, 50);
        Image& icon = faded(part(marker, "icon", {-96, 0}, {60, 60}), palette::white, 0);
        icon.shape = Image::Shape::Sprite;
        icon.sprite = "star";
        fadedLabel(part(marker, "label", {30, 0}, {200, 100}), kBandNames[band], 38);
        // Index 0 is the one-star band and index 2 the three-star band.
        screens.birdObjects.push_back(&marker);
    }

    // The bar runs from the first marker's middle to the last one's.
    Object& track = part(block, "yourTimeTrack", {0, -150}, {564, 20});
    screens.countUpFrame.push_back(&faded(track, palette::valuePlate, 10));
    // Same place and size as the track, and made after it, so the coloured bar covers the plate as
    // it fills.
    Object& bar = part(block, "yourTimeSlider", {0, -150}, {564, 20});
    screens.yourTimeSlider = &bar.add<platform::Slider>();
    screens.countUpFrame.push_back(&faded(bar, palette::coin, 10));

    screens.completeColor = palette::coin;
    screens.incompleteColor = palette::white.withAlpha(0.0f);
    screens.timerDuration = 1.0f;
}

// The end card finds star i as child i of this parent, and plays the burst in that order, from
// left to right.
void buildStars(Object& card, EndcardScript& endcard) {
    Object& stars = part(card, "stars", {0, 500}, {720, 220});
    for (int i = 0; i < 3; ++i) {
        const float lift = i == 1 ? 30.0f : 0.0f;  // the middle star stands higher
        Object& star =
            part(stars, "star" + std::to_string(i), {(i - 1) * 235.0f, lift}, {200, 200});
        Image& earned = faded(star, palette::white, 0);
        earned.shape = Image::Shape::Sprite;
        earned.sprite = "star";
        // Must stay the star's first child: the end card takes child 0 as the unearned image and
        // the star's own image as the earned one.
        Image& unearned = faded(part(star, "unearned", {}, {200, 200}), palette::white, 0);
        unearned.shape = Image::Shape::Sprite;
        unearned.sprite = "star-empty";
    }
    endcard.starsParent = &stars;
    endcard.starCompleteColor = platform::Color::rgb8(0xFFC83D);
}

void buildBoxes(Object& card, UIManagerScript& screens) {
    Object& rect = part(card, "statsPanel", {0, -70}, {920, 760});
    faded(rect, palette::white, 40);
    screens.boxRect = &rect;
    screens.statTitle = &fadedLabel(part(card, "statTitle", {0, 260}, {600, 80}), "STATS", 56);
    for (int i = 0; i < 7; ++i) {
        const bool wide = i == 6;
        // The first six boxes fill two columns, with i % 2 choosing the column and the
        // whole-number i / 2 the row: box 3 lands at (222, -25). The seventh takes a row of its
        // own.
        const Vec2 centre =
            wide ? Vec2{0, -360} : Vec2{(i % 2 == 0 ? -222.0f : 222.0f), 140.0f - (i / 2) * 165.0f};
        // 874 is the width of a full row: 2 * 222 between the two centres plus one box of 430.
        const Vec2 size = wide ? Vec2{874, 150} : Vec2{430, 150};
        Object& box = part(card, "statBox" + std::to_string(i), centre, size);
        faded(box, palette::white, 28);
        fadedLabel(part(box, "caption", {0, 46}, {size.x, 44}), kBoxCaptions[i], 34,
                   palette::softWhite);
        // The value must be the box's second child, after the caption, since buildEndcard fetches
        // the score's label as child 1.
        fadedLabel(part(box, "value", {0, -18}, {size.x, 100}), "", 76);
        screens.boxes.push_back(&box);
    }
}

// The failed run's figures in three boxes over RETRY, how far short of the goal it ended under
// them, and the way to the menu beside RETRY.
void buildFailedRun(Object& card, FinishCelebration& celebration) {
    // The figures have a root of their own, so they can be switched on for a failed run alone
    // while the rest of the card is shared.
    Object& figures = part(card, "failedFigures", {0, -400}, {920, 330});
    celebration.failedFigures = &figures;
    constexpr char kCaptions[3][8] = {"SCORE", "WORDS", "FLOWN"};
    // The boxes are made in the order in which showFailedRun() writes its numbers: score, words,
    // metres flown.
    for (int i = 0; i < 3; ++i) {
        Object& box =
            part(figures, std::string("failed") + kCaptions[i], {(i - 1) * 300.0f, 70}, {280, 150});
        celebration.failedUI.push_back(&faded(box, palette::white, 28));
        celebration.failedText.push_back(&fadedLabel(part(box, "caption", {0, 46}, {280, 44}),
                                                     kCaptions[i], 34, palette::softWhite));
        Text& value = fadedLabel(part(box, "value", {0, -18}, {280, 100}), "", 76);
        // A value is listed twice: failedText fades it along with the captions, failedValues is
        // where its number is written.
        celebration.failedText.push_back(&value);
        celebration.failedValues.push_back(&value);
    }
    celebration.shortText =
        &fadedLabel(part(figures, "shortText", {0, -95}, {900, 80}), "", 52, palette::coin);
    celebration.failedText.push_back(celebration.shortText);

    // The offset is from the figures' root, so on the card the button stands at -400 - 260 = -660,
    // level with RETRY. It spans -440 to -60 across and RETRY -5 to 435, which leaves 55 units
    // between them.
    Object& menu = part(figures, "failedMenuButton", {-250, -260}, {380, 170});
    BuiltButton menuParts = button(menu, palette::valuePlate, "MENU", 72, &GUI_Btns::goBackMenu);
    // Kept out of failedUI, whose images fade in to a faint box alpha only; the plate has to
    // become opaque and switch its presses too.
    celebration.failedMenuPlate = &menuParts.plate;
    celebration.failedMenuLabel = &menuParts.label;
    figures.setActive(false);
}

// Pieces of confetti resting in the middle of the result panel's verdict until they burst.
void buildConfetti(Object& canvas, FinishCelebration& celebration) {
    constexpr int kPieces = 18;
    const platform::Color colours[] = {palette::coin,  palette::go,      palette::time,
                                       palette::three, palette::shuffle, palette::white};
    // 230 is the panel's 60 plus the verdict's 170. The root has no size and only sets the point
    // from which the pieces fly.
    Object& burst = part(canvas, "finishBurst", {0, 230}, {0, 0});
    for (int i = 0; i < kPieces; ++i) {
        Object& piece = part(burst, "confetti" + std::to_string(i), {}, {34, 20});
        // Six colours over 18 pieces give three of each, spread evenly round the ring.
        celebration.confetti.push_back(&faded(piece, colours[i % std::size(colours)], 6));
    }
}

// The order inside matters: the boxes must exist before the score's label is fetched from the
// first of them, and the card is switched off once everything hangs on it.
void buildEndcard(Object& canvas, UIManagerScript& screens, EndcardScript& endcard,
                  FinishCelebration& celebration) {
    Object& card = part(canvas, "Endcard", {0, 0}, {980, 1620});
    screens.endcardParent = &card;
    screens.endcardUI.push_back(&faded(card, palette::panel, 72));
    screens.levelEndText = &fadedLabel(part(card, "levelEndText", {0, 710}, {800, 110}), "", 84);
    screens.endcardText.push_back(screens.levelEndText);
    buildStars(card, endcard);
    buildBoxes(card, screens);

    Object& nextLevel = part(card, "nextLevelButton", {0, -660}, {600, 170});
    BuiltButton nextParts = button(nextLevel, palette::go, "NEXT LEVEL", 72, &GUI_Btns::nextLevel);
    screens.endcardUI.push_back(&nextParts.plate);
    screens.endcardText.push_back(&nextParts.label);
    screens.nextLevelButton = &nextLevel;

    // The retry's label sits on the object that carries its button, under the shown holder.
    // Only a failed run shows it, beside the way to the menu.
    Object& retryLevel = part(card, "retryLevelButton", {215, -660}, {440, 170});
    // The holder is what gets switched on and off, while the child inside carries the plate, the
    // button and the label.
    Object& retry = part(retryLevel, "RetryButton", {}, {440, 170});
    BuiltButton retryParts = button(retry, palette::shuffle, "RETRY", 72, &GUI_Btns::restart);
    screens.endcardUI.push_back(&retryParts.plate);
    screens.endcardText.push_back(&retryParts.label);
    screens.retryText = &retryParts.label;
    screens.retryLevelButton = &retryLevel;
    screens.resultRetryButton = &retryLevel;  // and the same RETRY
    screens.resultRetryText = &retryParts.label.object();

    celebration.scoreValue = screens.boxes.front()->child(1).get<Text>();
    // Left out of endcardText on purpose of timing: the celebration fades it in itself once the
    // count has landed.
    celebration.newBestBanner =
        &fadedLabel(part(card, "newBestBanner", {0, 355}, {600, 80}), "NEW BEST", 64, palette::two);
    buildFailedRun(card, celebration);
    // The failed figures are children of the card, so they show only when both the card and their
    // own root are active.
    card.setActive(false);
}

// The in-level menu button in the upper left corner, and its confirmation in the middle of
// the screen: the panel is the button's first child, its buttons ask yes or no.
void buildMenuButton(Object& canvas, UIManagerScript& screens) {
    Object& backdrop = canvas.createChild("menuBackground");
    auto& stretch = backdrop.makeRect();
    // Anchors at opposite corners with no size difference make the backdrop cover the canvas at
    // any size.
    stretch.anchorMin = {0, 0};
    stretch.anchorMax = {1, 1};
    stretch.sizeDelta = {0, 0};
    Image& dim = faded(backdrop, palette::panel, 0);

    // A light rim under the dark plate parts the button from any world's sky.
    constexpr float kPlate = 110;
    constexpr float kRim = 6;
    const auto corner = [&canvas](const char* name, float size) -> Object& {
        Object& made = canvas.createChild(name);
        auto& rect = made.makeRect();
        rect.anchorMin = rect.anchorMax = {0, 1};
        // Anchored to the upper left corner, so the button keeps its distance from that corner
        // whatever the canvas's shape.
        rect.sizeDelta = {size, size};
        made.setAnchoredPosition({90, -kFinger * 0.5f});
        return made;
    };
    // 110 + 2 * 6 = 122 units across. It is a sibling made before the plate, because a child would
    // lie over the plate and would also take the first place, which belongs to the panel.
    Object& rim = corner("MenuButtonRim", kPlate + 2 * kRim);
    faded(rim, palette::rim, (kPlate + 2 * kRim) * 0.5f);
    Object& menu = corner("MenuButton", kPlate);
    Image& plate = faded(menu, palette::hudPlate, kPlate * 0.5f);
    plate.raycastTarget = true;
    auto& follow = rim.add<FadeWithTile>();
    // What the rim follows here is the menu's plate, not a tile, so the two fade as one.
    follow.tileBody = &plate;
    follow.shownAlpha = 1;
    GUI_Btns& menuCommands = menu.add<GUI_Btns>();
    menuCommands.background = &dim;
    auto& press = menu.add<platform::Button>();
    // The plate already catches presses, but the button ignores them until interactable is turned
    // on.
    press.interactable = false;
    press.onClick = [&menuCommands] { menuCommands.showMenu(); };
    screens.menuButton = &menu;

    // From the corner to the middle of the 1080 x 1920 canvas.
    Object& panel = part(menu, "MenuPanel", {450, kFinger * 0.5f - 960}, {820, 460});
    // The panel and its parts are opaque from the start; the zero scale set below is what hides
    // them.
    faded(panel, palette::panel, 64).color.a = 1.0f;
    fadedLabel(part(panel, "MenuPanelTitle", {0, 120}, {760, 120}), "BACK TO MENU?", 80).color.a =
        1.0f;
    const auto answer = [&](const char* name, float x, platform::Color color,
                            const char* caption) -> GUI_Btns& {
        Object& holder = part(panel, name, {x, -90}, {330, kFinger});
        Image& face = faded(holder, color, 70);
        face.color.a = 1.0f;
        face.raycastTarget = true;
        GUI_Btns& commands = holder.add<GUI_Btns>();
        commands.background = &dim;
        // Added without an action; the caller sets onClick once it has the commands returned here.
        holder.add<platform::Button>();
        fadedLabel(part(holder, std::string(name) + "Text", {}, {330, kFinger}), caption, 64)
            .color.a = 1.0f;
        return commands;
    };
    GUI_Btns& yes = answer("MenuYesButton", -180, palette::go, "YES");
    // The capture refers to the component itself, not to the local name, so it stays good after
    // this function returns.
    yes.object().get<platform::Button>()->onClick = [&yes] { yes.showMenuYes(); };
    GUI_Btns& no = answer("MenuNoButton", 180, palette::shuffle, "NO");
    // NO goes through the menu button's own commands, since the panel to close is the first child
    // of that object and not of the NO button.
    no.object().get<platform::Button>()->onClick = [&menuCommands] { menuCommands.showMenuNo(); };
    panel.transform.localScale = {};
    // After the panel, which the button's commands find as its first child. The round plate
    // is drawn smaller than a finger; an unseen square around it, down from the screen's top,
    // takes the presses.
    hitArea(menu, {kFinger, kFinger});
    screens.gameTexts.push_back(
        &fadedLabel(part(menu, "MenuButtonText", {}, {kPlate, kPlate}), "II", 56));
}

}  // namespace

// Call it once for a given set of components: the lists are appended to and never emptied here, so
// a second call would leave each part listed twice.
void buildLevelScreens(Object& canvas, UIManagerScript& screens, EndcardScript& endcard,
                       Master& board) {
    endcard.background = &screen_parts::backdrop(canvas, "endcardBackground");

    // On the canvas, which stays on: the end card's root is off until a level ends.
    FinishCelebration& celebration = canvas.add<FinishCelebration>();
    screens.celebration = &celebration;
    // Needs the celebration made above, which it fills with the score label, the banner and the
    // failed run's figures.
    buildEndcard(canvas, screens, endcard, celebration);
    buildResultPanel(canvas, screens, board);
    buildTimeCountUp(canvas, screens);
    // After the result panel, so that the pieces fly over it.
    buildConfetti(canvas, celebration);

    Text& countdown = fadedLabel(part(canvas, "countdownText", {0, 260}, {900, 220}), "", 170);
    // Unlike the faded parts, the countdown is opaque at once, so what shows depends on its text
    // alone.
    countdown.color.a = 1.0f;
    screens.timer = &countdown;
    // Built last, so that its backdrop and confirmation lie over the other parts made here.
    buildMenuButton(canvas, screens);
}

}  // namespace plumtrel
