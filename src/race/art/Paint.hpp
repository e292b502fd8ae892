#pragma once
#include "platform/core/Math.hpp"

// The fixed colours the models are painted with: the parts that keep their own colour
// whatever the material of the bird or the world's scenery.
namespace plumtrel::paint {

using platform::Color;

constexpr Color cream = Color::rgb8(0xFFF6E3);     // bellies, spots, the balloon's string
constexpr Color white = Color::rgb8(0xFAFAFA);     // white fronts of birds
constexpr Color snow = Color::rgb8(0xF7FAFF);      // snow, clouds, the banner's light cells
constexpr Color beak = Color::rgb8(0xFF9A26);      // the classic beak, the snowman's nose
constexpr Color darkBeak = Color::rgb8(0x3A3440);  // thin dark beaks and beak tips
constexpr Color ivory = Color::rgb8(0xE9E2CF);     // pale curved beaks
constexpr Color eye = Color::rgb8(0x22222E);       // birds' eyes
constexpr Color ink = Color::rgb8(0x2A2D3A);       // the chequers, the snowman's coal
constexpr Color breast = Color::rgb8(0xE8643C);    // the robin's breast
constexpr Color navy = Color::rgb8(0x1F2A44);      // the jay's collar
constexpr Color yellow = Color::rgb8(0xFFD83F);    // flower hearts, light, beaks, flames
constexpr Color orange = Color::rgb8(0xFF8A1F);    // beaks, feet, flames
constexpr Color scarlet = Color::rgb8(0xE5383B);   // red feathers and flames, the antenna's tip
constexpr Color red = Color::rgb8(0xEE4850);       // berries, caps, the goal's bands, balloons
constexpr Color blue = Color::rgb8(0x2F6FE4);      // the parrot's blue feather
constexpr Color pinkLeg = Color::rgb8(0xE0708F);   // the flamingo's legs
constexpr Color cyan = Color::rgb8(0x4FE3FF);      // the robot's glowing eyes
constexpr Color steel = Color::rgb8(0x6C7686);     // the robot's antenna and tail
constexpr Color bark = Color::rgb8(0x8C6142);
constexpr Color darkBark = Color::rgb8(0x6B4A33);
constexpr Color paleWood = Color::rgb8(0xE2C49A);  // a stump's cut
constexpr Color stone = Color::rgb8(0x9EA0A8);
constexpr Color darkStone = Color::rgb8(0x443A3A);
constexpr Color sand = Color::rgb8(0xEECB8C);
constexpr Color leaf = Color::rgb8(0x5DAE57);
constexpr Color ice = Color::rgb8(0xBDEBFF);
constexpr Color lava = Color::rgb8(0xFF7A1F);

}  // namespace plumtrel::paint
