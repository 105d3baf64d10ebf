#pragma once

#include "Engine/TableView.h"

class MyGraphUser;

/// A social-network friend's picture and name.
class FriendsTableCell : public engine::TableCell
{
public:
    explicit FriendsTableCell(const MyGraphUser& person);

    const std::string& getFriendId() const { return m_friendId; }

private:
    std::string m_friendId;
};
