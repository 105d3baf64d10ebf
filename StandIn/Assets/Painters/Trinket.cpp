/*
 * Draws small items from vector outlines held in a table. A layer's "shape" picks the entry by
 * name, its function turns the layer's two colours into a list of shapes, and that list is drawn
 * at the middle of the layer's box. Within a list the shapes go from back to front, so their order
 * matters as much as their outlines.
 */
#include "StandIn/Assets/Drawing/Cartoon.h"
#include "StandIn/Assets/Painters/Painters.h"

// The items for which the emoji font has nothing, drawn around the origin within a square of 50.

namespace pack {
namespace {

constexpr Color SHINE{0xffffff, 0.7};
constexpr Color GLASS = 0xd4ecf4;

// Holds a function instead of a finished drawing, because the colours are known only once a layer
// is painted. The lambdas capture nothing, so they convert to plain function pointers and the
// table can be constexpr.
struct Trinket
{
    std::string_view name;
    Cartoon (*cartoon)(Color color, Color trim);
};

// Entries with an unnamed second parameter ignore the trim colour.
constexpr Trinket TRINKETS[] = {
    {"gem",
     [](Color color, Color) -> Cartoon {
         return {{"M-12 -16 L12 -16 L22 -4 L0 21 L-22 -4 Z", color},
                 {"M-7 -4 L0 -16 L7 -4 L0 20 Z", color.lighter(0.4), Flat},
                 {"M-21 -4 L21 -4 M-12 -15 L-7 -4 L0 19 L7 -4 L12 -15", color.darker(0.4), Inked},
                 {"M13 -22 L14.5 -15 L21 -13.5 L14.5 -12 L13 -5 L11.5 -12 L5 -13.5 L11.5 -15 Z", WHITE, Flat}};
     }},
    {"chip",
     [](Color color, Color) -> Cartoon {
         return {{"M4 -17 L12 -3 L3 15 L-9 11 L-10 -4 Z M13 8 L19 11 L15 17 L10 15 Z", color},
                 {"M4 -15 L10 -3 L1 2 Z", color.lighter(0.55), Flat},
                 {"M-9 -4 L1 2 L3 14", color.darker(0.4), Inked}};
     }},
    {"stone",
     [](Color color, Color trim) -> Cartoon {
         return {{"M-9 -21 L9 -22 L19 -8 L18 12 L7 21 L-11 20 L-19 8 L-18 -10 Z", color},
                 {"M0 -15 L11 -2 L4 -2 L4 12 L-4 12 L-4 -2 L-11 -2 Z", trim}};
     }},
    {"potion",
     [](Color color, Color trim) -> Cartoon {
         // The stopper comes first so that the flask from -17 and the lip from -19 cover its lower
         // end at -15.
         return {{"M-4.5 -24 L4.5 -24 L4 -15 L-4 -15 Z", trim},
                 {"M-5 -17 L-5 -9 C-24 -3 -20 23 0 23 C20 23 24 -3 5 -9 L5 -17 Z", GLASS},
                 {"M-14 2 Q-7 -1 0 2 Q7 5 14 2 C18 14 9 20.5 0 20.5 C-9 20.5 -18 14 -14 2 Z", color},
                 {"M-7 -19 L7 -19 L7 -15 L-7 -15 Z", GLASS},
                 {"O 8 8 2 3.5 O -4 12 1.5 1.5", SHINE, Flat}};
     }},
    {"chest",
     [](Color color, Color trim) -> Cartoon {
         // The body starts at -2 and the lid ends at -1; the trim band from -3 to 1 hides that
         // join.
         return {{"M-22 -2 L22 -2 L20 19 L-20 19 Z", color.darker(0.15)},
                 {"M-23 -1 Q-24 -19 -13 -19 L13 -19 Q24 -19 23 -1 Z", color},
                 {"M-17 -19 L-11 -19 L-11 19 L-17 19 Z M11 -19 L17 -19 L17 19 L11 19 Z", trim},
                 {"M-23 -3 L23 -3 L23 1 L-23 1 Z", trim},
                 {"M-5 -6 L5 -6 L5 5 L0 8 L-5 5 Z", trim},
                 {"O 0 -1 1.6 1.6 M-0.8 0 L0.8 0 L0.8 4 L-0.8 4 Z", INK, Flat}};
     }},
    {"ingot",
     [](Color color, Color) -> Cartoon {
         // Three faces share the corner (-4, 2), and their shades alone give the block its depth.
         return {{"M-18 -3 L-4 2 L-3 17 L-23 9 Z", color.darker(0.3)},
                 {"M-4 2 L19 -9 L23 3 L-3 17 Z", color},
                 {"M-18 -3 L6 -13 L19 -9 L-4 2 Z", color.lighter(0.45)}};
     }},
    {"lump",
     [](Color color, Color trim) -> Cartoon {
         return {{"M-10 -6 L-5 -19 L10 -17 L17 -4 L8 8 Z", color},
                 {"M-23 8 L-16 -5 L-3 -3 L4 10 L-3 19 L-18 18 Z", color},
                 {"M2 5 L11 -2 L22 5 L20 17 L5 19 Z", color},
                 {"M0 -14 L7 -12 L6 -7 Z M-16 3 L-8 1 L-9 8 Z M10 5 L17 7 L12 12 Z", trim, Flat}};
     }},
    {"hilt",
     [](Color color, Color trim) -> Cartoon {
         // The blade stump stays STEEL whatever the layer asks for. Guard and pommel come last to
         // cover both ends of the grip.
         return {{"M-6 -20 L-2 -26 L1 -21 L6 -27 L6 -8 L-6 -8 Z", STEEL},
                 {"M-4 -10 L4 -10 L4 16 L-4 16 Z", trim},
                 {"M-4 -2 L4 -5 M-4 4 L4 1 M-4 10 L4 7", trim.darker(0.5), Inked},
                 {"M0 -11 Q-11 -10 -17 -17 Q-18 -3 0 -3 Q18 -3 17 -17 Q11 -10 0 -11 Z O 0 18 6 6", color}};
     }},
    {"blade",
     [](Color color, Color trim) -> Cartoon {
         return {{"M0 -27 L8 -14 L8 20 L3 15 L-1 24 L-4 17 L-8 21 L-8 -14 Z", color}, {"M0 -17 L0 11", trim, Inked}};
     }},
    {"fang",
     [](Color color, Color trim) -> Cartoon {
         return {{"M-19 11 Q6 2 14 -23 Q26 10 -10 22 Z", color},
                 {"M-19 9 L-12 7 L-4 21 L-11 24 Q-21 20 -19 9 Z", trim}};
     }},
    {"orb",
     [](Color color, Color trim) -> Cartoon {
         return {{"O 0 0 19 19", color},
                 {"M-14 -8 L-5 -3 L-7 7 L-1 16 M-5 -3 L5 -6 L8 -15 M5 -6 L9 4 L17 5 M9 4 L-7 7", trim, Inked},
                 {"O 0.5 0.5 5 5", trim, Flat}};
     }},
    {"scale",
     [](Color color, Color trim) -> Cartoon {
         return {{"M-17 -17 Q0 -24 17 -17 Q21 6 0 23 Q-21 6 -17 -17 Z", color},
                 {"M0 -18 L0 18 M-12 -10 L0 -1 L12 -10 M-10 1 L0 9 L10 1", trim, Inked}};
     }},
};

} // namespace

void paintTrinket(Canvas& canvas, const Layer& layer)
{
    // The smaller side sets the scale, so the item keeps its proportions: a box of 100 x 60 gives
    // 1.2. The returned object has to live until the drawing is done, hence the named variable.
    const auto saved = canvas.place(layer.box().centre(), std::min(layer.width, layer.height) / 50);
    draw(canvas, layer.choice("shape", TRINKETS).cartoon(layer.color("color", STEEL), layer.color("trim", LEATHER)));
}

} // namespace pack
