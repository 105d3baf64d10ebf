/*
 * Builds a panel for one item: a name over a description for plain items, or a column of lines for
 * a sword. The constructor only stores its data; `init` picks the branch, and the branch fills
 * `m_frame` and sizes it. A sword's lines are first added in reading order and then measured and
 * placed together by `stackLines`, so a new line has to be added before that call. The panel takes
 * its own size from the finished frame, which is why `keepOnScreen` can rely on it.
 */
#include "Widget/LayerItemInfo.h"

#include "Manager/Texts.h"
#include "Model/SwordStats.h"
#include "Model/User.h"
#include "Widget/Placing.h"
#include "Widget/TextStyles.h"

using namespace engine;

namespace {

constexpr float TEXT_WIDTH = 200;
constexpr float MARGIN = 14;
// The left edge of a sword's lines. Its wrapped description is 200 - 10 - 4 = 186 wide, so it ends
// 4 short of the frame's right edge.
constexpr float INDENT = 10;
constexpr const char* EMPTY_SOCKET = "inven_jew_non.png";

/// An option reads: its name, `before`, its value, `after`. Without `before` the value is left out.
struct OptionLine
{
    // The key that `getSwordOptionText` searches for. The first match wins, so a kind needs only
    // one row.
    SwordOption kind;
    const char* key;
    const char* before = nullptr;
    const char* after = "";
};

// The order of the rows does not affect the panel, which follows the order of the sword's own
// options. A kind without a row is shown as "STR_ETC".
constexpr OptionLine OPTION_LINES[] = {
    {OPTION_ATTACK_POWER, "STR_ATTACK_POWER", " +"},
    {OPTION_CRITICAL_DAMAGE, "STR_CRITICAL_DAMAGE", " +"},
    {OPTION_COLD_DAMAGE, "STR_COLD_DAMAGE", " +"},
    {OPTION_FIRE_DAMAGE, "STR_FIRE_DAMAGE", " +"},
    {OPTION_BLEED_DAMAGE, "STR_BLEED_DAMAGE", " +"},
    {OPTION_UNDEAD_DAMAGE, "STR_UNDEAD_DAMAGE", " +"},
    {OPTION_STUN, "STR_STUN"},
    {OPTION_LUCKY, "STR_LUCKY", " (", "%)"},
    {OPTION_ITEM_DROP_INCREASE, "STR_ITEM_DROP_INCREASE", " (", "%)"},
    {OPTION_EXP_INCREASE, "STR_EXP_INCREASE", " +"},
    {OPTION_CHAOS_INCREASE, "STR_CHAOS_INCREASE", " +"},
    {OPTION_GOLD_INCREASE, "STR_GOLD_INCREASE", " +"},
    {OPTION_PVP_INCREASE, "STR_PVP_INCREASE", " +"},
    {OPTION_MONSTER_ATTACK_DECREASE, "STR_MON_ATK_DECREASE", " "},
    {OPTION_HP_INCREASE, "STR_HP_INCREASE", " +"},
};

struct GemPicture
{
    ITEM_ID gem;
    const char* frame;
};

// A gem without a row gets the picture of an empty socket, so a new gem stays invisible in the
// panel until it is listed here.
constexpr GemPicture GEM_PICTURES[] = {
    {ITEM_FIRE_GEM_1, "inven_jew2_1.png"},   {ITEM_FIRE_GEM_2, "inven_jew_1.png"},
    {ITEM_FIRE_GEM_3, "inven_jew3_1.png"},   {ITEM_COLD_GEM_1, "inven_jew2_3.png"},
    {ITEM_COLD_GEM_2, "inven_jew_3.png"},    {ITEM_COLD_GEM_3, "inven_jew3_3.png"},
    {ITEM_POISON_GEM_1, "inven_jew2_4.png"}, {ITEM_POISON_GEM_2, "inven_jew_4.png"},
    {ITEM_STUN_GEM_1, "inven_jew2_5.png"},   {ITEM_STUN_GEM_2, "inven_jew_5.png"},
    {ITEM_HOLY_GEM_1, "inven_jew2_2.png"},   {ITEM_HOLY_GEM_2, "inven_jew_2.png"},
};

// The box fixes only the width. The layouts read the label's height afterwards to size the frame.
Ptr<Label> makeName(const std::string& text, float width)
{
    auto label = make<Label>(text, gameText(13, {width, 0}));
    label->setColor(YELLOW);
    return label;
}

// Option headings pass a height of 24 to get more room than their 12 point text; other lines leave
// it at 0.
Ptr<Label> makeLine(const std::string& text, float size, float height = 0)
{
    return make<Label>(text, gameText(size, {TEXT_WIDTH, height}, Align::Left));
}

// The row has no picture of its own, so its size is set by hand; `stackLines` needs the height to
// reserve space for it.
Ptr<Node> makeSocketRow(const user_sword_info& sword)
{
    const auto row = make<Sprite>();
    row->setSize({TEXT_WIDTH, makeSprite(EMPTY_SOCKET)->height()});

    const auto addMark = [&](const std::string& picture, int socket) {
        // Marks stand one unscaled picture width apart: with a picture 20 wide their centres are
        // at x = 10, 30 and 50. Scaling them to 0.7 leaves gaps between them.
        Sprite* mark = row->addChild(makeSprite(picture));
        mark->setPosition(mark->center() + Vec2{socket * mark->width(), 0});
        mark->setScale(0.7f);
    };
    for (int socket = 0; socket < sword.socket_total; ++socket)
        addMark(EMPTY_SOCKET, socket);
    // Gems fill the sockets from the left, at the same places as the empty marks, and are added
    // later so that they cover them.
    for (int socket = 0; const ITEM_ID gem : sword.socket_items)
        addMark(UxLayerItemInfo::getOptionJewelrySpriteFileName(gem), socket++);
    return row;
}

bool wieldsBeastKingSword()
{
    user_sword_info worn;
    // `worn` is read only if the lookup succeeded, because && stops at a false left side.
    return user().searchUser_all_detail_sword(warrior().getWear_sword(), worn) && worn.item_id == ITEM_BEAST_KING_SWORD;
}

// The costume's text changes only while the matching sword is wielded; in every other case the
// item's own description is used. The bonuses in these texts are written out by hand and are not
// computed from any stats.
std::string descriptionOf(const item_info& item)
{
    if (item.id != ITEM_BEAST_KING_COSTUME || !wieldsBeastKingSword())
        return item.description.desc1;
    if (!user().isKorean())
        return "None Set : HP +300, Defense +5, Set : Attack +5, Critical Damage +1";
    return "동물의 왕과 함께 착용하면 추가 효과를\n얻을 수 있다.\n"
           "HP 300 증가\n방어력 5 증가\n공격력 5 증가\n크리티컬 추가 데미지 1 증가";
}

} // namespace

