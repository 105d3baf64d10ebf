/*
 * Runs the game server inside the test's own process and lets the test bend what passes between it
 * and the client. handle() is the path of a request: it records it, may cut it, asks the game or
 * refuses, may hold or alter the reply, and records what is sent. Test and server threads share
 * the clock, rolls, interferences and record in Parts behind one mutex. start() opens the game
 * before the host that calls into it, and stop() closes them the other way round.
 */
#include "Tests/Support/TestServer.h"

#include "StandIn/Server/Game.h"
#include "StandIn/Server/Requests/Envelope.h"
#include "StandIn/Server/Transport/GameHost.h"
#include "StandIn/Server/Transport/WebHost.h"

#include <condition_variable>
#include <deque>
#include <set>

using namespace standin;

namespace support {
namespace {

constexpr unsigned SEED = 1;
constexpr int WRITES_OF_A_FAILING_REQUEST = 5;
constexpr std::chrono::seconds DEADLINE{10};

enum class Action
{
    None,
    Refuse,
    Alter,
    CutBefore,
    CutAfter,
    Hold
};

// The default value means no interference: takeInterference() returns it when nothing matches, and
// handle() then answers normally.
struct Interference
{
    std::string request;
    Action action = Action::None;
    int times = 1;
    std::function<void(tarnwick::Command&)> change;
};

const std::string& checkedRequestName(const std::string& name)
{
    const auto* pool = google::protobuf::DescriptorPool::generated_pool();
    // A misspelt name or the name of a reply throws here; otherwise its interference would
    // silently never match and its count would be 0.
    if (!name.starts_with("Req") || !pool->FindMessageTypeByName("tarnwick." + name))
        throw std::logic_error("there is no request " + name);
    return name;
}

} // namespace

struct TestServer::Parts
{
    Options options;

    mutable std::mutex mutex; ///< Never held while the game is called.
    mutable std::condition_variable holdChanged;
    std::function<Time()> clock = [] { return START_TIME; };
    Dice::Source unscriptedRolls = Dice::seeded(SEED);
    std::map<Roll, int> fixedRolls;
    std::map<Roll, std::deque<int>> scriptedRolls;
    std::deque<Interference> interferences;
    std::vector<std::shared_ptr<Exchange>> exchanges;
    std::function<void()> holdListener;
    std::optional<std::set<std::string>> cutRequests; ///< Still to come again. Only while every request is cut.
    bool holding = false;
    bool stopping = false;
    int releases = 0;

    // Members are destroyed in reverse order: first the host, whose handler uses the game, then
    // the game, whose callbacks use the clock, rolls and mutex above.
    std::unique_ptr<WebHost> web;
    std::unique_ptr<Game> game;
    std::unique_ptr<GameHost> host;

    /// Runs `work` under the lock.
    template <class Work>
    auto locked(const Work& work) const
    {
        const std::lock_guard lock(mutex);
        return work();
    }

    Time now() const
    {
        // Only copying the clock is locked. The clock itself runs afterwards, so it may call back
        // into the server without a deadlock.
        return locked([&] { return clock; })();
    }

    // Outcomes count from 0, so a scripted or fixed 9 on a die with 6 sides becomes 5. A script is
    // used up front to back before the fixed outcome or the seeded source is asked.
    int roll(Roll kind, int sides)
    {
        const std::lock_guard lock(mutex);
        auto& script = scriptedRolls[kind];
        if (script.empty())
            return fixedRolls.contains(kind) ? std::min(fixedRolls[kind], sides - 1) : unscriptedRolls(kind, sides);
        const int outcome = script.front();
        script.pop_front();
        return std::min(outcome, sides - 1);
    }

    void interfere(Interference interference)
    {
        checkedRequestName(interference.request);
        locked([&] { interferences.push_back(std::move(interference)); });
    }

