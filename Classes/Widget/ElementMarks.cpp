#include "Widget/ElementMarks.h"

#include "Model/SwordStats.h"
#include "Widget/Placing.h"

namespace {

struct Mark
{
    SwordOption element;
    const char* picture;
};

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
    const ElementMarks pictures = elementMarks(sword);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        if (!pictures[i].empty())
            addSprite(panel, pictures[i], {columns[i % columns.size()], i < columns.size() ? 45 : 17}, z);
    }
}
