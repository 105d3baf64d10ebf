/*
 * Holds the state that links the lobby, the ranking and the match. m_isChaos decides which ranking
 * is loaded, which fight button is shown and which kind of match is asked for. Ranking and search
 * results both land in m_userList, which the table reads through the TableDataSource overrides.
 * The match methods pass their opponent along in m_opponent and hand their quest reports to
 * m_questReports.
 */
#pragma once

#include "Dialog/Common/CommonMenuController.h"
#include "Engine/TableView.h"
#include "Model/Colosseum.h"
#include "Model/Warrior.h"
#include "Network/QuestReportQueue.h"
#include "Scene/SceneBase.h"

namespace engine {
class EditBox;
}

namespace tarnwick {
// Declarations are enough because the replies appear here only as references; a source file that
// reads their fields has to include the generated headers.
class ResColosseumSearch;
class ResColosseumUserList;
class ResGetCharacterColosseumRecord;
class ResGetCharacterInfoNickname;
class ResQuickMatch;
class ResTicketUse;
} // namespace tarnwick

/// The colosseum's lobby: the character's own figures, the two rankings and the search. A match is a chain of requests
/// and dialogs on top of it, which ends with the ranking loaded afresh.
class ColosseumScene : public CSceneBase, private engine::TableDataSource
{
public:
    static engine::Ptr<engine::Scene> scene() { return sceneWith<ColosseumScene>(); }

    bool init() override;
    void onEnter() override;
    void onExit() override;

private:
    // The lobby
    void createButtons();
    void createFigures();
    void createSeason();
    void createRanking();
    engine::Label* addFigure(const std::string& text, float fontSize, engine::Vec2 position);
    // Takes the pictures only; the mode itself comes from m_isChaos, so the caller has to keep the
    // two in step.
    void setFightButton(const ButtonPictures& pictures);

    void menuCallbackHonorButton();
    void menuCallbackChaosButton();
    void menuCallbackSearchButton() { reqColosseumSearch(); }
    void menuCallbackBackButton();

    // Called on entering and again after the ticket warning is closed.
    void startRefreshing();
    void refreshChargeInfo();
    void refreshSeason();
    void refreshTicketCount();
    void refreshRecord();

    // The ranking
    /// That of the selected tab.
    void reloadRanking();
    void reqColosseumUserList(int sort, int start, int end);
    void onHandleColosseumUserListResponse(const tarnwick::ResColosseumUserList& reply);
    std::string getName() const;
    void reqColosseumSearch();
    void onHandleColosseumSearchResponse(const tarnwick::ResColosseumSearch& reply);
    // One body for both reply types. It is defined in ColosseumScene.cpp, so only code in that
    // file can instantiate it.
    template <class Reply>
    void showRanking(const Reply& reply);

    // Has to agree with m_userList at every reload, since cellAt looks up its index in the same
    // list.
    int cellCount() const override { return static_cast<int>(m_userList.size()); }
    engine::Size cellSize() const override;
    engine::Ptr<engine::TableCell> cellAt(engine::TableView& table, int index) override;

    // A match, in the order of its steps
    void menuCallbackStartFightButton();
    void reqQuickMatch(bool chaos, const std::vector<std::string>& fought);
    void onHandleQuickMatchResponse(const tarnwick::ResQuickMatch& reply);
    void onTicketWarningDone();
    void reqTicketUse();
    void onHandleTicketUseResponse(const tarnwick::ResTicketUse& reply);
    void reqGetCharacterInfoNickname();
    void onHandleGetCharacterInfoNicknameResponse(const tarnwick::ResGetCharacterInfoNickname& reply);
    void onMeetPlayerDone();
    // Gets no outcome from the fight: won or lost, the character and the record are fetched from
    // the server again.
    void onFightWithPlayerDone() { reqGetCharacterInfoNicknameNormal(); }
    void reqGetCharacterInfoNicknameNormal();
    void onHandleGetCharacterInfoNicknameNormalResponse(const tarnwick::ResGetCharacterInfoNickname& reply);
    void reqGetCharacterColosseumRecord();
    void onHandleGetCharacterColosseumRecordResponse(const tarnwick::ResGetCharacterColosseumRecord& reply);

    CommonMenuController m_commonMenu;
    // The selected tab, honour at first. It stays readable all through a match, which passes it to
    // the search and to the fight dialog.
    bool m_isChaos = false;
    std::vector<col_user_info> m_userList;
    // Filled when the search succeeds, then read by the pairing record and by both dialogs.
    CWarrior m_opponent;
    // Bound to this scene, and set to give up if a report is refused.
    QuestReportQueue m_questReports{*this, QuestReportQueue::OnRefusal::GiveUp};

    // Parent of the search box, table, labels and fight button; init sets it before anything is
    // added to it.
    engine::Sprite* m_waitBack = nullptr;
    // The extra picture of the chaos tab, placed when that tab is pressed and discarded when
    // either tab is chosen.
    engine::Sprite* m_chaosBack = nullptr;
    engine::EditBox* m_searchBox = nullptr;
    engine::TableView* m_userTable = nullptr;
    engine::Node* m_fightMenu = nullptr;
    engine::Label* m_pointLabel = nullptr;
    engine::Label* m_ticketTimeLabel = nullptr;
    engine::Label* m_rankLabel = nullptr;
    engine::Label* m_winLabel = nullptr;
    engine::Label* m_loseLabel = nullptr;
    engine::Label* m_ticketLabel = nullptr;
    engine::Label* m_dayLabel = nullptr;
    engine::Label* m_hourLabel = nullptr;
    engine::Label* m_minuteLabel = nullptr;
};
