/*
 * Turns the elements of a sword into icons, either as a list of picture names or as sprites on a
 * panel. Both ways go through one table, and an element's row there decides its place in the
 * arrays and in the grid.
 */
#include "Widget/ElementMarks.h"

#include "Model/SwordStats.h"
#include "Widget/Placing.h"

namespace {

struct Mark
{
    SwordOption element;
    const char* picture;
};

// The order must match Elements, and the row count its size, since the transforms below write one
// entry per row. The picture numbers follow another order: cold comes second but uses 03.
constexpr Mark MARKS[] = {
    {OPTION_CRITICAL_DAMAGE, "vil_eleicon_01.png"}, {OPTION_COLD_DAMAGE, "vil_eleicon_03.png"},
    {OPTION_FIRE_DAMAGE, "vil_eleicon_02.png"},     {OPTION_BLEED_DAMAGE, "vil_eleicon_04.png"},
    {OPTION_UNDEAD_DAMAGE, "vil_eleicon_06.png"},   {OPTION_STUN, "vil_eleicon_05.png"},
};

} // namespace

ElementMarks elementMarks(const user_sword_info& sword, const std::string& unlit)
{
    ElementMarks pictures;
    std::ranges::transform(MARKS, pictures.begin(),
                           [&](const Mark& mark) { return hasElement(sword, mark.element) ? mark.picture : unlit; });
    return pictures;
}

void addElementMarks(engine::Node* panel, const user_sword_info& sword, const std::array<float, 3>& columns, int z)
{
    Elements lit{};
    std::ranges::transform(MARKS, lit.begin(), [&](const Mark& mark) { return hasElement(sword, mark.element); });
    addElementMarks(panel, lit, columns, {45, 17}, z);
}

void addElementMarks(engine::Node* panel, const Elements& lit, const std::array<float, 3>& columns,
                     const std::array<float, 2>& rows, int z)
{
    for (std::size_t i = 0; i < lit.size(); ++i) {
        // With three columns, index 4 (undead) lands in column 1 of row 1, the middle of the
        // second row. Unlit elements leave their cell empty.
        if (lit[i])
            addSprite(panel, MARKS[i].picture, {columns[i % columns.size()], rows[i / columns.size()]}, z);
    }
}