    Interference takeInterference(const std::string& request)
    {
        const std::lock_guard lock(mutex);
        const auto next = std::ranges::find(interferences, request, &Interference::request);
        if (next == interferences.end())
            return {};
        Interference taken = *next;
        // With `times` 2 the first match leaves 1 and the entry stays; the second leaves 0 and
        // removes it. ALWAYS is not counted down, so it hides later entries of the same name until
        // behave().
        if (next->times != ALWAYS && --next->times <= 0)
            interferences.erase(next);
        return taken;
    }

    bool isDueForACut(const tarnwick::Command& request)
    {
        const std::lock_guard lock(mutex);
        const std::string bytes = request.SerializePartialAsString();
        // Equal bytes are cut and let through in turn: the first arrival is inserted and cut, the
        // second is erased and passes, a third would be cut again.
        return cutRequests && cutRequests->erase(bytes) == 0 && cutRequests->insert(bytes).second;
    }

    /// False if the server stops meanwhile.
    bool waitForRelease()
    {
        std::unique_lock lock(mutex);
        // A request that gets here after stop() has called release() would otherwise wait for a
        // release that may not come.
        if (stopping)
            return false;
        holding = true;
        // Read before the listener runs, and the lock is dropped for it, so that the listener may
        // call release() itself: the count has then already moved and the wait below ends at once.
        const int releasesBefore = releases;
        const auto listener = holdListener;
        holdChanged.notify_all();

        lock.unlock();
        if (listener)
            listener();
        lock.lock();
        holdChanged.wait(lock, [&] { return releases != releasesBefore; });
        return !stopping;
    }

