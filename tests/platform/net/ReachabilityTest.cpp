#include "platform/net/Reachability.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A TCP socket on 127.0.0.1 with a port of the kernel's choosing.
class LoopbackPort {
public:
    // The kind decides what the constructor does with the socket once its port is bound and known.
    enum class Kind {
        Answering, // listens and completes every handshake
        Closed,    // nothing listens: a connect is refused at once
        BlackHole, // listens with a full queue: new handshakes get no answer
    };

    explicit LoopbackPort(Kind kind) : m_fd(::socket(AF_INET, SOCK_STREAM, 0))
    {
        // Value-initialised, so sin_port is zero, which makes bind ask the kernel for a free port.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        // getsockname writes the kernel's chosen port back into address, which the black hole's
        // filler connects to below.
        if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
            || ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("no loopback port");
        m_port = ntohs(address.sin_port);
        switch (kind) {
        // The port number is kept after the socket is closed, so a connect to it finds nothing
        // listening.
        case Kind::Closed:
            ::close(m_fd);
            m_fd = -1;
            break;
        case Kind::Answering:
            ::listen(m_fd, 16);
            break;
        case Kind::BlackHole:
            // A queue of one, filled by a connection nobody accepts.
            ::listen(m_fd, 0);
            // The filler connection stays open and unaccepted for the object's life, so the queue
            // stays full.
            m_filler = ::socket(AF_INET, SOCK_STREAM, 0);
            if (::connect(m_filler, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
                throw std::runtime_error("cannot fill the queue");
            break;
        }
    }
    // Both descriptors are -1 when unused, so each kind closes only what it opened.
    ~LoopbackPort()
    {
        if (m_filler >= 0)
            ::close(m_filler);
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // A copy would close the same descriptors a second time.
    LoopbackPort(const LoopbackPort&) = delete;
    LoopbackPort& operator=(const LoopbackPort&) = delete;

    std::uint16_t port() const { return m_port; }
    net::Host host() const { return {"127.0.0.1", m_port}; }
    std::string entry() const { return "127.0.0.1:" + std::to_string(m_port); }

    // True when a connection is waiting to be accepted, that is when someone connected.
    bool wasContacted() const
    {
        // A zero time-out makes poll return at once. A completed handshake makes the listening
        // socket readable, and a closed port's -1 is ignored by poll, giving false.
        pollfd waiting{m_fd, POLLIN, 0};
        if (::poll(&waiting, 1, 0) != 1)
            return false;
        // Accepting and closing empties the queue, so a later call reports only a new contact.
        const int accepted = ::accept(m_fd, nullptr, nullptr);
        if (accepted < 0)
            return false;
        ::close(accepted);
        return true;
    }

private:
    int m_fd = -1;
    int m_filler = -1;
    std::uint16_t m_port = 0;
};

using Kind = LoopbackPort::Kind;

// Sets or removes an environment variable for its own lifetime and puts back what was there
// before.
class ScopedEnvironment {
public:
    // The name is kept as a pointer, so it must outlive the object; a nullopt value removes the
    // variable.
    ScopedEnvironment(const char* name, std::optional<std::string> value) : m_name(name)
    {
        // The old value is copied at once, because the pointer from getenv may not stay valid once
        // the environment changes.
        if (const char* old = std::getenv(name))
            m_old = old;
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnvironment()
    {
        if (m_old)
            ::setenv(m_name, m_old->c_str(), 1);
        else
            ::unsetenv(m_name);
    }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

struct ParseCase {
    const char* meaning;
    const char* text;
    std::vector<net::Host> hosts;
};

TEST(ReachabilityHostList, ParsesEntriesAndLeavesOutBadOnes)
{
    // A bad entry drops only itself: "a:0,b:5" keeps b:5 alone. A missing port becomes 443, and an
    // unbracketed "::1" is taken whole as the name.
    const ParseCase cases[] = {
        {"name and port", "127.0.0.1:8080", {{"127.0.0.1", 8080}}},
        {"several in order, blanks ignored", " a.example:1 , b.example:2,c.example:3 ",
         {{"a.example", 1}, {"b.example", 2}, {"c.example", 3}}},
        {"no port means the HTTPS port", "www.example.org", {{"www.example.org", 443}}},
        {"bracketed IPv6 with port", "[::1]:9000", {{"::1", 9000}}},
        {"bracketed IPv6 without port", "[::1]", {{"::1", 443}}},
        {"bare IPv6 is an address, not a port", "::1", {{"::1", 443}}},
        {"port zero left out", "a:0,b:5", {{"b", 5}}},
        {"port too big left out", "a:65536,b:65535", {{"b", 65535}}},
        {"port not a number left out", "a:http,b:12x,c:7", {{"c", 7}}},
        {"empty entries and names left out", ",,:80, ,[]:1,d:8", {{"d", 8}}},
        {"empty text", "", {}},
    };
    // Whole vectors are compared, so order and count both matter.
    for (const auto& c : cases)
        EXPECT_EQ(net::parseHostList(c.text), c.hosts) << c.meaning;
}

TEST(ReachabilityHostList, EnvironmentReplacesTheBuiltInHosts)
{
    {
        // The variable's hosts replace the built-in ones rather than add to them.
        ScopedEnvironment env(net::kReachHostsVariable, "127.0.0.1:1234,localhost:99");
        EXPECT_EQ(net::reachabilityHosts(),
                  (std::vector<net::Host>{{"127.0.0.1", 1234}, {"localhost", 99}}));
    }
    // Read directly, so the cases below can compare against it.
    const auto builtIn = net::defaultReachabilityHosts();
    EXPECT_EQ(builtIn.size(), 3u);
    for (const auto& host : builtIn)
        EXPECT_EQ(host.port, 443) << host.name;
    {
        ScopedEnvironment env(net::kReachHostsVariable, std::nullopt);
        EXPECT_EQ(net::reachabilityHosts(), builtIn);
    }
    {
        ScopedEnvironment env(net::kReachHostsVariable, "  ");
        EXPECT_EQ(net::reachabilityHosts(), builtIn) << "a blank variable counts as unset";
    }
}

TEST(Reachability, AnsweringLoopbackListenerIsReachable)
{
    LoopbackPort answering(Kind::Answering);
    // Two seconds is ample for a loopback handshake.
    EXPECT_TRUE(net::canConnect(answering.host(), 2s));
    // Shows the connect reached this listener and not some other.
    EXPECT_TRUE(answering.wasContacted());
    // The same port, reached through a name that must be resolved first.
    EXPECT_TRUE(net::canConnect({"localhost", answering.port()}, 2s)) << "by name";
}

TEST(Reachability, PortWithoutListenerIsNotReachable)
{
    LoopbackPort closed(Kind::Closed);
    const auto start = Clock::now();
    EXPECT_FALSE(net::canConnect(closed.host(), 2s));
    // Refused at once, well inside the two-second time-out.
    EXPECT_LT(Clock::now() - start, 1s) << "a refused connection does not wait for the time-out";
}

TEST(Reachability, SilentHostGivesUpAtItsTimeOut)
{
    LoopbackPort blackHole(Kind::BlackHole);
    const auto start = Clock::now();
    EXPECT_FALSE(net::canConnect(blackHole.host(), 250ms));
    const auto elapsed = Clock::now() - start;
    // Not much before the 250 ms time-out, and not hanging far past it.
    EXPECT_GE(elapsed, 200ms);
    EXPECT_LT(elapsed, 2s);
}

TEST(Reachability, FirstAnsweringHostEndsTheTest)
{
    LoopbackPort closed(Kind::Closed);
    LoopbackPort blackHole(Kind::BlackHole);
    LoopbackPort second(Kind::Answering);
    LoopbackPort third(Kind::Answering);

    // Index 1, counted from zero: the closed port is refused and skipped.
    EXPECT_EQ(net::firstReachableHost({closed.host(), second.host(), third.host()}, 2s), 1u);
    EXPECT_TRUE(second.wasContacted());
    EXPECT_FALSE(third.wasContacted()) << "hosts after the first success are not contacted";

    // The second port's earlier connection was accepted by wasContacted, so it can answer again.
    EXPECT_EQ(net::firstReachableHost({blackHole.host(), second.host()}, 250ms), 1u)
        << "a silent host is given up and the next one tried";

    // Nullopt when every host fails, and also for an empty list.
    EXPECT_EQ(net::firstReachableHost({closed.host(), closed.host()}, 2s), std::nullopt);
    EXPECT_EQ(net::firstReachableHost({}, 2s), std::nullopt);
}

TEST(Reachability, ProgramTestUsesTheHostsOfTheEnvironment)
{
    LoopbackPort closed(Kind::Closed);
    LoopbackPort answering(Kind::Answering);
    {
        // The program test passes as soon as the answering entry, second in the list, is reached.
        ScopedEnvironment env(net::kReachHostsVariable, closed.entry() + "," + answering.entry());
        EXPECT_TRUE(net::isInternetReachable());
    }
    {
        ScopedEnvironment env(net::kReachHostsVariable, closed.entry());
        EXPECT_FALSE(net::isInternetReachable());
    }
}

} // namespace
