/*
 * Draws the warriors from lists of coloured paths, with y growing downwards. LOOKS holds one
 * costume for each look; drawWarrior picks one by index and hands its outfit to drawBody, along
 * with a callback that paints the head from back to front: the pieces behind it, the face for the
 * current mood, then hair and headgear. Pieces shared by several costumes stand above LOOKS.
 * Within a list later pieces cover earlier ones, so the order of entries is part of the picture.
 */
#include "StandIn/Assets/Figures/Warriors.h"

namespace pack {
namespace {

constexpr Color SKIN = 0xffd6ae;
constexpr Color HAIR = 0x9a5226;
constexpr Color DARK_LEATHER = 0x5a3822;
constexpr Color NIGHT = 0x3a3d5c;
constexpr Color FUR = 0xe9dcc3;
constexpr Color BRONZE = 0xd08f3e;
constexpr Color VIOLET = 0x6a48b8;
constexpr Color LION = 0xf0b44c;
constexpr Color MANE = 0xb85c22;
constexpr Color SCALES = 0x46405a;

// A costume with another belt colour takes only BELT.path and pairs it with its own colour, as the
// ninja does with SCARLET, so a change to this path reaches those belts too.
const Piece BELT{"M-14 -10 Q0 -7 14 -10 L14.5 -4.5 Q0 -1.5 -14.5 -4.5 Z", DARK_LEATHER};
const Piece BUCKLE{"M0 -9.5 L7 -9.8 L7 -2.8 L0 -2.5 Z", GOLD};
const Piece BACK_HAIR{"M-14 17 L-21 18 L-21 12 L-28 10 L-25 3 L-30 -3 L-24 -8 Q-20 -24 0 -24 L10 0 Z", HAIR};
const Piece FRINGE{"M-22 2 Q-27 -14 -17 -21 L-21 -27 L-9 -25 L-7 -32 L2 -26 L11 -30 L12 -24 Q26 -20 26 -4 L20 -9 "
                   "L17 -3 L11 -11 L5 -4 L1 -11 L-7 -3 L-10 -8 L-14 4 L-17 -1 Z",
                   HAIR};
// The top is a straight cut at y = -14, where FRINGE has tufts up to -32. CAP and HELMET reach
// above and below that cut, so no hair sticks out over them.
const Piece SHORT_FRINGE{"M-22 2 L-22 -14 L23 -14 L24 -4 L19 -8 L16 -3 L11 -9 L5 -4 L1 -9 L-7 -3 L-10 -7 L-14 4 Z",
                         HAIR};
const Piece HAIR_SHINE{"M-11 -18 Q-3 -23 7 -21 M11 -20 L14 -18.5", 0xd9935a, Inked};

// Only shapes, without a colour, since the costumes supply it: HELMET turns up in SILVER, GOLD,
// BRONZE, SCALES and LION.
constexpr std::string_view CAP = "M-25 -7 C-27 -35 25 -36 25 -9 Q2 -14 -25 -7 Z";
constexpr std::string_view BRIM = "M-26 -11 Q2 -19 26 -13 L26 -7 Q2 -12 -26 -4 Z";
// The front edge runs down at about x = -8, which leaves the eyes at x = 1 and 15 free while the
// back of the head is covered down to y = 19.
constexpr std::string_view HELMET = "M-21 19 Q-29 2 -26 -10 C-22 -35 26 -35 26 -7 Q8 -12 -9 -6 L-8 10 L-3 19 Z";
constexpr std::string_view HELMET_SHINE = "M4 -24 Q14 -23 19 -16";
constexpr std::string_view COLLAR = "M-16 -33 L16 -33 Q19 -25 12 -24 Q8 -19 3 -23 Q-3 -19 -7 -23 Q-19 -21 -16 -33 Z";
// Two closed horns in one path. They come before CAP in the Viking's list, so that the cap hides
// their roots.
constexpr std::string_view HORNS =
    "M-20 -12 Q-39 -17 -33 -40 Q-29 -26 -15 -23 Z M15 -24 Q28 -27 30 -41 Q38 -19 22 -14 Z";

// One costume. It has two Cartoons for the head because the face, which depends on the mood, has
// to be painted between them.
struct Look
{
    Outfit outfit;
    Cartoon behindHead;
    // SHORT_FRINGE comes before hats and helmets, which cover its cut edge. The pirate's eye patch
    // comes before the fringe in turn, so that hair falls over its strap.
    Cartoon overFace;
};

/// In the order of WARRIOR_LOOK_TABLE.
const Look LOOKS[] = {
    // The apprentice smith
    {{0xf3e6c8,
      0xf3e6c8,
      0x4f6a8c,
      DARK_LEATHER,
      {{"M-6 -26 L10 -26 L14 7 Q3 10 -9 7 Z", 0xa8683a},
       BELT,
       BUCKLE,
       {"M-11 -33 L13 -33 Q12 -25 4 -21 Q-7 -25 -11 -33 Z", SCARLET}}},
     {BACK_HAIR, {"M-22 -10 L-37 -12 L-33 -5 L-38 3 L-23 -4 Z", SCARLET}},
     {FRINGE, HAIR_SHINE, {"M-24 -10 Q0 -21 24 -14 L25 -9 Q0 -15 -24 -4 Z", SCARLET}}},
    // Leather
    {{0x9c6434,
      0x5c9446,
      0x5b5140,
      DARK_LEATHER,
      {{"M-11 -30 L-6 -32 L13 -11 L9 -8 Z", DARK_LEATHER}, BELT, BUCKLE, {PAULDRONS, 0xb87c44}}},
     {BACK_HAIR},
     {SHORT_FRINGE,
      {"M-12 -22 Q-20 -44 -37 -42 Q-31 -26 -12 -22 Z", SCARLET},
      {"M-28 -6 Q-22 -32 -2 -32 Q14 -30 32 -11 Q4 -16 -28 -6 Z", 0x5c9446},
      {"M-29 -5 L-26 -17 Q4 -19 33 -11 Q4 -10 -29 -5 Z", 0x47783a}}},
    // Chain mail
    {{0x9aa6b4,
      0x9aa6b4,
      0x565c6c,
      DARK_LEATHER,
      {{"M-6 -30 L10 -30 L11 9 L3 12 L-6 9 Z", AZURE},
       {"M1 -26 L4 -26 L4 -21 L8 -21 L8 -18 L4 -18 L4 -11 L1 -11 L1 -18 L-3 -18 L-3 -21 L1 -21 Z", WHITE, Flat},
       BELT,
       BUCKLE}},
     {{"M-25 -8 Q-31 12 -21 24 L14 23 L10 0 Z", 0x8793a3},
      {"M-25 2 L-21 4 M-26 8 L-21 10 M-25 14 L-19 16 M-22 19 L-15 21", 0x566070, Inked}},
     {SHORT_FRINGE,
      {CAP, SILVER},
      {"M-33 -5 Q-4 -21 33 -10 Q30 -6 25 -7 Q0 -12 -26 -2 Z", 0xa9b5c4},
      {HELMET_SHINE, WHITE, Inked}}},
    // Steel plate
    {{0x8793a3, SILVER, 0x8793a3, SILVER, {{BREASTPLATE, SILVER}, BELT, BUCKLE, {PAULDRONS, SILVER}}, {{CAPE, AZURE}}},
     {{"M2 -26 Q2 -47 -17 -43 Q-37 -38 -38 -14 Q-29 -27 -12 -25 Z", AZURE}},
     {SHORT_FRINGE,
      {HELMET, SILVER},
      {"M-13 -9 Q4 -27 28 -21 L28 -8 Q8 -13 -13 -9 Z", 0xa0adbe},
      {"M8 -18 L8 -14 M14 -19 L14 -14 M20 -19 L20 -14", INK, Inked},
      {"O -14 -7 3.2 3.2", GOLD}}},
    // Gilded plate
    {{0xe8e4da,
      0xf4f1e8,
      0xcfc8b8,
      GOLD,
      {{BREASTPLATE, GOLD}, {"M3 -24 L7 -19 L3 -13 L-1 -19 Z", SCARLET}, BELT, BUCKLE, {PAULDRONS, GOLD}},
      {{CAPE, SCARLET}}},
     {{"M17 -20 Q22 -37 33 -41 Q34 -24 24 -13 Z", WHITE}},
     {SHORT_FRINGE,
      {HELMET, GOLD},
      {HELMET_SHINE, WHITE, Inked},
      {"M-13 -5 Q-15 -30 -38 -40 L-35 -29 L-40 -27 L-33 -18 L-37 -15 Q-27 -4 -13 -5 Z", WHITE},
      {"M10 -22 L14 -15 L10 -7 L6 -15 Z", 0x4fc8f0}}},
    // Pirate
    {{0xa82a30,
      0xa82a30,
      0x3b3440,
      0x2f2a30,
      {{"M-1 -32 L9 -32 L8 -8 L0 -8 Z", WHITE}, {"M-3 -28 L-2 -11 M11 -28 L10 -11", GOLD, Inked}, BELT, BUCKLE},
      {{"M-12 -12 L-23 12 L-9 11 L4 -4 Z", 0x86222a}}},
     {BACK_HAIR},
     {{"M-9 -5 L23 3", INK, Inked},
      {"O 15 3.5 5.2 6", 0x2f2a30},
      SHORT_FRINGE,
      {"M-36 -7 Q-30 -23 -19 -23 Q0 -50 20 -25 Q32 -26 37 -11 Q2 -15 -36 -7 Z", 0x37313e},
      {"M-32 -10 Q-27 -20 -17 -20 Q0 -45 18 -22 Q29 -23 33 -14", GOLD, Inked},
      {"O 2 -25 4.6 4.2 M-0.5 -23 L4.5 -23 L4.5 -18.5 L-0.5 -18.5 Z", WHITE, Flat},
      {"O 0.2 -25 1.2 1.3 O 3.8 -25 1.2 1.3", INK, Flat}}},
    // Gladiator
    {{SKIN,
      SKIN,
      SKIN,
      0xa8683a,
      {{"M-15 -6 L15 -6 L17 8 L10 6 L6 10 L0 7 L-5 10 L-10 6 L-17 8 Z", SCARLET},
       {"M12 -31 L7 -32 L-13 -12 L-9 -8 Z", LEATHER},
       BELT,
       {"O 3 -6 4.5 4.5", GOLD},
       {PAULDRONS, BRONZE}}},
     {{"M17 -24 L23 -39 Q-2 -54 -27 -38 Q-38 -27 -38 -9 L-22 -10 Z", SCARLET},
      {"M8 -31 L10 -41 M-3 -32 L-4 -43 M-14 -29 L-19 -39 M-22 -22 L-30 -28", 0x8c2020, Inked}},
     {SHORT_FRINGE, {HELMET, BRONZE}, {BRIM, GOLD}, {HELMET_SHINE, WHITE, Inked}}},
    // Ninja
    {{NIGHT,
      NIGHT,
      NIGHT,
      0x2a2c42,
      {{"M-8 -31 L6 -12 M12 -31 L3 -18", 0x8286b0, Inked}, {BELT.path, SCARLET}},
      {{"M-6 -33 Q-24 -36 -40 -25 L-34 -22 L-38 -13 Q-22 -26 -6 -25 Z", SCARLET}}},
     {{"O -1 -1 25 24", NIGHT}, {"M-22 -12 L-35 -22 L-33 -12 L-38 -5 Z", NIGHT}},
     {{"M-23 -4 C-28 -32 27 -33 24 -5 Q6 -9 -8 -4 L-9 8 Q8 12 24 8 Q20 24 0 23 Q-25 21 -23 -4 Z", NIGHT},
      {"M-2 -18 Q9 -20 20 -17 L21 -10 Q9 -13 -2 -11 Z", SILVER}}},
    // Viking
    {{0x4c7f86, SKIN, 0x6b5a44, 0xa08a68, {BELT, {"O 3 -6 4.5 4.5", SILVER}, {COLLAR, FUR}}, {{CAPE, 0x7a5a3a}}},
     {BACK_HAIR},
     {{"M-15 6 Q-4 15 4 11 Q10 8 15 11 Q20 12 23 8 Q24 24 14 28 L9 36 L3 29 Q-13 26 -15 6 Z", 0xe07a2c},
      {"M6 15 Q10 18 14 15", INK, Inked},
      SHORT_FRINGE,
      {HORNS, BONE},
      {CAP, 0x9aa6b4},
      {BRIM, BRONZE},
      {HELMET_SHINE, WHITE, Inked}}},
    // Wizard
    {{VIOLET,
      VIOLET,
      0x3e2c70,
      DARK_LEATHER,
      {{"M-13 -9 L13 -9 L19 13 Q0 17 -19 13 Z", VIOLET},
       {"M3 -30 L4 14 M-17 10.5 Q0 14.5 17 10.5", GOLD, Inked},
       {BELT.path, GOLD}}},
     {BACK_HAIR},
     {SHORT_FRINGE,
      {"M-20 -13 Q-13 -28 -11 -38 Q-18 -39 -27 -32 Q-19 -53 0 -48 Q11 -36 21 -16 Z", VIOLET},
      {"M-36 -5 Q-26 -18 0 -19 Q26 -21 37 -10 Q4 -12 -36 -5 Z", 0x57399c},
      {"M2 -37 L4 -32 L9 -31 L5 -28 L6 -23 L2 -26 L-3 -23 L-1 -28 L-5 -31 L0 -32 Z", GOLD, Flat}}},
    // King
    {{0xf6f1e4,
      0x9c2a5c,
      0xf6f1e4,
      GOLD,
      {{"M12 -29 L6 -31 L-13 -12 L-8 -8 Z", AZURE},
       {BELT.path, GOLD},
       {COLLAR, WHITE},
       {"O -9 -26 1 1.5 O 0 -25 1 1.5 O 9 -26 1 1.5", INK, Flat}},
      {{"M-10 -32 Q-30 -14 -37 18 L12 18 L12 -30 Z", 0x9c2a5c}, {"M-36 13 L12 14 L12 20 L-38 20 Z", WHITE}}},
     {BACK_HAIR},
     {FRINGE,
      {"M-16 -18 C-19 -44 19 -45 17 -20 Z", 0x9c2a5c},
      {"M-18 -15 L-23 -37 L-11 -27 L0 -43 L11 -28 L23 -39 L19 -17 Q0 -20 -18 -15 Z", GOLD},
      {"O 0.5 -25 3 3.6", SCARLET},
      {"O -23 -38 2.3 2.3 O 0 -44 2.3 2.3 O 23 -40 2.3 2.3", WHITE}}},
    // Black dragon
    {{0x332e44,
      SCALES,
      0x332e44,
      SCALES,
      {{BREASTPLATE, SCALES},
       {"M3 -25 L8 -19 L3 -12 L-2 -19 Z", 0xff5a30},
       {BELT.path, 0x9c2028},
       {"M-23 -21 L-27 -36 L-8 -32 L-7 -24 Z M9 -32 L25 -36 L21 -23 L12 -24 Z", SCALES}},
      {{"M-8 -26 L-29 -47 Q-43 -30 -42 -6 Q-35 -14 -30 -3 Q-24 -11 -17 -2 Z", 0x9c2028},
       {"M-29 -46 L-30 -5 M-29 -46 L-18 -5", INK, Inked}}},
     {{"M14 -24 Q17 -38 7 -47 Q30 -39 23 -15 Z", 0xe04a30}},
     {SHORT_FRINGE,
      {HELMET, SCALES},
      {"M-9 -20 Q-14 -38 -31 -44 Q-28 -22 -18 -11 Z", 0xe04a30},
      {"M-9 -7 L-4 -19 Q16 -24 32 -10 L22 -7 L19 -3 L16 -8 L9 -8 L7 -4 L4 -8 Z", 0x5b5474},
      {"M4 -17 L14 -14 L6 -12 Z", 0xffd23c, Flat}}},
    // Lion
    {{LION,
      LION,
      LION,
      0xdc9a38,
      {{"O 3 -12 8.5 12", 0xfdeec4}},
      {{"M-12 -3 Q-30 3 -32 -14 L-29 -15 Q-26 -2 -12 -8 Z", LION},
       {"M-30 -12 Q-40 -17 -32 -28 Q-22 -19 -30 -12 Z", MANE}}},
     {{"M0 -39 L8 -33 L19 -35 L22 -26 L32 -22 L30 -12 L36 -4 L30 4 L32 14 L22 17 L17 26 L0 24 L-16 28 L-21 19 L-33 16 "
       "L-31 6 L-38 -3 L-31 -11 L-34 -22 L-23 -25 L-20 -35 L-9 -33 Z",
       MANE},
      {"O -16 -26 7 7 O 17 -27 6.5 6.5", LION},
      {"O -16 -27 3.4 3.4 O 17 -28 3 3", 0xf09a8a, Flat}},
     {SHORT_FRINGE,
      {HELMET, LION},
      {"O 8 -13 9 5.5", 0xfdeec4},
      {"M4.5 -18 L11.5 -18 L8 -13.5 Z O -3 -20 1.7 2 O 17 -20.5 1.5 2", INK, Flat},
      {"M-2 -8 L0 -3.5 L2 -8.5 Z M15 -9 L17 -4.5 L19 -8.5 Z", WHITE}}},
};

void drawOpenEyes(Canvas& canvas)
{
    // The head is turned to the right, so the eyes lie evenly about x = 8 and not about 0.
    for (const double x : {1.0, 15.0}) {
        // The returned object undoes the shift when it goes out of scope at the end of each pass,
        // so the second eye is placed from the head's origin and not from the first eye.
        const auto eye = canvas.place({x, 4});
        // O takes a centre and two radii: the dark oval reaches from y = -4.9 to 4.9 around the
        // eye's middle, and the iris and the white glints are painted over it in that order.
        draw(canvas, {{"O 0 0 3.3 4.9", INK, Flat},
                      {"O 0.2 1.8 2.2 2.4", 0x3f8fd0, Flat},
                      {"O 0.8 -1.9 1.4 1.6 O -1 2.6 0.6 0.6", WHITE, Flat}});
    }
}

// Paints head, ear and cheeks alike for every mood, then lets the mood choose eyes and mouth. Each
// case returns and there is no default, so a Mood without a case here would get a face with
// neither.
void drawFace(Canvas& canvas, Mood mood)
{
    const Piece smile{"M5.5 13 Q9 16.5 12.5 12.6", INK, Inked};
    const Piece shout{"M5 12.5 L13 12 Q12.5 18 9 18 Q5.5 18 5 12.5 Z", 0xb03a3a};

    draw(canvas, {"M-22 -3 C-23 -29 24 -29 23 -2 C25 14 15 21 3 21 C-10 21 -21 15 -22 -3 Z", SKIN});
    draw(canvas, {"M-17 3 C-25 -2 -26 11 -17 11", SKIN});
    // At 0.45 opacity the skin shows through. The far cheek at x = 19.5 is narrower because the
    // head is turned.
    draw(canvas, {"O -5 11.5 4.2 2.4 O 19.5 11 2.6 2.2", {0xff7f6e, 0.45}, Flat});
    switch (mood) {
    case Mood::Calm: drawOpenEyes(canvas); return draw(canvas, smile);
    case Mood::Blink: return draw(canvas, {{"M-2.5 5 Q1 8 4.5 5 M12 5 Q15 8 18 5", INK, Inked}, smile});
    case Mood::Fierce:
        drawOpenEyes(canvas);
        // The triangles of skin cut the round eyes off along a slant, and the brows run along the
        // same slant. At x = 1 it lies at about y = -0.1, below the eye's top at 4 - 4.9 = -0.9,
        // so the eyes must be drawn first.
        return draw(canvas, {{"M-3 -2 L5.5 -2 L5.5 2 Z M19 -2 L11 -2 L11 2 Z", SKIN, Flat},
                             {"M-3 -2 L5.5 2 M11 2 L19 -2", INK, Inked},
                             shout});
    case Mood::Hurt: return draw(canvas, {{"M-2 1 L4 4.5 L-2 7.5 M18 1 L12 4.5 L18 7.5", INK, Inked}, shout});
    case Mood::Out:
        return draw(canvas,
                    {"M-2 1 L4 7 M4 1 L-2 7 M12 1 L18 7 M18 1 L12 7 M5 15 Q7 12 9 14.5 Q11 17 13 14", INK, Inked});
    }
}

} // namespace

// `look` must be a valid index of LOOKS; paintFigure gets it from indexIn, which throws for an
// unknown name. A new row in WARRIOR_LOOK_TABLE needs a costume at the same place in LOOKS.
void drawWarrior(Canvas& canvas, int look, const Pose& pose)
{
    const Look& dress = LOOKS[look];
    // The head goes in as a callback, so drawBody decides when it is painted. It captures by
    // reference and therefore has to run before drawBody returns.
    drawBody(canvas, dress.outfit, pose, [&] {
        draw(canvas, dress.behindHead);
        drawFace(canvas, pose.mood);
        draw(canvas, dress.overFace);
    });
}

void drawHammer(Canvas& canvas)
{
    // The handle comes first and the head covers its top. The silver caps start 2.5 inside the
    // ends of the block and stick out 2.5 beyond them, from x = 11 to 13.5 on the right.
    draw(canvas,
         {{"M-2 11 L-2 -38 L2 -38 L2 11 Z", 0xb98a52},
          {"M-11 -35 L11 -35 L11 -22 L-11 -22 Z", 0x8d99a9},
          {"M-13.5 -36.5 L-8.5 -36.5 L-8.5 -20.5 L-13.5 -20.5 Z M8.5 -36.5 L13.5 -36.5 L13.5 -20.5 L8.5 -20.5 Z",
           SILVER},
          {"M0 -32 L3 -28.5 L0 -25 L-3 -28.5 Z", GOLD}});
}

} // namespace pack
