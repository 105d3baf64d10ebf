#pragma once

#include "Dialog/Dialog.h"
#include "Engine/EditBox.h"

namespace tarnwick {
class ResCharacterCreate;
}

/// Names a new character and has the server make it.
class CDialogInputWarriorName : public CDialog
{
public:
    /// Posted with the nickname as its text.
    static constexpr const char* CHARACTER_CREATED = "character_create_success";

    bool init() override;

    std::string getName() const { return m_nameBox->text(); }

    void onOK();
    void onCancel() { hide(); }

private:
    void onHandleCharacterCreateResponse(const tarnwick::ResCharacterCreate& reply);

    engine::EditBox* m_nameBox = nullptr;
};