// Both structures are taken by value and moved into the members, so the panel keeps its own copies
// for `init` to read. `m_owned` matters only to a sword, whose details are looked up by its uid.
UxLayerItemInfo::UxLayerItemInfo(user_items owned, item_info item, DISPTYPE type)
    : ColorLayer({0, 0, 0, 120}), m_item(std::move(item)), m_owned(std::move(owned)), m_type(type)
{}

bool UxLayerItemInfo::init()
{
    m_frame = addChild(make<NinePatch>("images/9patch/inven_expl_nine.9.png"));
    if (m_type == DISPTYPE_PLAIN)
        initOthersInfo();
    else
        initSwordInfo();

    // This has to follow the branch, which gives the frame its final size; `center()` below
    // depends on it as well.
    setSize(m_frame->size());
    m_frame->setAnchor(ANCHOR_CENTER);
    m_frame->setPosition(center());
    return true;
}

// Clamps the lower left corner in world coordinates and moves the panel by the difference. A panel
// 200 wide with its corner at x = 650 may start at 600 at most, so it moves by -50.
void UxLayerItemInfo::keepOnScreen()
{
    const Vec2 corner = worldBox().origin;
    // The maximum is applied last, so a panel larger than the screen keeps its lower left corner
    // at 0 and runs over the opposite edge.
    const Vec2 inside{std::max(0.0f, std::min(corner.x, SCREEN_SIZE.width - width())),
                      std::max(0.0f, std::min(corner.y, SCREEN_SIZE.height - height()))};
    setPosition(position() + inside - corner);
}

