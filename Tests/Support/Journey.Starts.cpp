#include "Tests/Support/Journey.h"

#include "Engine/Frames.h"
#include "Manager/PlatformManager.h"
#include "Manager/ResourceManager.h"
#include "Model/ReplyRecords.h"
#include "Model/User.h"
#include "Network/CommandHandler.h"
#include "Network/NetworkManager.h"
#include "Network/proto/CharacterCommand.pb.h"
#include "Network/proto/ItemCommand.pb.h"
#include "Network/proto/QuestCommand.pb.h"
#include "Scene/SceneBase.h"

#include <Poco/Zip/Decompress.h>

#include <fstream>

namespace support {

void Journey::addHero()
{
    server.addAccount(EMAIL);
    server.addCharacter(EMAIL, HERO);
}

void Journey::launchOntoEmptyScene()
{
    launch();
    if (!user().isKorean()) {
        std::ifstream archive(packFolder() / "web/game_resources/velmorant_en_images.zip", std::ios::binary);
        Poco::Zip::Decompress(archive, ResourceManager::englishImagesFolder() + '/').decompressAllFiles();
    }
    ResourceManager::getInstance();
    engine::director().replaceScene(sceneWith<CSceneBase>());
    network().start();
    frame();
}

void Journey::startPlaying()
{
    launchOntoEmptyScene();
    for (const char* sheet : {"images/avatar/avatar.plist", "images/village/village.plist"}) {
        if (std::filesystem::exists(packFolder() / sheet))
            engine::frames().addSheet(sheet);
    }
    user().setUser_email(EMAIL);
    user().setCash(server.account(EMAIL).gems);
    commands().sendCommand_ReqCharacterList(EMAIL);
    commands().sendCommand_ReqMyQuest(EMAIL, HERO);
    wait(1.1);
    for (const CWarrior& character : toWarriors(server.lastReply<tarnwick::ResGetCharacterList>()))
        user().setWarrior_list(character);
    readQuests(server.lastReply<tarnwick::ResMyQuest>(), warrior());
    user().runStopWatch();
}

} // namespace support
