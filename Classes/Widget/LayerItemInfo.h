#pragma once

#include "Engine/Node.h"
#include "Model/Items.h"

enum DISPTYPE : int
{
    DISPTYPE_SWORD = 0,
    DISPTYPE_PLAIN = 1,
};

/// The small panel that explains an item. It is built once, and placed by its lower left corner.
class UxLayerItemInfo : public engine::ColorLayer
{
public:
    static auto create(const user_items& owned, const item_info& item, DISPTYPE type)
    {
        return engine::create<UxLayerItemInfo>(owned, item, type);
    }
    static auto create(const item_info& item, DISPTYPE type) { return create({}, item, type); }

    UxLayerItemInfo(user_items owned, item_info item, DISPTYPE type);
    bool init() override;

    /// Moves the panel just so far that all of it is on the screen. Call it once the panel has its parent and place.
    void keepOnScreen();

    static std::string getSwordOptionText(const user_sword_info_option& option);
    static std::string getOptionJewelrySpriteFileName(ITEM_ID gem);

private:
    void initSwordInfo();
    void initOthersInfo();

    void addLine(const engine::Ptr<engine::Node>& line) { m_frame->addChild(line); }
    void addOptionLines(const std::string& headingKey, const std::vector<user_sword_info_option>& options);
    void stackLines();

    engine::Node* m_frame = nullptr;
    item_info m_item;
    user_items m_owned;
    DISPTYPE m_type;
};
