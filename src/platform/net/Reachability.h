#pragma once
// The Internet reachability test: a TCP connection is opened to each host of a list in turn,
// each attempt (name lookup included) bounded by a time-out; the first host that accepts
// answers yes. The connection is closed at once; nothing is sent.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace net {

struct Host {
    std::string name;       // a host name or a numeric address
    std::uint16_t port = 0;

    bool operator==(const Host&) const = default;
};

// Time allowed for one host: lookup and connect together.
inline constexpr std::chrono::milliseconds kConnectTimeout{4000};

// Name of the environment variable that replaces the built-in hosts, for instance
// "127.0.0.1:8080,[::1]:8081,localhost:9000". A name without a port means port 443.
inline constexpr const char* kReachHostsVariable = "VELMORAN_REACH_HOSTS";

// The built-in hosts: well-known web sites on the HTTPS port, run by different operators.
std::vector<Host> defaultReachabilityHosts();

// Reads a host list in the variable's form. Blanks around entries are ignored; an entry with
// a port that is not a number from 1 to 65535 is left out.
std::vector<Host> parseHostList(std::string_view text);

// The hosts the test tries, in order: the variable's list when it is set and not blank,
// otherwise the built-in hosts.
std::vector<Host> reachabilityHosts();

// True when a TCP connection to the host can be opened within the time-out.
bool canConnect(const Host& host, std::chrono::milliseconds timeout = kConnectTimeout);

// Tries the hosts in order and returns the index of the first that accepts a connection;
// the hosts after it are not contacted. Synchronous: it runs no event loop, so the caller's
// windows neither repaint nor take input until it returns (at most one time-out per host).
std::optional<std::size_t> firstReachableHost(const std::vector<Host>& hosts,
                                              std::chrono::milliseconds timeoutPerHost = kConnectTimeout);

// The test as the program runs it: the hosts of reachabilityHosts(), the standard time-out.
bool isInternetReachable();

} // namespace net