void UxLayerItemInfo::initOthersInfo()
{
    constexpr float GAP = 4;
    Label* name = m_frame->addChild(makeName(m_item.name.name1, 100));
    Label* description = m_frame->addChild(make<Label>(descriptionOf(m_item), gameText(12, {TEXT_WIDTH, 0})));

    // Heights add up from the labels: a name of 16 and a description of 30 give 14 + 16 + 4 + 30 +
    // 14 = 78. The name's centre is then at y = 56 and the description's at 29, which leaves the
    // gap of 4 between them.
    m_frame->setSize({TEXT_WIDTH, MARGIN + name->height() + GAP + description->height() + MARGIN});
    name->setPosition({TEXT_WIDTH / 2, m_frame->height() - MARGIN - name->height() / 2});
    description->setPosition({TEXT_WIDTH / 2, MARGIN + description->height() / 2});
}

void UxLayerItemInfo::initSwordInfo()
{
    using std::to_string;
    user_sword_info sword;
    user().searchUser_all_detail_sword(m_owned.uid, sword);

    // The level is written even when it is zero, as "+0".
    addLine(makeName("+" + to_string(sword.plus) + " " + m_item.name.name1, TEXT_WIDTH));
    addLine(makeLine(mainText("STR_ATTACK_POWER") + " : " + AttackRange{sword.power_min, sword.power_max}.text(), 13));
    addLine(makeLine(mainText("STR_ATTACK_SPEED") + " : " + to_string(sword.delay), 13));
    // The only line that wraps: it has to do so inside the frame.
    addLine(make<Label>(m_item.description.desc1, gameText(12, {TEXT_WIDTH - INDENT - 4, 0}, Align::Left)));
    addLine(makeSocketRow(sword));
    addOptionLines("STR_BASIC_STATUS", sword.options_default);
    addOptionLines("STR_EXTRA_STATUS", sword.options_random);
    stackLines();
}

void UxLayerItemInfo::addOptionLines(const std::string& headingKey, const std::vector<user_sword_info_option>& options)
{
    // A sword without options of this sort gets no heading either, so no empty section appears.
    if (!options.empty())
        addLine(makeLine("-------< " + mainText(headingKey) + " >-------", 12, 24));
    for (const user_sword_info_option& option : options)
        addLine(makeLine(getSwordOptionText(option), 12));
}

void UxLayerItemInfo::stackLines()
{
    constexpr float GAP = 6;
    float height = MARGIN;
    for (const auto& line : m_frame->children())
        height += line->height() + GAP;
    m_frame->setSize({TEXT_WIDTH, height});

    // Starting one gap above the frame cancels the gap subtracted for the first line. In the
    // example y goes from 72 to 50 and then to 20; the last line ends at MARGIN + GAP whatever the
    // heights are.
    float y = height + GAP;
    for (const auto& line : m_frame->children()) {
        y -= line->height() + GAP;
        line->setPosition({INDENT + line->width() / 2, y});
    }
}

// A value of 5 gives " +5" after the name for attack power and " (5%)" for luck, while a stun
// option shows its name alone.
std::string UxLayerItemInfo::getSwordOptionText(const user_sword_info_option& option)
{
    const auto* line = std::ranges::find(OPTION_LINES, option.attribute, &OptionLine::kind);
    if (line == std::end(OPTION_LINES))
        return mainText("STR_ETC");
    return mainText(line->key) + (line->before ? line->before + std::to_string(option.value) + line->after : "");
}

std::string UxLayerItemInfo::getOptionJewelrySpriteFileName(ITEM_ID gem)
{
    const auto* picture = std::ranges::find(GEM_PICTURES, gem, &GemPicture::gem);
    return picture == std::end(GEM_PICTURES) ? EMPTY_SOCKET : picture->frame;
}
