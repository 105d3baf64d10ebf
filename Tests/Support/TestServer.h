#pragma once

#include "StandIn/Server/Rules/Dice.h"
#include "StandIn/Server/State/Records.h"
#include "Tests/Support/TempFolder.h"

#include <memory>
#include <optional>
#include <stdexcept>

namespace standin {
class World;
}

namespace tarnwick {
class Command;
}

namespace support {

/// The stand-in server in the test's own process, listening on loopback, with a hand on everything that passes.
/// Apart from starting and stopping it is safe on any thread. Requests are named as in the schemas ("ReqChangeHp");
/// a name that is none throws, and so does an unknown account or character.
class TestServer
{
public:
    using Command = tarnwick::Command;

    static constexpr const char* KEY = "sixteen byte key";
    static constexpr const char* PASSWORD = "open-sesame";
    /// Where the clock stands until it is set: 2030-01-15 12:00:00.
    static constexpr standin::Time START_TIME = 1894708800;

    struct Options
    {
        std::filesystem::path dataFolder; ///< May hold the state of an earlier server.
        std::filesystem::path webFolder = packFolder() / "web";
        int port = 0;
        int webPort = 0;
    };

    /// Listens at once. Rolls that are not scripted come out the same in every run.
    explicit TestServer(Options options);
    ~TestServer();

    int port() const;
    int webPort() const;

    /// Closes the game's port, its connections and its database. The web host, the scripts and the record stay.
    void stop();
    /// On the same port and folder.
    void start();
    /// For good.
    void stopWebHost();

    // Time and chance

    /// Called on the server's threads.
    void setClock(std::function<standin::Time()> clock);
    /// The outcome of every roll of this kind from now on. One beyond the die's sides counts as its highest.
    void fixRoll(standin::Roll roll, int outcome);
    /// The outcomes of the next rolls of this kind, ahead of a fixed one.
    void scriptRolls(standin::Roll roll, const std::vector<int>& outcomes);

    // State. Changes reach a running client only with its next request for them. Works while stopped too.

    void addAccount(const std::string& email, const std::string& password = PASSWORD);
    /// As the game makes one: 600 gold, an unworn sword 1, a potion, a stone, five of item 33 and a welcome letter.
    void addCharacter(const std::string& email, const std::string& name,
                      standin::Tutorial tutorial = standin::Tutorial::Declined);

    /// Returns the uid of the stack or of the last sword; 0 for gold. A sword gets no option of its own.
    int give(const std::string& name, ITEM_ID item, int count = 1);
    /// As in `giveSword("Hero", {.id = 9, .plus = 4, .jewels = {67}})`. Returns its uid.
    int giveSword(const std::string& name, const standin::Item& sword);
    /// A sword or an armour from the bag.
    void wear(const std::string& name, int uid);
    void emptyBag(const std::string& name);
    void setGold(const std::string& name, int gold);
    void setGems(const std::string& email, int gems);
    /// With full hit points, and as if the reward of every level up to this one had been claimed.
    void setLevel(const std::string& name, int level);

    /// For everything else: quests, letters, the storage, hit points. New items and letters get their uids afterwards.
    void editAccount(const std::string& email, const std::function<void(standin::Account&)>& edit);
    void editCharacter(const std::string& name, const std::function<void(standin::Character&)>& edit);

    standin::Account account(const std::string& email);
    standin::Character character(const std::string& name);
    int level(const std::string& name);
    int countInBag(const std::string& name, ITEM_ID item);
    int countInStorage(const std::string& email, ITEM_ID item);
    /// Of the first such entry in the bag; 0 if there is none.
    int uidOf(const std::string& name, ITEM_ID item);

    // The record

    struct Exchange
    {
        std::string name; ///< Of the request; empty for an envelope without one.
        std::shared_ptr<const Command> request;
        std::shared_ptr<const Command> reply; ///< Null while it is held, and if the connection was cut instead.
    };

    /// Every request in order of arrival, with those that were sent again.
    std::vector<Exchange> exchanges() const;
    std::vector<std::string> requestNames() const;
    int count(const std::string& request) const;
    void clearExchanges();

    /// As in `lastRequest<tarnwick::ReqChangeHp>().hp()`. Throws if there was none.
    template <class Request>
    Request lastRequest() const
    {
        return last<Request>(&Exchange::request);
    }

    template <class Reply>
    Reply lastReply() const
    {
        return last<Reply>(&Exchange::reply);
    }

    // Interference. Each holds for the next `times` requests of its name; the oldest that matches comes first.

    static constexpr int ALWAYS = -1;

    /// Answers with a bare FAIL and changes nothing, for as long as it takes the client to hand the refusal to a
    /// screen.
    void refuse(const std::string& request);
    void refuse(const std::string& request, int times);

    /// Applies the request, and lets `change` work on the reply before it is sent.
    void alterEnvelope(const std::string& request, std::function<void(Command&)> change, int times = 1);

    /// As in `alterReply<tarnwick::ResLogin>([](auto& reply) { reply.set_cash(0); })`.
    template <class Reply>
    void alterReply(std::function<void(Reply&)> change, int times = 1)
    {
        const auto changePayload = [change](auto& envelope) { change(*envelope.MutableExtension(Reply::cmd)); };
        alterEnvelope("Req" + Reply::descriptor()->name().substr(3), changePayload, times);
    }

    /// Closes the connection instead of answering, before or after the request is applied.
    void cutBefore(const std::string& request, int times = 1);
    void cutAfter(const std::string& request, int times = 1);

    /// From now until behave(), cuts before every request that is not being sent again after such a cut.
    void cutBeforeEveryRequest();

    /// Applies the next request of this name, but keeps its reply back until release().
    void hold(const std::string& request);
    /// From the return of this call on, isHolding() is false.
    void release();
    /// Whether a client is waiting for a held reply right now.
    bool isHolding() const;
    /// False if ten seconds pass first.
    bool waitUntilHolding() const;
    /// Called on a server thread, with no lock held, as soon as isHolding() has become true.
    void setHoldListener(std::function<void()> listener);

    /// Drops all interference that is still to come.
    void behave();

    /// Answers as if the request had come over the wire; nothing for a cut.
    std::optional<Command> handle(const Command& request);

private:
    static constexpr int HASH_ITERATIONS = 1;

    standin::Time now() const;
    void transact(const std::function<void(standin::World&)>& change);

    template <class Message>
    Message last(std::shared_ptr<const Command> Exchange::*side) const
    {
        const auto payloadIn = [](const auto& envelope) {
            return envelope && envelope->HasExtension(Message::cmd) ? &envelope->GetExtension(Message::cmd) : nullptr;
        };
        const std::vector<Exchange> all = exchanges();
        for (auto exchange = all.rbegin(); exchange != all.rend(); ++exchange) {
            if (const Message* payload = payloadIn((*exchange).*side))
                return *payload;
        }
        throw std::logic_error("no " + Message::descriptor()->name() + " went over the wire");
    }

    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

} // namespace support