    std::unique_ptr<Game> openGame()
    {
        return std::make_unique<Game>(Game::Options{
            .dataFolder = options.dataFolder,
            .packFolder = packFolder(),
            .webUrl = "http://127.0.0.1:" + std::to_string(options.webPort),
            .clock = [this] { return now(); },
            .rolls = [this](Roll kind, int sides) { return roll(kind, sides); },
            .hashIterations = HASH_ITERATIONS,
        });
    }
};

TestServer::TestServer(Options options) : m_parts(std::make_unique<Parts>())
{
    m_parts->web = std::make_unique<WebHost>(options.webPort, options.webFolder);
    // A port of 0 lets the host choose one. The chosen number must be stored before start(),
    // because openGame() builds the web address from it.
    options.webPort = m_parts->web->port();
    m_parts->options = std::move(options);
    start();
}

TestServer::~TestServer()
{
    stop();
}

int TestServer::port() const
{
    return m_parts->options.port;
}

int TestServer::webPort() const
{
    return m_parts->options.webPort;
}

void TestServer::stop()
{
    // Set before release(), so that a held handler wakes up to find the server stopping and
    // returns nothing instead of its reply.
    m_parts->locked([&] { m_parts->stopping = true; });
    release();
    m_parts->host.reset();
    m_parts->game.reset();
}

void TestServer::start()
{
    if (m_parts->host)
        return;
    m_parts->locked([&] { m_parts->stopping = false; });
    m_parts->game = m_parts->openGame();
    m_parts->host = std::make_unique<GameHost>(port(), KEY, [this](const Command& request) { return handle(request); });
    if (port() == 0)
        m_parts->options.port = m_parts->host->port();
}

void TestServer::stopWebHost()
{
    m_parts->web.reset();
}

void TestServer::setClock(std::function<Time()> clock)
{
    m_parts->locked([&] { m_parts->clock = std::move(clock); });
}

void TestServer::fixRoll(Roll roll, int outcome)
{
    m_parts->locked([&] { m_parts->fixedRolls[roll] = outcome; });
}

void TestServer::scriptRolls(Roll roll, const std::vector<int>& outcomes)
{
    m_parts->locked([&] { std::ranges::copy(outcomes, std::back_inserter(m_parts->scriptedRolls[roll])); });
}

Time TestServer::now() const
{
    return m_parts->now();
}

// While the server is stopped, a game is opened just for this change; the temporary lives until
// the end of the statement.
void TestServer::transact(const std::function<void(World&)>& change)
{
    (m_parts->game ? *m_parts->game : *m_parts->openGame()).transact(change);
}

std::vector<TestServer::Exchange> TestServer::exchanges() const
{
    const std::lock_guard lock(m_parts->mutex);
    std::vector<Exchange> copies;
    for (const auto& exchange : m_parts->exchanges)
        copies.push_back(*exchange);
    return copies;
}

std::vector<std::string> TestServer::requestNames() const
{
    std::vector<std::string> names;
    for (const Exchange& exchange : exchanges())
        names.push_back(exchange.name);
    return names;
}

int TestServer::count(const std::string& request) const
{
    return static_cast<int>(std::ranges::count(requestNames(), checkedRequestName(request)));
}

void TestServer::clearExchanges()
{
    m_parts->locked([&] { m_parts->exchanges.clear(); });
}

void TestServer::refuse(const std::string& request)
{
    // The one request that the client never sends again.
    refuse(request, request == "ReqSignUpGoogle" ? 1 : WRITES_OF_A_FAILING_REQUEST);
}

void TestServer::refuse(const std::string& request, int times)
{
    m_parts->interfere({request, Action::Refuse, times});
}

void TestServer::alterEnvelope(const std::string& request, std::function<void(Command&)> change, int times)
{
    m_parts->interfere({request, Action::Alter, times, std::move(change)});
}

void TestServer::cutBefore(const std::string& request, int times)
{
    m_parts->interfere({request, Action::CutBefore, times});
}

void TestServer::cutAfter(const std::string& request, int times)
{
    m_parts->interfere({request, Action::CutAfter, times});
}

void TestServer::cutBeforeEveryRequest()
{
    m_parts->locked([&] { m_parts->cutRequests.emplace(); });
}

void TestServer::hold(const std::string& request)
{
    m_parts->interfere({request, Action::Hold});
}

void TestServer::release()
{
    // One call lets go of every reply held at that moment. With nothing held it does not affect a
    // later hold, since waitForRelease() compares with the count it finds on entry.
    const std::lock_guard lock(m_parts->mutex);
    m_parts->holding = false;
    ++m_parts->releases;
    m_parts->holdChanged.notify_all();
}

bool TestServer::isHolding() const
{
    return m_parts->locked([&] { return m_parts->holding; });
}

bool TestServer::waitUntilHolding() const
{
    std::unique_lock lock(m_parts->mutex);
    return m_parts->holdChanged.wait_for(lock, DEADLINE, [&] { return m_parts->holding; });
}

void TestServer::setHoldListener(std::function<void()> listener)
{
    m_parts->locked([&] { m_parts->holdListener = std::move(listener); });
}

void TestServer::behave()
{
    // A reply that is already held stays held until release() or stop().
    m_parts->locked([&] {
        m_parts->interferences.clear();
        m_parts->cutRequests.reset();
    });
}

std::optional<tarnwick::Command> TestServer::handle(const Command& request)
{
    // Recorded first, so requests that get cut are listed too, with a null reply. The shared
    // pointer keeps the entry alive if clearExchanges() runs before the reply is ready.
    const auto exchange = std::make_shared<Exchange>(payloadName(request), std::make_shared<Command>(request));
    m_parts->locked([&] { m_parts->exchanges.push_back(exchange); });
    if (m_parts->isDueForACut(request))
        return std::nullopt;

    const auto [name, action, times, change] = m_parts->takeInterference(exchange->name);
    if (action == Action::CutBefore)
        return std::nullopt;
    // A refusal does not reach the game, so no state changes. The lock must be free here, because
    // the game's callbacks for time and rolls take it.
    Command reply = action == Action::Refuse ? blankReply(request, tarnwick::FAIL) : m_parts->game->answer(request);
    if (action == Action::CutAfter || (action == Action::Hold && !m_parts->waitForRelease()))
        return std::nullopt;
    if (action == Action::Alter)
        change(reply);

    // Stored after any alteration, so the record shows what the client gets.
    m_parts->locked([&] { exchange->reply = std::make_shared<Command>(reply); });
    return reply;
}

} // namespace support
